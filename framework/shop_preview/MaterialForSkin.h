// MaterialForSkin.h — a skin shown as a material, loaded by key on first use and kept until released.
//
// Requests made while the material is still loading wait for that one load. A release while it loads drops
// it: its callers are not called, and the next request loads it again.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/AsyncOperationHandle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "framework/shop/Skin.h"
#include "framework/utils/AssetReference.h"

namespace framework {

class MaterialForSkin final : public Skin {
public:
    // `action` (skipped when empty) gets the material: at once when loaded, else once it has loaded (null
    // when the load failed).
    void GetSkinMaterialAsync(std::function<void(engine::Material*)> action);
    void Release();

    engine::Material* LoadedMaterial() const { return _materialTemplate.Get(); }
    bool IsLoading() const { return _loading != nullptr; }
    void OnLoaded() override;

    static void Describe(engine::TypeBuilder<MaterialForSkin>& b) {
        b.Name("framework::MaterialForSkin").Base<Skin>().Field("_materialReference", &MaterialForSkin::_materialReference);
    }

private:
    struct Load {
        engine::AsyncOperationHandle<engine::Material> handle;
        std::vector<std::function<void(engine::Material*)>> waiting;
    };

    engine::Ref<engine::Material> _materialTemplate;
    AssetReference _materialReference;
    engine::AsyncOperationHandle<engine::Material> _handle;  // the load that gave _materialTemplate
    std::shared_ptr<Load> _loading;
};

}  // namespace framework
