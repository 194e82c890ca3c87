/*
 * Moves the object along the x axis by speed times the frame time, starting to the left, and
 * measures its distance from the position that Awake stored to decide when to turn.
 */
#include "framework/currency/RightToLeft.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace framework {

namespace {
constexpr glm::vec3 kLeft{-1.0f, 0.0f, 0.0f};
constexpr glm::vec3 kRight{1.0f, 0.0f, 0.0f};
}  // namespace

void RightToLeft::Awake() {
    _cachedPosition = GetTransform().Position();
    direction = kLeft;
}

void RightToLeft::Update() {
    engine::Transform& t = GetTransform();
    t.SetPosition(t.Position() + direction * speed * engine::Time::DeltaTime());
    if (glm::distance(t.Position(), _cachedPosition) >= 4.0f) direction = direction == kLeft ? kRight : kLeft;
}

}  // namespace framework
