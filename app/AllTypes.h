// AllTypes.h — registers the types of every library, layer by layer, as a run of the whole game needs them.
// The app, the fuzz targets and the tools share it.
#pragma once

#include "engine/core/EngineTypes.h"
#include "engine/core/TypeRegistry.h"
#include "framework/RegisterTypes.h"
#include "game/RegisterTypes.h"
#include "toolkit/RegisterTypes.h"
#include "vendors/RegisterTypes.h"

namespace app {

inline void RegisterAllTypes(engine::TypeRegistry& registry) {
    engine::RegisterTypes(registry);
    toolkit::RegisterTypes(registry);
    vendors::RegisterTypes(registry);
    framework::RegisterTypes(registry);
    game::RegisterTypes(registry);
}

}  // namespace app
