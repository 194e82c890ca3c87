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
    _rootCopied = {};
    _bonesCopied.assign(std::min(sourceBones.size(), targetBones.size()), Copied{});
}

void HumanoidAnimationSynchronizer::FixedUpdate() {
    engine::Transform* source = _sourceRoot.Get();
    engine::Transform* target = _targetRoot.Get();
    if (!source || !target) return;
    // Versions are noted after every copy is made: the first bone is the root, whose position is copied too.
    const bool rootStale = !_rootCopied.Current(*source, *target);
    if (rootStale) target->SetLocalPosition(source->LocalPosition());
    _copiedNow.clear();
    for (std::size_t i = 0; i < _bonesCopied.size(); ++i) {
        engine::Transform* from = sourceBones[i].Get();
        engine::Transform* to = targetBones[i].Get();
        if (!from || !to || _bonesCopied[i].Current(*from, *to)) continue;
        to->SetLocalRotation(from->LocalRotation());
        _copiedNow.push_back(i);
    }
    if (rootStale) _rootCopied.Note(*source, *target);
    for (std::size_t i : _copiedNow) _bonesCopied[i].Note(*sourceBones[i].Get(), *targetBones[i].Get());
}

}  // namespace game
