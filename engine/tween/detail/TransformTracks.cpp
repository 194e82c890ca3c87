/*
 * Animates a transform's position, scale or rotation from a captured start to an end. Capture must
 * run before Apply: it reads the current value and fills the start and end that Apply blends by
 * progress, or just the start for a punch. `relative` makes the given value an offset, and `from`
 * swaps the two ends, so the tween finishes where the object stood. Tracks hold their transform
 * through a LiveRef, and both calls do nothing once it is gone.
 */
#include "engine/tween/detail/TransformTracks.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/math/MathUtil.h"

namespace engine::tween::detail {

glm::vec3 ReadVector(const Transform& t, VectorProperty property) {
    switch (property) {
        case VectorProperty::LocalPosition: return t.LocalPosition();
        case VectorProperty::Position: return t.Position();
        case VectorProperty::LocalScale: return t.LocalScale();
    }
    // Reached only by a value outside the enum, which WriteVector ignores.
    return glm::vec3(0);
}

void WriteVector(Transform& t, VectorProperty property, glm::vec3 value) {
    switch (property) {
        case VectorProperty::LocalPosition: t.SetLocalPosition(value); break;
        case VectorProperty::Position: t.SetPosition(value); break;
        case VectorProperty::LocalScale: t.SetLocalScale(value); break;
    }
}

namespace {
// Start and end from the current value and the given one.
template <class T>
void StartEnd(T current, T given, bool relative, bool from, T& start, T& end) {
    // With current 2 and given 5, relative gives 7, and the tween runs 2 to 7, or 7 to 2 with
    // `from`.
    const T other = relative ? current + given : given;
    start = from ? other : current;
    end = from ? current : other;
}
}  // namespace

// ---- VectorTrack ----

VectorTrack::VectorTrack(Transform& transform, VectorProperty property, glm::vec3 end, int axis)
    : _property(property), _axis(axis), _transform(transform), _given(end) {}

void VectorTrack::Capture(bool relative, bool from) {
    Transform* t = _transform.Get();
    if (!t) return;
    const glm::vec3 current = ReadVector(*t, _property);
    glm::vec3 given = _given;
    if (_axis >= 0) {
        // One axis: the others keep whatever they have when the tween writes.
        const float g = _given[_axis];
        // The unused axes get a neutral value: zero when it will be added, the current one when it
        // will replace. From (1, 2, 3) with 5 on axis 1, the other end is (1, 7, 3) relative and
        // (1, 5, 3) absolute.
        given = relative ? glm::vec3(0) : current;
        given[_axis] = g;
    }
    StartEnd(current, given, relative, from, _start, _end);
}

void VectorTrack::Apply(float progress) {
    Transform* t = _transform.Get();
    if (!t) return;
    if (_axis < 0) {
        WriteVector(*t, _property, _start + (_end - _start) * progress);
        return;
    }
    // Read again on each step, so that another track or script can drive the other axes meanwhile;
    // writing the captured vector would undo their work.
    glm::vec3 v = ReadVector(*t, _property);
    v[_axis] = _start[_axis] + (_end[_axis] - _start[_axis]) * progress;
    WriteVector(*t, _property, v);
}

// ---- EulerTrack ----

EulerTrack::EulerTrack(Transform& transform, bool local, glm::vec3 endDegrees, RotateMode mode)
    : _transform(transform), _local(local), _given(endDegrees), _mode(mode) {}

void EulerTrack::Capture(bool relative, bool from) {
    Transform* t = _transform.Get();
    if (!t) return;
    const glm::vec3 current = _local ? t->LocalEulerAngles() : t->EulerAngles();
    glm::vec3 other = relative ? current + _given : _given;
    // The end is the current angle plus a difference, so it may leave the 0 to 360 range: a
    // difference of 20 from 350 ends at 370 instead of running back to 10. Relative turns skip
    // this and keep their full size, so 720 makes two turns.
    if (_mode == RotateMode::Shortest && !relative)
        for (int i = 0; i < 3; ++i) other[i] = current[i] + DeltaAngle(current[i], _given[i]);
    _start = from ? other : current;
    _end = from ? current : other;
}

void EulerTrack::Apply(float progress) {
    Transform* t = _transform.Get();
    if (!t) return;
    // Blends the angles before converting, because a quaternion cannot hold more than one full
    // turn.
    const glm::quat q = EulerToQuat(_start + (_end - _start) * progress);
    if (_local)
        t->SetLocalRotation(q);
    else
        t->SetRotation(q);
}

// ---- QuaternionTrack ----

QuaternionTrack::QuaternionTrack(Transform& transform, bool local, glm::quat end)
    : _transform(transform), _local(local), _given(end) {}

void QuaternionTrack::Capture(bool relative, bool from) {
    Transform* t = _transform.Get();
    if (!t) return;
    const glm::quat current = _local ? t->LocalRotation() : t->Rotation();
    // The offset stands on the left, so it turns about the parent's axes (the world's when not
    // local); swapped, it would turn about the object's own.
    const glm::quat other = relative ? _given * current : _given;
    _start = from ? other : current;
    _end = from ? current : other;
}

void QuaternionTrack::Apply(float progress) {
    Transform* t = _transform.Get();
    if (!t) return;
    // glm's slerp takes the shorter way round; normalizing removes the length error that rounding
    // and its near-equal linear blend leave.
    const glm::quat q = glm::normalize(glm::slerp(_start, _end, progress));
    if (_local)
        t->SetLocalRotation(q);
    else
        t->SetRotation(q);
}

// ---- PunchTrack ----

PunchTrack::PunchTrack(Transform& transform, VectorProperty property, glm::vec3 punch, int vibrato,
                       float elasticity)
    : _transform(transform),
      _property(property),
      _punch(punch),
      _vibrato(std::max(1, vibrato)),
      _elasticity(std::clamp(elasticity, 0.0f, 1.0f)) {}

// A sine of `vibrato` full swings that fades linearly to zero, its backward halves scaled by
// elasticity. With vibrato 1 and elasticity 0.5, p = 0.25 gives 0.75 and p = 0.75 gives -0.125.
// Elasticity 0 removes the backward swing.
float PunchTrack::Shape(float p, int vibrato, float elasticity) {
    p = std::clamp(p, 0.0f, 1.0f);
    float s = std::sin(2.0f * std::numbers::pi_v<float> * static_cast<float>(vibrato) * p);
    if (s < 0.0f) s *= elasticity;
    return s * (1.0f - p);
}

void PunchTrack::Capture(bool, bool) {
    // Always about the start: relative and from mean nothing for a punch.
    if (Transform* t = _transform.Get()) _start = ReadVector(*t, _property);
}

void PunchTrack::Apply(float progress) {
    if (Transform* t = _transform.Get())
        WriteVector(*t, _property, _start + _punch * Shape(progress, _vibrato, _elasticity));
}

// ---- JumpTrack ----

JumpTrack::JumpTrack(Transform& transform, bool local, glm::vec3 end, float height, int jumps)
    : _transform(transform), _local(local), _given(end), _height(height), _jumps(std::max(1, jumps)) {}

void JumpTrack::Capture(bool relative, bool from) {
    Transform* t = _transform.Get();
    if (!t) return;
    StartEnd(_local ? t->LocalPosition() : t->Position(), _given, relative, from, _start, _end);
}

void JumpTrack::Apply(float progress) {
    Transform* t = _transform.Get();
    if (!t) return;
    glm::vec3 p = _start + (_end - _start) * progress;
    // Only the arcs are clamped; the straight path follows a progress beyond 0 to 1.
    const float along = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(_jumps);
    const float u = along - std::floor(along);
    // 4u(1 - u) is 0 at both ends of a hop and 1 in its middle. With two jumps, progress 0.25
    // gives u = 0.5 and the full height, and 0.5 touches the line again.
    p.y += _height * 4.0f * u * (1.0f - u);
    if (_local)
        t->SetLocalPosition(p);
    else
        t->SetPosition(p);
}

}  // namespace engine::tween::detail
