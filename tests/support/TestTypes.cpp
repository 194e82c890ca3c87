#include "support/TestTypes.h"

#include "engine/core/EngineTypes.h"
#include "framework/RegisterTypes.h"
#include "game/RegisterTypes.h"
#include "toolkit/RegisterTypes.h"
#include "vendors/RegisterTypes.h"

namespace engine::testing {

void RegisterAllTypes(TypeRegistry& registry) {
    engine::RegisterTypes(registry);
    toolkit::RegisterTypes(registry);
    vendors::RegisterTypes(registry);
    framework::RegisterTypes(registry);
    game::RegisterTypes(registry);
}

}  // namespace engine::testing
