#include "engine/tween/TransformTweens.h"

#include <utility>

#include "engine/tween/TweenManager.h"
#include "engine/tween/detail/TransformTracks.h"

namespace engine::tween {

namespace {

using detail::VectorProperty;

template <class T, class... Args>
Tween Make(Transform& transform, float duration, Args&&... args) {
    Tween t =
        TweenManager::Of(transform.GetRuntime()).Create<T>(duration, transform, std::forward<Args>(args)...);
    t.WithTarget(transform);
    return t;
}

Tween Vector(Transform& transform, VectorProperty property, glm::vec3 end, float duration, int axis = -1) {
    return Make<detail::VectorTrack>(transform, duration, property, end, axis);
}

glm::vec3 OnAxis(Axis axis, float value) {
    glm::vec3 v(0);
    v[static_cast<int>(axis)] = value;
    return v;
}

}  // namespace

Tween Position(Transform& transform, glm::vec3 end, float duration) {
    return Vector(transform, VectorProperty::Position, end, duration);
}

Tween LocalPosition(Transform& transform, glm::vec3 end, float duration) {
    return Vector(transform, VectorProperty::LocalPosition, end, duration);
}

Tween PositionAxis(Transform& transform, Axis axis, float end, float duration) {
    return Vector(transform, VectorProperty::Position, OnAxis(axis, end), duration, static_cast<int>(axis));
}

Tween LocalPositionAxis(Transform& transform, Axis axis, float end, float duration) {
    return Vector(transform, VectorProperty::LocalPosition, OnAxis(axis, end), duration, static_cast<int>(axis));
}

Tween Rotation(Transform& transform, glm::vec3 endDegrees, float duration, RotateMode mode) {
    return Make<detail::EulerTrack>(transform, duration, false, endDegrees, mode);
}

Tween LocalRotation(Transform& transform, glm::vec3 endDegrees, float duration, RotateMode mode) {
    return Make<detail::EulerTrack>(transform, duration, true, endDegrees, mode);
}

Tween Rotation(Transform& transform, glm::quat end, float duration) {
    return Make<detail::QuaternionTrack>(transform, duration, false, end);
}

Tween LocalRotation(Transform& transform, glm::quat end, float duration) {
    return Make<detail::QuaternionTrack>(transform, duration, true, end);
}

Tween Scale(Transform& transform, glm::vec3 end, float duration) {
    return Vector(transform, VectorProperty::LocalScale, end, duration);
}

Tween Scale(Transform& transform, float uniformEnd, float duration) {
    return Scale(transform, glm::vec3(uniformEnd), duration);
}

Tween ScaleAxis(Transform& transform, Axis axis, float end, float duration) {
    return Vector(transform, VectorProperty::LocalScale, OnAxis(axis, end), duration, static_cast<int>(axis));
}

Tween ScalePunch(Transform& transform, glm::vec3 punch, float duration, int vibrato, float elasticity) {
    return Make<detail::PunchTrack>(transform, duration, VectorProperty::LocalScale, punch, vibrato,
                                    elasticity)
        .WithEase(Ease::Linear);
}

Tween LocalPositionPunch(Transform& transform, glm::vec3 punch, float duration, int vibrato, float elasticity) {
    return Make<detail::PunchTrack>(transform, duration, VectorProperty::LocalPosition, punch, vibrato,
                                    elasticity)
        .WithEase(Ease::Linear);
}

Tween Jump(Transform& transform, glm::vec3 end, float height, int jumps, float duration) {
    return Make<detail::JumpTrack>(transform, duration, false, end, height, jumps);
}

Tween LocalJump(Transform& transform, glm::vec3 end, float height, int jumps, float duration) {
    return Make<detail::JumpTrack>(transform, duration, true, end, height, jumps);
}

}  // namespace engine::tween
