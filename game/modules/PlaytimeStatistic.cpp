/*
 * Times the active scene by one formula, used for both its row and the store: the clock now, minus
 * the clock at activation, plus the time stored earlier. OnSetActiveScene starts AddNewNote, which
 * resets those last two figures and finds or makes the row that FixedUpdate then refreshes. The
 * time is written when a scene unloads and when the application quits, pauses or loses focus.
 */
#include "game/modules/PlaytimeStatistic.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "game/controllers/SceneLoadController.h"

namespace game {

namespace {

std::string Key(const std::string& sceneName) {
    return PlaytimeStatistic::kKeyPrefix + sceneName;
}

}  // namespace

std::string PlaytimeStatistic::TimeText(float seconds) {
    // Minutes are not carried into hours: 3725 s gives "62m 5s".
    const auto minutes = static_cast<long long>(std::floor(seconds / 60.0f));
    const auto rest = static_cast<long long>(std::floor(std::fmod(seconds, 60.0f)));
    return std::to_string(minutes) + "m " + std::to_string(rest) + "s";
}

void PlaytimeStatistic::Awake() {
    // Comes before the subscriptions because AddNewNote uses the factory made there.
    Initialize();
    SceneLoadController::OnSceneUnloaded.Add(this, &PlaytimeStatistic::SaveScenePlaytime);
    SceneLoadController::OnSetActiveScene.Add(this, &PlaytimeStatistic::OnSetActiveScene);
}

void PlaytimeStatistic::OnDestroy() {
    SceneLoadController::OnSceneUnloaded.Remove(this, &PlaytimeStatistic::SaveScenePlaytime);
    SceneLoadController::OnSetActiveScene.Remove(this, &PlaytimeStatistic::OnSetActiveScene);
}

void PlaytimeStatistic::Initialize() {
    _screensFactory = std::make_unique<ObjectFactory>();
    _notes.clear();
    // These scenes' times add up within one run only.
    engine::PlayerPrefs::DeleteKey(Key("Store"));
    // Clears Level_0 to Level_29; without this AddNewNote would start from the last run's time.
    for (int level = 0; level < 30; ++level)
        engine::PlayerPrefs::DeleteKey(Key("Level_" + std::to_string(level)));
}

float PlaytimeStatistic::Now() const {
    return _totalPlaytime + engine::Time::TimeSinceStart();
}

int PlaytimeStatistic::IndexOf(const std::string& sceneName) const {
    for (std::size_t i = 0; i < _notes.size(); ++i)
        if (_notes[i].first == sceneName) return static_cast<int>(i);
    return -1;
}

StatisticNote* PlaytimeStatistic::Note(const std::string& sceneName) const {
    const int index = IndexOf(sceneName);
    return index < 0 ? nullptr : _notes[static_cast<std::size_t>(index)].second.Get();
}

// Takes the name by value, since the coroutine may still need it after the event's reference has
// ended.
engine::Task<void> PlaytimeStatistic::AddNewNote(std::string sceneName) {
    // Keeps FixedUpdate from writing the new scene's time into the previous row while the index is
    // still the old one.
    _disabled = true;
    _levelStartTime = Now();
    // With 40 s stored and activation at 100 s, the clock at 130 s gives 130 - 100 + 40 = 70 s.
    _currentScenePlaytime = engine::PlayerPrefs::GetFloat(Key(sceneName), 0.0f);
    if (const int index = IndexOf(sceneName); index >= 0) {
        _currentSceneIndex = index;
        _disabled = false;
        co_return;
    }

    // Members may be touched after the wait only if this reference still holds.
    engine::Ref<PlaytimeStatistic> self(this);
    engine::Transform* row = co_await _screensFactory->CreatePart(kNoteKey, _notesContainer.Get());
    if (!self) co_return;  // the overlay went while the row was being made
    StatisticNote* note = row ? row->GetGameObject().GetComponent<StatisticNote>() : nullptr;
    if (!note) co_return;  // rows stay paused until a later activation succeeds
    note->SetName(sceneName);
    _notes.emplace_back(sceneName, note);
    _currentSceneIndex = IndexOf(sceneName);
    _disabled = false;
}

// The start and base belong to the scene activated last, so a scene has to be saved before the
// next activation replaces them.
void PlaytimeStatistic::SaveScenePlaytime(const std::string& sceneName) {
    // From the visit's start each time, so saving twice in one visit overwrites rather than adds.
    engine::PlayerPrefs::SetFloat(Key(sceneName), Now() - _levelStartTime + _currentScenePlaytime);
}

void PlaytimeStatistic::SaveActiveScenePlaytime() {
    const engine::Scene* active = engine::SceneManager::Current().GetActiveScene();
    SaveScenePlaytime(active ? active->Name() : std::string());
}

void PlaytimeStatistic::FixedUpdate() {
    if (auto* total = _totalPlaytimeText.Get()) total->SetText(TimeText(Now()));
    UpdateScenePlaytime();
}

void PlaytimeStatistic::UpdateScenePlaytime() {
    if (_disabled || _notes.empty()) return;
    if (_currentSceneIndex < 0 || static_cast<std::size_t>(_currentSceneIndex) >= _notes.size()) return;
    if (StatisticNote* note = _notes[static_cast<std::size_t>(_currentSceneIndex)].second.Get())
        note->SetValue(TimeText(Now() - _levelStartTime + _currentScenePlaytime));
}

void PlaytimeStatistic::OnApplicationQuit() {
    SaveActiveScenePlaytime();
}

// A platform may end a suspended application without a quit call, so the time is stored on the way
// into the pause.
void PlaytimeStatistic::OnApplicationPause(bool paused) {
    if (paused) SaveActiveScenePlaytime();
}

void PlaytimeStatistic::OnApplicationFocus(bool focused) {
    if (!focused) SaveActiveScenePlaytime();
}

}  // namespace game
