// HumanoidAnimationSynchronizer.h — makes one skeleton copy another's pose every physics step (the inner
// skin's skeleton follows the animated outer one). Bones pair up by position in hierarchy order, so the
// two skeletons must have the same shape; transforms tagged "NotBone" are left out of both.
#pragma once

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
    static std::vector<engine::Ref<engine::Transform>> CollectBones(engine::Transform& root);

    engine::Ref<engine::Transform> _sourceRoot;
    engine::Ref<engine::Transform> _targetRoot;
    std::vector<engine::Ref<engine::Transform>> sourceBones;
    std::vector<engine::Ref<engine::Transform>> targetBones;
};

}  // namespace game
