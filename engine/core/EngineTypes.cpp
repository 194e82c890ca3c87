#include "engine/core/EngineTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void RegisterTypes(TypeRegistry& registry) {
    registry.Register<GameObject>([](TypeBuilder<GameObject>& b) {
        b.Name("engine::GameObject").Command("SetActive", &GameObject::SetActive);
    });
    registry.Register<Transform>([](TypeBuilder<Transform>& b) { b.Name("engine::Transform"); });
}

}  // namespace engine
