/*
 * Passes the stored reference and the caller's callback to KeyedAssetService and keeps no handle
 * or instance itself, so the caller has to see to the release.
 */
#include "framework/shop_preview/PrefabSkin.h"

#include "framework/utils/KeyedAssetService.h"

namespace framework {

void PrefabSkin::GetPrefabAsync(std::function<void(engine::Template*)> action) const {
    KeyedAssetService::LoadAssetAsyncByReference<engine::Template>(_prefabReference, std::move(action));
}

void PrefabSkin::Instantine(std::function<void(engine::GameObject*)> action, engine::Transform* parent) const {
    KeyedAssetService::InstantiateAsync(_prefabReference, std::move(action), parent);
}

// Does not check that the object was made from this skin's reference.
void PrefabSkin::ReleaseInstance(engine::GameObject& gameObject) const { KeyedAssetService::Release(&gameObject); }

}  // namespace framework
