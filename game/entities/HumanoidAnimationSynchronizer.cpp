#include "game/entities/HumanoidAnimationSynchronizer.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace game {

std::vector<engine::Ref<engine::Transform>> HumanoidAnimationSynchronizer::CollectBones(engine::Transform& root) {
    std::vector<engine::Ref<engine::Transform>> bones;
    for (engine::Transform* t : root.GetGameObject().GetComponentsInChildren<engine::Transform>())
        if (!t->CompareTag("NotBone")) bones.emplace_back(t);
    return bones;
}

void HumanoidAnimationSynchronizer::Start() {
    if (auto* source = _sourceRoot.Get()) sourceBones = CollectBones(*source);
    if (auto* target = _targetRoot.Get()) targetBones = CollectBones(*target);
}

void HumanoidAnimationSynchronizer::FixedUpdate() {
    engine::Transform* source = _sourceRoot.Get();
    engine::Transform* target = _targetRoot.Get();
    if (!source || !target) return;
    target->SetLocalPosition(source->LocalPosition());
    const std::size_t count = std::min(sourceBones.size(), targetBones.size());
    for (std::size_t i = 0; i < count; ++i) {
        engine::Transform* from = sourceBones[i].Get();
        engine::Transform* to = targetBones[i].Get();
        if (from && to) to->SetLocalRotation(from->LocalRotation());
    }
}

}  // namespace game
