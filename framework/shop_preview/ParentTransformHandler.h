// ParentTransformHandler.h — on a body template: where a hat goes.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace framework {

class ParentTransformHandler final : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> HatParent;

    static void Describe(engine::TypeBuilder<ParentTransformHandler>& b) {
        b.Name("framework::ParentTransformHandler").Field("HatParent", &ParentTransformHandler::HatParent);
    }
};

}  // namespace framework
