// GameStatistic.h — the counters the toolkit's rules and analytics are built on: launches, the last level started,
// levels started in all and in this run, and play time in whole seconds of the wall clock.
//
// Persistent values live in the key-value store ("LaunchCount", "LevelNumber", "LevelStartCount",
// "TotalPlayTimeSeconds"); the run's values in the object. The counters move on the bus events "Start", "Win",
// "Fail" and "Leaved" and on the application's focus, quit and low-memory notices. Every handler is removed when
// the object is destroyed.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/WallClock.h"
#include "toolkit/events_observer/EventsObserver.h"

namespace engine {
class Runtime;
}

namespace toolkit {

class GameStatistic {
public:
    static constexpr const char* kLaunchCountKey = "LaunchCount";
    static constexpr const char* kLevelNumberKey = "LevelNumber";
    static constexpr const char* kLevelStartCountKey = "LevelStartCount";
    static constexpr const char* kTotalPlayTimeKey = "TotalPlayTimeSeconds";

    // Counts this launch (saving the store at once) and subscribes to the level events and application notices.
    GameStatistic();
    ~GameStatistic();
    GameStatistic(const GameStatistic&) = delete;
    GameStatistic& operator=(const GameStatistic&) = delete;

    int SessionLevel() const { return _sessionLevel; }
    int LevelIndex() const { return _levelIndex; }
    // Empty until a "Start" has set it.
    const std::string& CurrentLevelType() const { return _currentLevelType; }
    int LevelCycleNumber() const { return _levelCycleNumber; }
    int PreviousLevelNumber() const { return _previousLevelNumber; }

    int LaunchCount() const { return _launchCount; }
    int LevelNumber() const;
    int LevelStartCount() const;
    // Counts the play time up to now, then returns the stored total.
    int TotalPlayTimeSeconds();
    // Whole seconds from the level's start to its end, clamped to the int range (the end starts at the earliest
    // date, so before a level ends this is a large negative number cut to the smallest int).
    int TimeSpendOnLevel() const;

private:
    void LevelStart(EventPayload* data);
    void LevelWin(EventPayload* data);
    void LevelFail(EventPayload* data);
    void LevelLeaved(EventPayload* data);
    void OnFocusChanged(bool focused);
    void OnQuit();
    void OnLowMemory();
    void UpdatePlaytime();
    void EndLevel();

    EventsObserver& _bus;
    engine::Runtime& _runtime;
    int _sessionLevel = 0;
    int _levelIndex = 1;
    std::string _currentLevelType;
    int _levelCycleNumber = 0;
    int _previousLevelNumber = 0;
    engine::WallClock::TimePoint _lastPlaytimeUpdate;
    int _launchCount = 0;
    engine::WallClock::TimePoint _levelStartTime;
    engine::WallClock::TimePoint _levelEndTime = engine::WallClock::MinValue();
};

}  // namespace toolkit
