// AnimationTrack.h — keyed motion of one transform below an animator's object, part of a state's clip.
//
//   { "path": "OuterSkeleton/Hips", "property": "Rotation",
//     "keys": [ { "time": 0, "value": [0, 0, 0] }, { "time": 0.6, "value": [-90, 0, 0] } ] }
//
// `path` names children from the animator's object down ("" is the object itself). Rotation keys are
// local Euler angles in degrees, interpolated as rotations (the shorter way); position and scale are
// local and linear. Times are seconds into the clip; before the first key the first value holds, after
// the last the last.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

enum class AnimatedProperty { Position, Rotation, Scale };

struct AnimationKey {
    float time = 0.0f;
    glm::vec3 value{0.0f};
    static void Describe(TypeBuilder<AnimationKey>& b);
};

struct AnimationTrack {
    std::string path;
    AnimatedProperty property = AnimatedProperty::Rotation;
    std::vector<AnimationKey> keys;

    // Position or scale at `seconds`.
    glm::vec3 SampleVector(float seconds) const;
    glm::quat SampleRotation(float seconds) const {
        glm::quat q;
        SampleRotation(seconds, q);
        return q;
    }
    // The last angle a rotation sample took the sine and cosine of, passed from track to track through a
    // pose: mirrored limbs turn through the same angle at the same moment. It starts out holding the exact
    // pair of angle 0.
    struct TurnMemo {
        std::uint32_t angleBits = 0;
        float sine = 0.0f, cosine = 1.0f;
    };
    // The same, written to `out` whole (the per-frame form). It remembers its last answer until Prepare.
    void SampleRotation(float seconds, glm::quat& out, TurnMemo& memo) const;
    void SampleRotation(float seconds, glm::quat& out) const {
        TurnMemo memo;
        Interpolate(seconds, out, memo);
    }

    static void Describe(TypeBuilder<AnimationTrack>& b);

    // Keys sorted by time, rotations turned into quaternions once.
    void Prepare();

private:
    // The pair of keys around `seconds` and the blend between them.
    void Locate(float seconds, std::size_t& a, std::size_t& b, float& t) const;
    // SampleRotation's work, remembering nothing.
    void Interpolate(float seconds, glm::quat& out, TurnMemo& memo) const;
    // The per-frame form's last rotation, by the bits of its time: a crowd plays the same clip in step, so
    // a frame asks each track the same question once per member.
    struct LastSample {
        std::uint32_t secondsBits = 0;
        bool valid = false;
        glm::quat rotation{1, 0, 0, 0};
    };
    mutable LastSample _last;
    std::vector<glm::quat> _rotations;
    // From each rotation key to the next: the angle between them, its cosine and 1 / its sine, so a sample
    // needs no inverse cosine; a zero reciprocal where the keys are too close to tell apart, blended linearly.
    struct Turn {
        float angle = 0.0f;
        float cosine = 1.0f;
        float inverseSine = 0.0f;
    };
    std::vector<Turn> _turns;
};

// The value a transform has for a property, as a blendable pose.
struct TrackPose {
    glm::vec3 vector{0.0f};
    glm::quat rotation{1, 0, 0, 0};
    static TrackPose Read(const Transform& t, AnimatedProperty property);
    // Sets the transform's property to this pose unless it already holds it.
    void Write(Transform& t, AnimatedProperty property) const {
        switch (property) {
            case AnimatedProperty::Position:
                if (t.LocalPosition() != vector) t.SetLocalPosition(vector);
                break;
            case AnimatedProperty::Scale:
                if (t.LocalScale() != vector) t.SetLocalScale(vector);
                break;
            case AnimatedProperty::Rotation:
                if (t.LocalRotation() != rotation) t.SetLocalRotation(rotation);
                break;
        }
    }
    // Whether Write would leave a transform holding `other` as it is.
    bool Equals(const TrackPose& other, AnimatedProperty property) const {
        return property == AnimatedProperty::Rotation ? rotation == other.rotation : vector == other.vector;
    }
    static TrackPose Blend(const TrackPose& a, const TrackPose& b, float weight, AnimatedProperty property);
};

}  // namespace engine
