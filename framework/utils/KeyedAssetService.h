// KeyedAssetService.h — keyed loads and instantiations through the engine's asset-by-key loader. Each one
// hands its result (null after a failure) to `result` once, on the main thread, and then logs a failure:
// "[KeyedAssetService]: AsyncOperationStatus.Failed " followed by the result's text.
//
// The returned handle is what Release takes back for a loaded asset.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "framework/utils/AssetReference.h"

namespace framework {

class KeyedAssetService {
public:
    KeyedAssetService() = delete;

    static constexpr std::string_view Tag = "[KeyedAssetService]: ";

    template <class T>
    static engine::AsyncOperationHandle<T> LoadAssetAsyncByPath(std::string_view path, std::function<void(T*)> result) {
        return WhenCompleted(engine::Addressables::LoadAssetAsync<T>(path), std::move(result));
    }
    template <class T>
    static engine::AsyncOperationHandle<T> LoadAssetAsyncByReference(const AssetReference& assetReference,
                                                                     std::function<void(T*)> result) {
        return LoadAssetAsyncByPath<T>(assetReference.AssetKey, std::move(result));
    }
    template <class T>
    static engine::AsyncOperationHandle<T> LoadAssetAsyncByLabelReference(const AssetLabelReference& assetLabelReference,
                                                                          std::function<void(T*)> result) {
        return LoadAssetAsyncByPath<T>(assetLabelReference.LabelString, std::move(result));
    }
    // A new instance under `parent`, keeping its authored pose local to the parent.
    static engine::AsyncOperationHandle<engine::GameObject> InstantiateAsync(
        const AssetReference& assetReference, std::function<void(engine::GameObject*)> result, engine::Transform* parent);

    // Hands an instance back to the loader, which destroys it. False when it was not one of its instances.
    static bool Release(const engine::Ref<engine::GameObject>& obj);
    // Drops the reference a load took on its asset.
    template <class T>
    static void Release(const engine::AsyncOperationHandle<T>& handle) {
        engine::Addressables::Release(handle);
    }

    template <class T>
    static void CatchException(const engine::AsyncOperationHandle<T>& handle) {
        if (handle.Status() != engine::AsyncOperationStatus::Succeeded) LogFailure(handle.Status(), handle.Result());
    }

private:
    template <class T>
    static engine::AsyncOperationHandle<T> WhenCompleted(engine::AsyncOperationHandle<T> handle,
                                                         std::function<void(T*)> result) {
        handle.OnCompleted([result = std::move(result)](const engine::AsyncOperationHandle<T>& done) {
            if (result) result(done.Result());
            CatchException(done);
        });
        return handle;
    }
    static void LogFailure(engine::AsyncOperationStatus status, const engine::Object* result);
};

}  // namespace framework
