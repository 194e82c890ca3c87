// KeyedAssetLoader.h — the runtime module behind Addressables: runs keyed requests a frame after they were made
// and keeps the instances and asset references they hand out.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/AsyncOperationHandle.h"
#include "engine/core/Runtime.h"

namespace engine {

class GameObject;

class KeyedAssetLoader final : public RuntimeModule {
public:
    explicit KeyedAssetLoader(Runtime& runtime);
    ~KeyedAssetLoader() override;

    void Request(std::shared_ptr<detail::KeyedOperation> op);
    void Release(detail::KeyedOperation& op);
    bool ReleaseInstance(const GameObject* instance);

    std::size_t PendingCount() const { return _pending.size() + _finishing.size(); }
    // Live instances still held (those destroyed with their scene are swept).
    std::size_t InstanceCount();

private:
    void RunRequests();
    void FinishRequests();
    void Run(detail::KeyedOperation& op);
    void Fail(detail::KeyedOperation& op, std::string error);
    void Sweep();

    struct Instance {
        Ref<GameObject> object;
        std::string assetPath;
        std::weak_ptr<detail::KeyedOperation> op;
    };

    Runtime& _runtime;
    std::vector<std::shared_ptr<detail::KeyedOperation>> _pending;
    std::vector<std::shared_ptr<detail::KeyedOperation>> _finishing;
    std::unordered_map<const GameObject*, Instance> _instances;
    int _inputHook = 0;
    int _endHook = 0;
};

}  // namespace engine
