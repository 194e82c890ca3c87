/*
 * Gives the scene enums their textual names in the type registry. Each entry pairs a string with a
 * member, so the order of the table carries no meaning, but a string that differs from its member
 * would yield a wrong scene name.
 */
#include "framework/level_module/SceneEnums.h"

#include "engine/core/TypeRegistry.h"

namespace framework {

void RegisterSceneEnums(engine::TypeRegistry& registry) {
    using M = MainScenesEnum;
    // A member added to the enum needs an entry here as well. Numeric values follow the
    // declaration, not the level number: Level_5 is 7, Level_50 is 8, Level_6 is 9 and Level_22 is
    // 24.
    registry.Enum<MainScenesEnum>(
        "framework::MainScenesEnum",
        {{"Bootstrap", M::Bootstrap}, {"BackgroundScene", M::BackgroundScene}, {"Store", M::Store},
         {"Level_1", M::Level_1},     {"Level_2", M::Level_2},     {"Level_3", M::Level_3},
         {"Level_4", M::Level_4},     {"Level_5", M::Level_5},     {"Level_50", M::Level_50},
         {"Level_6", M::Level_6},     {"Level_7", M::Level_7},     {"Level_8", M::Level_8},
         {"Level_9", M::Level_9},     {"Level_10", M::Level_10},   {"Level_11", M::Level_11},
         {"Level_12", M::Level_12},   {"Level_13", M::Level_13},   {"Level_14", M::Level_14},
         {"Level_15", M::Level_15},   {"Level_16", M::Level_16},   {"Level_17", M::Level_17},
         {"Level_18", M::Level_18},   {"Level_19", M::Level_19},   {"Level_20", M::Level_20},
         {"Level_22", M::Level_22},   {"Level_23", M::Level_23},   {"Level_24", M::Level_24},
         {"Level_25", M::Level_25},   {"Level_26", M::Level_26},   {"Level_27", M::Level_27},
         {"Level_28", M::Level_28},   {"Level_29", M::Level_29},   {"Level_30", M::Level_30}});
    registry.Enum<SceneType>("framework::SceneType", {{"Main", SceneType::Main},
                                                      {"Environment", SceneType::Environment},
                                                      {"Persistent", SceneType::Persistent}});
    // Registered with an empty list, so the type used by LevelData's environment field is still
    // known.
    registry.Enum<EnvScenesEnum>("framework::EnvScenesEnum", {});
}

}  // namespace framework
