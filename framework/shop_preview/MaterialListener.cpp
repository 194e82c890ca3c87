/*
 * Brings together a chosen skin and a body's mesh, which may become known in either order. A new
 * choice and a newly arrived body both end in LoadAsset, which does nothing until it has the two
 * of them.
 */
#include "framework/shop_preview/MaterialListener.h"

#include "engine/core/Log.h"
#include "framework/shop_preview/ParentSkinnedMeshRendererHandler.h"

namespace framework {

void MaterialListener::OnInited() { _prefabListener->OnPrefabLoaded.Add(this, &MaterialListener::OnSkinLoaded); }

void MaterialListener::OnDisposed() {
    if (PrefabListener* bodies = _prefabListener.Get()) bodies->OnPrefabLoaded.Remove(this, &MaterialListener::OnSkinLoaded);
}

void MaterialListener::ReleaseCurrent(MaterialForSkin* obj) {
    _skin = obj;
    // The material to release comes from the category's previous value, because _skin already
    // holds the new choice.
    Skin* previous = _categoriesInstance->PreviousValue().Get();
    // Choosing the same skin again must not release the material about to be applied.
    if (!previous || previous == obj) return;
    if (auto* material = dynamic_cast<MaterialForSkin*>(previous)) material->Release();
}

void MaterialListener::LoadAsset() {
    MaterialForSkin* skin = _skin.Get();
    if (!_meshRenderer || !skin) return;
    // The callback holds its own reference to the mesh, not to this listener; if the mesh has gone
    // or the load failed, nothing is applied.
    const engine::Ref<engine::SkinnedMeshRenderer> mesh = _meshRenderer;
    skin->GetSkinMaterialAsync([mesh](engine::Material* material) {
        if (engine::SkinnedMeshRenderer* renderer = mesh.Get(); renderer && material) renderer->SetSharedMaterial(material);
    });
}

void MaterialListener::OnSkinLoaded(engine::GameObject& instance) {
    auto* handler = instance.GetComponent<ParentSkinnedMeshRendererHandler>();
    if (!handler) {
        engine::Debug::LogError("[MaterialListener] '" + instance.Name() +
                                "' has no ParentSkinnedMeshRendererHandler: no material is applied to it");
        // Forgets the former body's mesh, so later choices load nothing until a suitable body
        // arrives.
        _meshRenderer = nullptr;
        return;
    }
    _meshRenderer = handler->Mesh;
    LoadAsset();
}

}  // namespace framework
