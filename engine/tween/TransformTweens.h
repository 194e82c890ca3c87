// TransformTweens.h — tweens of a transform's position, rotation and scale.
//
// Each returns a running tween (see TweenControls.h) whose target is the transform: it ends silently when
// the transform's object is destroyed, and KillByTarget(transform) finds it. End values are absolute
// unless the tween is made Relative(); the start is read when the tween starts, after its delay.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenOptions.h"

namespace engine::tween {

// World position; Local... the position relative to the parent.
Tween Position(Transform& transform, glm::vec3 end, float duration);
Tween LocalPosition(Transform& transform, glm::vec3 end, float duration);
Tween PositionAxis(Transform& transform, Axis axis, float end, float duration);
Tween LocalPositionAxis(Transform& transform, Axis axis, float end, float duration);

// Euler angles in degrees. Shortest turns each angle the short way; FullTurn takes the angles literally,
// so (0, 720, 0) from rest spins twice about y.
Tween Rotation(Transform& transform, glm::vec3 endDegrees, float duration, RotateMode mode = RotateMode::Shortest);
Tween LocalRotation(Transform& transform, glm::vec3 endDegrees, float duration,
                    RotateMode mode = RotateMode::Shortest);
// To a quaternion, along the shortest arc.
Tween Rotation(Transform& transform, glm::quat end, float duration);
Tween LocalRotation(Transform& transform, glm::quat end, float duration);

// Local scale.
Tween Scale(Transform& transform, glm::vec3 end, float duration);
Tween Scale(Transform& transform, float uniformEnd, float duration);
Tween ScaleAxis(Transform& transform, Axis axis, float end, float duration);

// A shake towards `punch` (an offset) that settles back where it started: `vibrato` swings, the swings
// past the start scaled by `elasticity` (0..1). Linear unless given an ease.
Tween ScalePunch(Transform& transform, glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween LocalPositionPunch(Transform& transform, glm::vec3 punch, float duration, int vibrato = 10,
                         float elasticity = 1.0f);

// Hops to `end` in `jumps` arcs rising `height` above the straight path.
Tween Jump(Transform& transform, glm::vec3 end, float height, int jumps, float duration);
Tween LocalJump(Transform& transform, glm::vec3 end, float height, int jumps, float duration);

}  // namespace engine::tween
