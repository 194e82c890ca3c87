/*
 * Requests instances asynchronously and uses a rising number to tell the latest request from older
 * ones whose instances arrive late.
 */
#include "framework/shop_preview/PrefabListener.h"

#include "framework/utils/KeyedAssetService.h"

namespace framework {

void PrefabListener::ReleaseCurrent(PrefabSkin* /*obj*/) {
    if (_currentGO) KeyedAssetService::Release(_currentGO);
}

void PrefabListener::LoadAsset() {
    engine::Transform* parent = _parent.Get();
    PrefabSkin* prefab = _prefab.Get();
    if (!parent || !prefab) return;
    // If request 2 starts while request 1 is pending, _request becomes 2; instance 1 then finds 1
    // unequal to 2 and is released, while instance 2 is kept.
    const std::uint64_t request = ++_request;
    const engine::Ref<PrefabListener> self(this);
    prefab->Instantine(
        [self, request](engine::GameObject* instance) {
            if (!instance) return;  // the failure is logged by the loader
            const engine::Ref<engine::GameObject> made(instance);
            PrefabListener* listener = self.Get();
            if (!listener || request != listener->_request) {
                KeyedAssetService::Release(made);
                return;
            }
            if (engine::Transform* at = listener->_parent.Get()) instance->GetTransform().SetPosition(at->Position());
            // Set before the event is raised, so handlers that call Current() already see the new
            // instance.
            listener->_currentGO = made;
            listener->OnPrefabLoaded.Raise(*instance);
        },
        parent);
}

}  // namespace framework
