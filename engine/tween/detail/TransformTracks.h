// TransformTracks.h — the tracks that move, turn and scale a transform.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenOptions.h"
#include "engine/tween/detail/LiveRef.h"
#include "engine/tween/detail/Track.h"

namespace engine::tween::detail {

enum class VectorProperty { LocalPosition, Position, LocalScale };

glm::vec3 ReadVector(const Transform& t, VectorProperty property);
void WriteVector(Transform& t, VectorProperty property, glm::vec3 value);

// Position or scale, all axes or one (`axis` -1 for all). A step reads its first 56 bytes, one cache line:
// its own values, then what its transform's Get() reads while nothing died.
class VectorTrack final : public Track {
public:
    VectorTrack(Transform& transform, VectorProperty property, glm::vec3 end, int axis = -1);
    void Capture(bool relative, bool from) override;
    void Apply(float progress) override;
    bool SubjectLost() const override { return !_transform.Get(); }

private:
    glm::vec3 _start{0};
    glm::vec3 _end{0};
    VectorProperty _property;
    int _axis;
    LiveRef<Transform> _transform;
    glm::vec3 _given;
};

// Euler angles in degrees, local or world.
class EulerTrack final : public Track {
public:
    EulerTrack(Transform& transform, bool local, glm::vec3 endDegrees, RotateMode mode);
    void Capture(bool relative, bool from) override;
    void Apply(float progress) override;
    bool SubjectLost() const override { return !_transform.Get(); }

private:
    LiveRef<Transform> _transform;
    bool _local;
    glm::vec3 _given;
    RotateMode _mode;
    glm::vec3 _start{0};
    glm::vec3 _end{0};
};

// A rotation as a quaternion, along the shortest arc.
class QuaternionTrack final : public Track {
public:
    QuaternionTrack(Transform& transform, bool local, glm::quat end);
    void Capture(bool relative, bool from) override;
    void Apply(float progress) override;
    bool SubjectLost() const override { return !_transform.Get(); }

private:
    LiveRef<Transform> _transform;
    bool _local;
    glm::quat _given;
    glm::quat _start{1, 0, 0, 0};
    glm::quat _end{1, 0, 0, 0};
};

// A shake that starts towards `punch` and settles back where it began.
class PunchTrack final : public Track {
public:
    PunchTrack(Transform& transform, VectorProperty property, glm::vec3 punch, int vibrato, float elasticity);
    void Capture(bool relative, bool from) override;
    void Apply(float progress) override;
    bool SubjectLost() const override { return !_transform.Get(); }

    // The offset factor at progress p: 1 at the first peak, 0 at both ends.
    static float Shape(float p, int vibrato, float elasticity);

private:
    LiveRef<Transform> _transform;
    VectorProperty _property;
    glm::vec3 _punch;
    int _vibrato;
    float _elasticity;
    glm::vec3 _start{0};
};

// Hops to a point: the path goes straight, and `jumps` arcs of `height` lift it on the way.
class JumpTrack final : public Track {
public:
    JumpTrack(Transform& transform, bool local, glm::vec3 end, float height, int jumps);
    void Capture(bool relative, bool from) override;
    void Apply(float progress) override;
    bool SubjectLost() const override { return !_transform.Get(); }

private:
    LiveRef<Transform> _transform;
    bool _local;
    glm::vec3 _given;
    float _height;
    int _jumps;
    glm::vec3 _start{0};
    glm::vec3 _end{0};
};

}  // namespace engine::tween::detail
