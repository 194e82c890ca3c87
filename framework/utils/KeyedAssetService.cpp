/*
 * Forwards instance requests to the engine's loader and formats the failure line. InstantiateAsync
 * goes through WhenCompleted, as the loads do, so its callback runs before any failure is logged.
 */
#include "framework/utils/KeyedAssetService.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace framework {

engine::AsyncOperationHandle<engine::GameObject> KeyedAssetService::InstantiateAsync(
    const AssetReference& assetReference, std::function<void(engine::GameObject*)> result, engine::Transform* parent) {
    return WhenCompleted(engine::Addressables::InstantiateAsync(assetReference.AssetKey, parent), std::move(result));
}

bool KeyedAssetService::Release(const engine::Ref<engine::GameObject>& obj) { return engine::Addressables::Release(obj); }

void KeyedAssetService::LogFailure(engine::AsyncOperationStatus status, const engine::Object* result) {
    // The result may be null after a failure; the line then ends with the space after the status.
    engine::Debug::LogError(std::string(Tag) + "AsyncOperationStatus." + engine::EnumToString(status) + " " +
                            (result ? result->Name() : std::string()));
}

}  // namespace framework
