// Addressables.h — assets and instances by asset key, loaded asynchronously. A key is a file's path under
// <assets root>/keyed/ without extension ("MainScreen", "Shop/SkinPreview").
//
//   auto handle = engine::Addressables::InstantiateAsync("MainScreen", canvasRoot);
//   engine::GameObject* screen = co_await handle;    // in a Task; null when it failed
//   ...
//   engine::Addressables::Release(screen);           // destroys the instance
//
// Every operation completes a frame or more after the request, in the frame's end hooks, after an instance has
// run Awake, OnEnable and its first frame (Start, Update). A failure is logged once and gives status Failed.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/assets/AsyncOperationHandle.h"
#include "engine/assets/KeyedAssetLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

class Addressables {
public:
    // T is a data asset type or Template.
    template <class T>
    static AsyncOperationHandle<T> LoadAssetAsync(std::string_view key) {
        auto op = std::make_shared<detail::TypedKeyedOperation<T>>();
        op->key = std::string(key);
        op->accepts = [](Object* o) { return dynamic_cast<T*>(o) != nullptr; };
        Loader().Request(op);
        return AsyncOperationHandle<T>(op);
    }

    // A new instance of the keyed template under `parent` (its authored pose local to the parent), or at the root
    // of the active scene. A parent destroyed before completion fails the operation.
    static AsyncOperationHandle<GameObject> InstantiateAsync(std::string_view key, Transform* parent = nullptr);

    // An asset handle: drops its reference (an asset nothing else uses is unloaded at zero). An instance handle:
    // like Release(instance). Releasing twice, or an invalid or failed handle, does nothing.
    template <class T>
    static void Release(const AsyncOperationHandle<T>& handle) {
        if (handle.IsValid()) Loader().Release(*handle.Operation());
    }
    // Destroys an instance made by InstantiateAsync and forgets it. True when it was one; an instance already
    // destroyed (its scene was closed) is forgotten quietly. The pointer is only compared, never read, until it
    // is known to be alive.
    static bool Release(GameObject* instance);
    // Prefer this form for an instance that may have gone with its scene: a dead Ref is a no-op, while a raw
    // pointer to a destroyed object may since name a new one at the same address.
    static bool Release(const Ref<GameObject>& instance);
    static bool ReleaseInstance(GameObject* instance) { return Release(instance); }

private:
    static KeyedAssetLoader& Loader();
};

}  // namespace engine
