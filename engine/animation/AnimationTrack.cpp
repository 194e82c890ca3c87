/*
 * Turns keyed motion into a value at a moment of a clip. Prepare sorts the keys and, for rotation
 * tracks, builds one quaternion per key and one turn per gap; the samplers then find the two keys
 * around a time through Locate and blend them. Prepare has to run again after keys change, because
 * Locate relies on their order and the remembered rotation is dropped only there. The pose
 * functions at the end read and blend the same three properties on transforms.
 */
#include "engine/animation/AnimationTrack.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/math/MathUtil.h"

namespace engine {

void AnimationKey::Describe(TypeBuilder<AnimationKey>& b) {
    b.Name("engine::AnimationKey").Field("time", &AnimationKey::time).Field("value", &AnimationKey::value);
}

void AnimationTrack::Describe(TypeBuilder<AnimationTrack>& b) {
    b.Name("engine::AnimationTrack")
        .Field("path", &AnimationTrack::path)
        .Field("property", &AnimationTrack::property)
        .Field("keys", &AnimationTrack::keys);
}

void AnimationTrack::Prepare() {
    // A stable sort keeps keys of equal time in their listed order, which makes a jump possible:
    // with keys at 0, 1, 1 and 2, a sample just before 1 blends towards the second key, and a
    // sample at 1 starts from the third.
    std::stable_sort(keys.begin(), keys.end(), [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
    _last = {};
    _rotations.clear();
    _turns.clear();
    if (property != AnimatedProperty::Rotation) return;
    for (const AnimationKey& k : keys) {
        glm::quat q = EulerToQuat(k.value);
        // Neighbours on the same side of the sphere, so each step turns the shorter way.
        if (!_rotations.empty() && glm::dot(_rotations.back(), q) < 0.0f) q = -q;
        _rotations.push_back(q);
    }
    for (std::size_t i = 0; i + 1 < _rotations.size(); ++i) {
        const float cosine = glm::dot(_rotations[i], _rotations[i + 1]);
        Turn turn;
        if (cosine <= 1.0f - glm::epsilon<float>()) {  // where glm::slerp stops blending linearly
            // The flip above keeps the cosine from going negative, so the angle is at most a
            // quarter turn and its sine is above zero here.
            turn.angle = std::acos(cosine);
            turn.cosine = cosine;
            turn.inverseSine = 1.0f / std::sin(turn.angle);
        }
        _turns.push_back(turn);
    }
}

// Inlined into both samplers: finding the keys is much of a sample's work.
[[gnu::always_inline]] inline void AnimationTrack::Locate(float seconds, std::size_t& a, std::size_t& b, float& t) const {
    a = b = 0;
    t = 0.0f;
    if (keys.size() < 2 || seconds <= keys.front().time) return;
    if (seconds >= keys.back().time) {
        a = b = keys.size() - 1;
        return;
    }
    // The first key after `seconds` (the last key is): clips carry a handful of keys, so a short scan.
    if (keys.size() <= 16) {
        // The early returns leave seconds strictly between the first and the last time, so the
        // scan can start at 1 and stops at the last key at the latest.
        b = 1;
        while (keys[b].time <= seconds) ++b;
    } else {
        const auto it = std::upper_bound(keys.begin(), keys.end(), seconds,
                                         [](float s, const AnimationKey& k) { return s < k.time; });
        b = static_cast<std::size_t>(it - keys.begin());
    }
    a = b - 1;
    const float span = keys[b].time - keys[a].time;
    t = span > 0.0f ? (seconds - keys[a].time) / span : 1.0f;
}

glm::vec3 AnimationTrack::SampleVector(float seconds) const {
    // An empty scale track gives 1, since 0 would collapse the object.
    if (keys.empty()) return glm::vec3(property == AnimatedProperty::Scale ? 1.0f : 0.0f);
    std::size_t a, b;
    float t;
    Locate(seconds, a, b, t);
    return glm::mix(keys[a].value, keys[b].value, t);
}

void AnimationTrack::SampleRotation(float seconds, glm::quat& out, TurnMemo& memo) const {
    // Only a prepared track remembers: its rotations are Prepare's, so Prepare is where its keys change.
    if (keys.empty() || _rotations.size() != keys.size()) return Interpolate(seconds, out, memo);
    const auto secondsBits = std::bit_cast<std::uint32_t>(seconds);
    if (_last.valid && _last.secondsBits == secondsBits) {
        out = _last.rotation;
        return;
    }
    Interpolate(seconds, out, memo);
    _last.secondsBits = secondsBits;
    _last.valid = true;
    _last.rotation = out;
}

void AnimationTrack::Interpolate(float seconds, glm::quat& out, TurnMemo& memo) const {
    if (keys.empty()) {
        out = glm::quat(1, 0, 0, 0);
        return;
    }
    std::size_t a, b;
    float t;
    Locate(seconds, a, b, t);
    // Without a matching Prepare the Euler angles themselves are blended, which may turn the
    // longer way: 350 to 10 degrees passes through 180 here.
    if (_rotations.size() != keys.size()) {
        out = EulerToQuat(glm::mix(keys[a].value, keys[b].value, t));
        return;
    }
    const glm::quat& from = _rotations[a];
    if (a == b) {
        out = glm::normalize(from);
        return;
    }
    const glm::quat& to = _rotations[b];
    const Turn& turn = _turns[a];
    if (turn.inverseSine == 0.0f)  // glm::mix's own linear blend, which its test of the keys' cosine would pick
        out = glm::normalize(glm::quat(glm::mix(from.w, to.w, t), glm::mix(from.x, to.x, t), glm::mix(from.y, to.y, t),
                                       glm::mix(from.z, to.z, t)));
    else {
        // sin((1 - t)a) = sin(a)cos(ta) - cos(a)sin(ta): one angle's sine and cosine, computed together.
        const float angle = t * turn.angle;
        const auto angleBits = std::bit_cast<std::uint32_t>(angle);
        if (memo.angleBits != angleBits) {
            memo.sine = std::sin(angle);
            memo.cosine = std::cos(angle);
            memo.angleBits = angleBits;
        }
        // Keys a quarter turn apart about one axis have an angle of 45 degrees here; at t = 0.5
        // toWeight is sin 22.5 / sin 45 = 0.541, and the weight of from comes out as 0.924 - 0.707
        // * 0.541 = 0.541 too.
        const float toWeight = memo.sine * turn.inverseSine;
        out = from * (memo.cosine - turn.cosine * toWeight) + to * toWeight;  // unit, as both keys are
    }
}

TrackPose TrackPose::Read(const Transform& t, AnimatedProperty property) {
    TrackPose p;
    switch (property) {
        case AnimatedProperty::Position: p.vector = t.LocalPosition(); break;
        case AnimatedProperty::Scale: p.vector = t.LocalScale(); break;
        case AnimatedProperty::Rotation: p.rotation = t.LocalRotation(); break;
    }
    return p;
}

// Weight 0 gives a and 1 gives b; only the member that property uses is filled, the other keeps
// its default.
TrackPose TrackPose::Blend(const TrackPose& a, const TrackPose& b, float weight, AnimatedProperty property) {
    TrackPose p;
    if (property == AnimatedProperty::Rotation) {
        const glm::quat to = glm::dot(a.rotation, b.rotation) < 0.0f ? -b.rotation : b.rotation;
        p.rotation = glm::normalize(glm::slerp(a.rotation, to, weight));
    } else {
        p.vector = glm::mix(a.vector, b.vector, weight);
    }
    return p;
}

}  // namespace engine
