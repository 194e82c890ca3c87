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
    _pairs.assign(std::min(sourceBones.size(), targetBones.size()), Pair{});
    _pairsCheckedAt = ~std::uint64_t{0};
    _rootCopied = {};
}

void HumanoidAnimationSynchronizer::RefreshPairs() {
    for (std::size_t i = 0; i < _pairs.size(); ++i) {
        _pairs[i].from = sourceBones[i].Get();
        _pairs[i].to = targetBones[i].Get();
    }
    _pairsCheckedAt = engine::Object::Deaths();
}

void HumanoidAnimationSynchronizer::FixedUpdate() {
    engine::Transform* source = _sourceRoot.Get();
    engine::Transform* target = _targetRoot.Get();
    if (!source || !target) return;
    if (_pairsCheckedAt != engine::Object::Deaths()) RefreshPairs();
    // The root's position goes first and its versions are noted last: the first bone is usually the root,
    // whose rotation is copied too. A copy changes only its own target, so each bone is noted as it is copied.
    const bool rootStale = !_rootCopied.Current(*source, *target);
    if (rootStale) target->SetLocalPosition(source->LocalPosition());
    for (Pair& pair : _pairs) {
        if (!pair.from || !pair.to || pair.copied.Current(*pair.from, *pair.to)) continue;
        pair.to->SetLocalRotation(pair.from->LocalRotation());
        pair.copied.Note(*pair.from, *pair.to);
    }
    if (rootStale) _rootCopied.Note(*source, *target);
}

}  // namespace game
