/*
 * Hide parks the object inactive at scale zero, and Show tweens it back to the size Awake
 * recorded.
 */
#include "framework/ui/items/ScaleAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

namespace framework {

void ScaleAnimation::Awake() {
    // Read before Hide() zeroes it, or Show() would tween to zero.
    _startSize = GetTransform().LocalScale();
    Hide();
}

void ScaleAnimation::Hide() {
    GetGameObject().SetActive(false);
    GetTransform().SetLocalScale(glm::vec3(0.0f));
}

void ScaleAnimation::Show() {
    GetGameObject().SetActive(true);
    engine::tween::Scale(GetTransform(), _startSize, _duration).WithEase(_ease).WithDelay(_delay);
}

}  // namespace framework
