/*
 * Turns requests by key into operations queued with the runtime's KeyedAssetLoader, and passes
 * instance releases to the same loader.
 */
#include "engine/assets/Addressables.h"

namespace engine {

KeyedAssetLoader& Addressables::Loader() { return Runtime::Current().GetModule<KeyedAssetLoader>(); }

AsyncOperationHandle<GameObject> Addressables::InstantiateAsync(std::string_view key, Transform* parent) {
    auto op = std::make_shared<detail::TypedKeyedOperation<GameObject>>();
    op->key = std::string(key);
    op->instantiate = true;
    op->parent = Ref<Transform>(parent);
    // Recorded apart from the Ref, which alone could not tell a parent destroyed while waiting
    // from none having been asked for.
    op->hasParent = parent != nullptr;
    op->accepts = [](Object* o) { return dynamic_cast<GameObject*>(o) != nullptr; };
    Loader().Request(op);
    return AsyncOperationHandle<GameObject>(op);
}

bool Addressables::Release(GameObject* instance) { return instance && Loader().ReleaseInstance(instance); }

bool Addressables::Release(const Ref<GameObject>& instance) {
    GameObject* alive = instance.Get();
    return alive && Loader().ReleaseInstance(alive);
}

}  // namespace engine
