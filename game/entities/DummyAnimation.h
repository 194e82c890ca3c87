// DummyAnimation.h — for objects that play the humanoid clips without being humanoids: the clips' calls
// land here and do nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class DummyAnimation final : public engine::Behaviour {
public:
    void SwitchToOuterSkinMaterial() {}
    void SwitchToInnerSkinMaterial() {}
    void EndShockAnimation() {}

    static void Describe(engine::TypeBuilder<DummyAnimation>& b) {
        b.Name("game::DummyAnimation")
            .Command("SwitchToOuterSkinMaterial", &DummyAnimation::SwitchToOuterSkinMaterial)
            .Command("SwitchToInnerSkinMaterial", &DummyAnimation::SwitchToInnerSkinMaterial)
            .Command("EndShockAnimation", &DummyAnimation::EndShockAnimation);
    }
};

}  // namespace game
