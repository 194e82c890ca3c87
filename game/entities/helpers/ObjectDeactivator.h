// ObjectDeactivator.h — switches its own object off a set time after its first frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class ObjectDeactivator final : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<ObjectDeactivator>& b) {
        b.Name("game::ObjectDeactivator").Field("_deactivationDelay", &ObjectDeactivator::_deactivationDelay);
    }

protected:
    void Start() override { StartCoroutine(DeactivateAfterDelay()); }

private:
    engine::Coroutine DeactivateAfterDelay();

    float _deactivationDelay = 0.0f;  // seconds
};

}  // namespace game
