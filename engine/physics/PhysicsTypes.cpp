#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

void RegisterPhysicsTypes(TypeRegistry& registry) {
    registry.Register<Collider>();  // bases first: the shapes copy its fields
    registry.Register<SphereCollider>();
    registry.Register<BoxCollider>();
    registry.Register<CapsuleCollider>();
}

}  // namespace engine
