// SceneEnums.h — scene keys. A MainScenesEnum member's name is its scene's name ("BackgroundScene").
#pragma once

namespace engine {
class TypeRegistry;
}

namespace framework {

// In declared order: Level_50 stands between Level_5 and Level_6, and no member names level 21.
enum class MainScenesEnum {
    Bootstrap = 0, BackgroundScene, Store,
    Level_1, Level_2, Level_3, Level_4, Level_5, Level_50,
    Level_6, Level_7, Level_8, Level_9, Level_10, Level_11, Level_12, Level_13, Level_14, Level_15,
    Level_16, Level_17, Level_18, Level_19, Level_20,
    Level_22, Level_23, Level_24, Level_25, Level_26, Level_27, Level_28, Level_29, Level_30,
};

// Environment scenes: none exist.
enum class EnvScenesEnum {};

enum class SceneType { Main = 0, Environment = 1, Persistent = 2 };

// Registers the member names, so that EnumToString gives scene names and assets may name members.
void RegisterSceneEnums(engine::TypeRegistry& registry);

}  // namespace framework
