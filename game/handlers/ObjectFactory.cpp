/*
 * Awaits an instance from the keyed loader and turns a null result into a logged error and a null
 * transform; releases go back through the same loader.
 */
#include "game/handlers/ObjectFactory.h"

#include "engine/assets/Addressables.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"

namespace game {

engine::Task<engine::Transform*> ObjectFactory::CreatePart(std::string partName, engine::Transform* parent) {
    engine::GameObject* part = co_await engine::Addressables::InstantiateAsync(partName, parent);
    if (!part) {
        engine::Debug::LogError("<color=red>Failed</color> " + partName);
        co_return nullptr;
    }
    co_return &part->GetTransform();
}

// partName is held by value and so survives the await, but container is a reference and must
// outlive the task.
engine::Task<engine::Transform*> ObjectFactory::CreatePart(std::string partName,
                                                           engine::di::Container& container,
                                                           engine::Transform* parent) {
    engine::GameObject* part = co_await engine::Addressables::InstantiateAsync(partName, parent);
    if (!part) {
        engine::Debug::LogError("Object creation failed " + partName);
        co_return nullptr;
    }
    container.InjectGameObject(*part);
    co_return &part->GetTransform();
}

void ObjectFactory::Release(const engine::Ref<engine::GameObject>& obj) {
    const engine::GameObject* live = obj.Get();
    if (!live) return;
    // The name is read before the release, which destroys the object.
    engine::Debug::Log("Release: " + live->Name());
    engine::Addressables::Release(obj);
}

}  // namespace game
