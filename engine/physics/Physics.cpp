/*
 * Forwards each static call to the PhysicsWorld of the current runtime; the overloads differ in
 * argument order and in how the ray is given.
 */
#include "engine/physics/Physics.h"

namespace engine {

namespace {
// Looked up on each call and not cached, so a query follows a change of the current runtime.
PhysicsWorld& World() { return Runtime::Current().GetModule<PhysicsWorld>(); }
}  // namespace

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit,
                      QueryTriggerInteraction triggers) {
    return World().Raycast(ray, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return World().Raycast(ray, hit, maxDistance, layerMask, triggers);
}

// The direction may have any usable length, since PhysicsWorld normalises its own copy of the ray
// before casting.
bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return World().Raycast(Ray{origin, direction}, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    return World().RaycastAll(ray, maxDistance, layerMask, triggers);
}

bool Physics::QueriesHitTriggers() { return World().QueriesHitTriggers(); }
void Physics::SetQueriesHitTriggers(bool hit) { World().SetQueriesHitTriggers(hit); }

}  // namespace engine
