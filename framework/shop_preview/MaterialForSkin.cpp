/*
 * Gives callers a material through one of three paths: at once when it is held, by joining the
 * load in progress, or by starting a new load. The shared Load object carries the waiting
 * callbacks and also identifies the load when it completes.
 */
#include "framework/shop_preview/MaterialForSkin.h"

#include "framework/utils/KeyedAssetService.h"

namespace framework {

void MaterialForSkin::OnLoaded() {
    Skin::OnLoaded();
    _materialTemplate = nullptr;
}

void MaterialForSkin::GetSkinMaterialAsync(std::function<void(engine::Material*)> action) {
    if (engine::Material* material = _materialTemplate.Get()) {
        if (action) action(material);
        return;
    }
    if (_loading) {
        if (action) _loading->waiting.push_back(std::move(action));
        return;
    }
    auto load = std::make_shared<Load>();
    if (action) load->waiting.push_back(std::move(action));
    _loading = load;
    const engine::Ref<MaterialForSkin> self(this);
    load->handle = KeyedAssetService::LoadAssetAsyncByReference<engine::Material>(
        _materialReference, [self, load](engine::Material* material) {
            MaterialForSkin* skin = self.Get();
            // A release followed by a new request creates another Load, so the pointer comparison
            // rejects the old completion even while the newer load is running.
            if (!skin || skin->_loading != load) return;  // released meanwhile
            skin->_loading = nullptr;
            skin->_handle = load->handle;
            // Stored before the callbacks run, so one that asks again gets the material at once. A
            // failed load stores null, and the next request starts over.
            skin->_materialTemplate = material;
            for (auto& waiting : load->waiting) waiting(material);
        });
}

void MaterialForSkin::Release() {
    if (_loading) {
        KeyedAssetService::Release(_loading->handle);
        _loading = nullptr;
    }
    if (_materialTemplate) {
        KeyedAssetService::Release(_handle);
        _handle = {};
        _materialTemplate = nullptr;
    }
}

}  // namespace framework
