// UnmaskController.h — the tutorial's overlay: a dark image with a hole that follows the pointer while the
// overlay is on.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/HoleMask.h"
#include "framework/tutorial/CutoutMaskUI.h"

namespace framework {

class UnmaskController final : public engine::Behaviour {
public:
    bool EnableDebug = false;

    void SetTarget(engine::Transform* target) { _target = target; }
    // The whole overlay on or off.
    void ToggleEnable(bool isEnable) { GetGameObject().SetActive(isEnable); }

    static void Describe(engine::TypeBuilder<UnmaskController>& b) {
        b.Name("framework::UnmaskController")
            .Field("_unmask", &UnmaskController::_unmask)
            .Field("EnableDebug", &UnmaskController::EnableDebug)
            .Field("_bgImage", &UnmaskController::_bgImage);
    }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::HoleMask> _unmask;
    engine::Ref<CutoutMaskUI> _bgImage;
    engine::Ref<engine::Transform> _target;
};

}  // namespace framework
