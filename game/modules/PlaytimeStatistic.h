// PlaytimeStatistic.h — an overlay with the time since the application started and one row per scene made
// active in this run, with the time spent in it. Each scene's time is kept under "ScenePlaytime_" + its name
// and adds up across visits; the store's and the first thirty level scenes' are cleared at each start.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/handlers/ObjectFactory.h"
#include "game/modules/StatisticNote.h"

namespace game {

class PlaytimeStatistic final : public engine::Behaviour {
public:
    static constexpr const char* kKeyPrefix = "ScenePlaytime_";
    static constexpr const char* kNoteKey = "PlaytimeStatisticNote";

    // "{minutes}m {seconds}s", both whole: 125.7 s is "2m 5s".
    static std::string TimeText(float seconds);

    // Stores the time of the visit to `sceneName` on top of what was stored for it before.
    void SaveScenePlaytime(const std::string& sceneName);

    // The rows, in the order their scenes were first made active.
    std::size_t NoteCount() const { return _notes.size(); }
    StatisticNote* Note(const std::string& sceneName) const;

    static void Describe(engine::TypeBuilder<PlaytimeStatistic>& b) {
        b.Name("game::PlaytimeStatistic")
            .Field("_totalPlaytimeText", &PlaytimeStatistic::_totalPlaytimeText)
            .Field("_notesContainer", &PlaytimeStatistic::_notesContainer);
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    void Initialize();
    // Scene activation: finds or makes the scene's row; row updates pause meanwhile.
    void OnSetActiveScene(const std::string& sceneName) { AddNewNote(sceneName).Forget(); }
    engine::Task<void> AddNewNote(std::string sceneName);
    void UpdateScenePlaytime();
    void SaveActiveScenePlaytime();
    float Now() const;
    int IndexOf(const std::string& sceneName) const;

    engine::Ref<engine::Text> _totalPlaytimeText;
    engine::Ref<engine::Transform> _notesContainer;
    bool _disabled = false;
    int _currentSceneIndex = 0;
    float _currentScenePlaytime = 0.0f;
    float _levelStartTime = 0.0f;
    float _totalPlaytime = 0.0f;  // nothing adds to it: the clock is the engine's alone
    std::unique_ptr<ObjectFactory> _screensFactory;
    std::vector<std::pair<std::string, engine::Ref<StatisticNote>>> _notes;  // in first-activation order
};

}  // namespace game
