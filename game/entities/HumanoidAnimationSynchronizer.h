// HumanoidAnimationSynchronizer.h — makes one skeleton copy another's pose every physics step (the inner
// skin's skeleton follows the animated outer one). Bones pair up by position in hierarchy order, so the
// two skeletons must have the same shape; transforms tagged "NotBone" are left out of both. A bone is copied
// only when one of the pair was set since the last copy.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class HumanoidAnimationSynchronizer final : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<HumanoidAnimationSynchronizer>& b) {
        b.Name("game::HumanoidAnimationSynchronizer")
            .Field("_sourceRoot", &HumanoidAnimationSynchronizer::_sourceRoot)
            .Field("_targetRoot", &HumanoidAnimationSynchronizer::_targetRoot);
    }

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    // The local versions of a source and its target just after the last copy between them.
    struct Copied {
        std::uint32_t source = 0;
        std::uint32_t target = 0;
        bool done = false;
        bool Current(const engine::Transform& from, const engine::Transform& to) const {
            return done && from.LocalVersion() == source && to.LocalVersion() == target;
        }
        void Note(const engine::Transform& from, const engine::Transform& to) {
            source = from.LocalVersion();
            target = to.LocalVersion();
            done = true;
        }
    };
    // A live pair of bones and their local versions just after the last copy between them.
    struct Pair {
        engine::Transform* from;
        engine::Transform* to;
        std::uint32_t fromVersion;
        std::uint32_t toVersion;
    };

    static std::vector<engine::Ref<engine::Transform>> CollectBones(engine::Transform& root);
    // Drops the pairs whose bones died: the pair list holds only live pairs, in step with the bone lists.
    void RefreshPairs();

    engine::Ref<engine::Transform> _sourceRoot;
    engine::Ref<engine::Transform> _targetRoot;
    std::vector<engine::Ref<engine::Transform>> sourceBones;
    std::vector<engine::Ref<engine::Transform>> targetBones;
    // The bones by plain pointers, good while no object died since they were taken (Object::Deaths).
    std::vector<Pair> _pairs;
    std::uint64_t _pairsCheckedAt = ~std::uint64_t{0};
    bool _copiedOnce = false;  // every live pair was copied since Start
    Copied _rootCopied;
};

}  // namespace game
