// LevelController.h — maps the level counter (a data-asset integer) onto the level list and asks the
// scene-load manager to load the entry's scene. That manager is inert, so no level loads and no completion
// runs; the counter is only advanced by SetNextLevelIndex. Made on its first resolution.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Variable.h"
#include "framework/infrastructure/IModule.h"
#include "framework/level_module/LevelDataSettings.h"

namespace engine::di {
class Container;
}

namespace framework {

class SceneLoadManager;

class LevelController final : public engine::Behaviour, public IModule {
public:
    static constexpr std::string_view LevelControllerPath = "Infrastructure/LevelController";

    // Binds LevelController, lazily, to a new instance of its template.
    static void InitializeModule(engine::di::Container& container);
    void Construct(SceneLoadManager& sceneLoadManager) { _sceneLoadManager = &sceneLoadManager; }

    // `value` while it is below the number of levels, else `value` modulo that number; `value` itself when
    // the list is empty.
    int GetCurrentLevelIndex(int value) const;
    // The entry for the counter; throws std::out_of_range when the index falls outside the list.
    const LevelData& GetCurrentLevelData() const;
    void SetNextLevelIndex();

    // Each throws std::out_of_range when the index falls outside the list (a negative counter, an empty list).
    void LoadLevel(int levelIndex, bool showLoading, std::function<void()> onLoaded);
    void LoadCurrentLevel(bool showLoading, std::function<void()> onLoaded);
    void LoadNextLevel(bool showLoading, std::function<void()> onLoaded);

    static void Describe(engine::TypeBuilder<LevelController>& b);

private:
    int LevelCount() const;
    int Counter() const { return _currentLevelIndex->Value(); }
    const LevelData& LevelAt(int index) const;

    engine::Ref<engine::IntVariable> _currentLevelIndex;
    engine::Ref<LevelDataSettings> _levelDatas;
    SceneLoadManager* _sceneLoadManager = nullptr;
};

}  // namespace framework
