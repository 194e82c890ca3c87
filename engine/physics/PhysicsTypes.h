// PhysicsTypes.h — registers the colliders with the type registry.
#pragma once

namespace engine {
class TypeRegistry;
void RegisterPhysicsTypes(TypeRegistry& registry);
}  // namespace engine
