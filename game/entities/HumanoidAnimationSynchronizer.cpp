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
    const std::size_t count = std::min(sourceBones.size(), targetBones.size());
    sourceBones.resize(count);
    targetBones.resize(count);
    _pairs.assign(count, Pair{});
    _pairsCheckedAt = ~std::uint64_t{0};
    _copiedOnce = false;
    _rootCopied = {};
}

void HumanoidAnimationSynchronizer::RefreshPairs() {
    // A bone that died never comes back, so its pair goes for good.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _pairs.size(); ++i) {
        engine::Transform* from = sourceBones[i].Get();
        engine::Transform* to = targetBones[i].Get();
        if (!from || !to) continue;
        Pair pair = _pairs[i];
        pair.from = from;
        pair.to = to;
        // Never copied yet: stale for the copy that follows at once.
        if (!_copiedOnce) pair.fromVersion = from->LocalVersion() + 1;
        _pairs[kept] = pair;
        sourceBones[kept] = sourceBones[i];
        targetBones[kept] = targetBones[i];
        ++kept;
    }
    _pairs.resize(kept);
    sourceBones.resize(kept);
    targetBones.resize(kept);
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
        if (pair.from->LocalVersion() == pair.fromVersion && pair.to->LocalVersion() == pair.toVersion) continue;
        pair.to->SetLocalRotation(pair.from->LocalRotation());
        pair.fromVersion = pair.from->LocalVersion();
        pair.toVersion = pair.to->LocalVersion();
    }
    _copiedOnce = true;
    if (rootStale) _rootCopied.Note(*source, *target);
}

}  // namespace game
