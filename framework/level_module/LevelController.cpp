/*
 * Turns an ever-growing counter into an index in the level list and passes that entry's scenes to
 * the scene-load manager. Loads by counter wrap the index first, and every load then goes through
 * the same range check in LevelAt. Construct must have supplied the manager before a load is
 * requested.
 */
#include "framework/level_module/LevelController.h"

#include <stdexcept>
#include <string>

#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/di/Injection.h"
#include "framework/infrastructure/MissingResourceError.h"
#include "framework/infrastructure/TypeInitializer.h"
#include "framework/level_module/SceneLoadManager.h"

namespace framework {

void LevelController::InitializeModule(engine::di::Container& container) {
    // Resolving the template here makes a missing one end the installation, not the first
    // resolution.
    auto& source = LoadRequiredResource<engine::Template>(LevelControllerPath);
    container.Bind<LevelController>().FromComponentInNewTemplate(source).AsSingle();
}

int LevelController::LevelCount() const {
    const LevelDataSettings* settings = _levelDatas.Get();
    // Missing settings count as an empty list.
    return settings ? static_cast<int>(settings->LevelDatas.size()) : 0;
}

// With 5 levels, 3 stays 3, 5 becomes 0 and 7 becomes 2. A negative value passes through unchanged
// and is left for LevelAt to reject.
int LevelController::GetCurrentLevelIndex(int value) const {
    int count = LevelCount();
    if (count == 0 || value < count) return value;
    return value % count;
}

const LevelData& LevelController::LevelAt(int index) const {
    int count = LevelCount();
    // Missing settings give a count of 0, so this check also keeps the dereference below from
    // being reached without them.
    if (index < 0 || index >= count)
        throw std::out_of_range("Level index " + std::to_string(index) + " is outside the level list (" +
                                std::to_string(count) + " levels)");
    return _levelDatas->LevelDatas[static_cast<std::size_t>(index)];
}

const LevelData& LevelController::GetCurrentLevelData() const { return LevelAt(GetCurrentLevelIndex(Counter())); }

// The stored counter is not wrapped: with 5 levels it goes from 4 to 5, which then reads as index
// 0.
void LevelController::SetNextLevelIndex() { _currentLevelIndex->SetValue(Counter() + 1); }

void LevelController::LoadLevel(int levelIndex, bool showLoading, std::function<void()> onLoaded) {
    // The index is checked before the manager, so a bad index is reported first.
    const LevelData& level = LevelAt(levelIndex);
    if (!_sceneLoadManager) throw std::logic_error("LevelController was not constructed with a SceneLoadManager");
    _sceneLoadManager->LoadLevel(level.MainScene, level.EvnScene, showLoading, nullptr, std::move(onLoaded));
}

void LevelController::LoadCurrentLevel(bool showLoading, std::function<void()> onLoaded) {
    LoadLevel(GetCurrentLevelIndex(Counter()), showLoading, std::move(onLoaded));
}

void LevelController::LoadNextLevel(bool showLoading, std::function<void()> onLoaded) {
    // The counter moves in the completion, not at the request, and before onLoaded, which
    // therefore sees the new level as current. The lambda holds a bare this, so the controller
    // must still exist when it runs.
    auto completion = [this, onLoaded = std::move(onLoaded)] {
        SetNextLevelIndex();
        if (onLoaded) onLoaded();
    };
    // Wrapped from the counter plus one, the same value the completion stores, so the requested
    // level and the later current level agree.
    LoadLevel(GetCurrentLevelIndex(Counter() + 1), showLoading, std::move(completion));
}

void LevelController::Describe(engine::TypeBuilder<LevelController>& b) {
    b.Name("framework::LevelController")
        .Marker<IModule>()
        .Static<TypeInitializer::ModuleInitializer>(TypeInitializer::InitializeModuleName,
                                                    &LevelController::InitializeModule)
        .Static<engine::di::InjectSig>(engine::di::kInjectName, engine::di::Method<&LevelController::Construct>())
        .Field("_currentLevelIndex", &LevelController::_currentLevelIndex)
        .Field("_levelDatas", &LevelController::_levelDatas)
        .Command("SetNextLevelIndex", &LevelController::SetNextLevelIndex);
}

}  // namespace framework
