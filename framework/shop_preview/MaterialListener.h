// MaterialListener.h — applies the chosen material to the mesh of the body a PrefabListener shows (its
// ParentSkinnedMeshRendererHandler::Mesh). A switch releases the previously chosen material first.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "framework/shop_preview/BaseShopPreviewListener.h"
#include "framework/shop_preview/MaterialForSkin.h"
#include "framework/shop_preview/PrefabListener.h"

namespace framework {

class MaterialListener final : public BaseShopPreviewListener<MaterialForSkin> {
public:
    engine::SkinnedMeshRenderer* MeshRenderer() const { return _meshRenderer.Get(); }

    static void Describe(engine::TypeBuilder<MaterialListener>& b) {
        b.Name("framework::MaterialListener");
        DescribeFields(b);
        b.Field("_prefabListener", &MaterialListener::_prefabListener);
    }

protected:
    void OnInited() override;
    void OnDisposed() override;
    void ReleaseCurrent(MaterialForSkin* obj) override;
    void SetSkin(MaterialForSkin* obj) override { _skin = obj; }
    void LoadAsset() override;

private:
    void OnSkinLoaded(engine::GameObject& instance);

    engine::Ref<PrefabListener> _prefabListener;
    engine::Ref<MaterialForSkin> _skin;
    engine::Ref<engine::SkinnedMeshRenderer> _meshRenderer;
};

}  // namespace framework
