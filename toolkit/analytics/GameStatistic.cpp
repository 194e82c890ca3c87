/*
 * Keeps the level and play time counters up to date from bus events and application notices. The
 * constructor counts the launch, hooks up the handlers and sets the time marks; a "Start" then
 * opens a level, and a win, a fail or a leave closes it. Every handler also calls UpdatePlaytime,
 * so the stored total is brought forward at each of these moments and not by a timer. Persistent
 * counters are read from PlayerPrefs whenever they are needed, while the run's values sit in the
 * object.
 */
#include "toolkit/analytics/GameStatistic.h"

#include <limits>

#include "engine/core/Runtime.h"
#include "engine/io/PlayerPrefs.h"
#include "toolkit/events_observer/EventsNameCreator.h"

namespace toolkit {

namespace {
const std::string& Name(GameLoopEnum e) {
    // Built once, on the first call. The enum's number is the index, so the entries must stand in
    // the enum's numeric order, and a new member needs its entry at the matching place.
    static const std::string names[] = {EventsNameCreator::GetName(GameLoopEnum::Start),
                                        EventsNameCreator::GetName(GameLoopEnum::Win),
                                        EventsNameCreator::GetName(GameLoopEnum::Fail),
                                        EventsNameCreator::GetName(GameLoopEnum::Init),
                                        EventsNameCreator::GetName(GameLoopEnum::Leaved)};
    return names[static_cast<int>(e)];
}
}  // namespace

GameStatistic::GameStatistic() : _bus(EventsObserver::Instance()), _runtime(engine::Runtime::Current()) {
    _launchCount = engine::PlayerPrefs::GetInt(kLaunchCountKey, 0) + 1;
    engine::PlayerPrefs::SetInt(kLaunchCountKey, _launchCount);
    engine::PlayerPrefs::Save();
    _bus.SubscribeToEvent(Name(GameLoopEnum::Win), this, &GameStatistic::LevelWin);
    _bus.SubscribeToEvent(Name(GameLoopEnum::Fail), this, &GameStatistic::LevelFail);
    _bus.SubscribeToEvent(Name(GameLoopEnum::Start), this, &GameStatistic::LevelStart);
    _bus.SubscribeToEvent(Name(GameLoopEnum::Leaved), this, &GameStatistic::LevelLeaved);
    _levelStartTime = engine::WallClock::Now();
    // UpdatePlaytime measures from this mark, so play time starts to count when the object is
    // created.
    _lastPlaytimeUpdate = engine::WallClock::Now();
    _runtime.OnApplicationFocusChanged.Add(this, &GameStatistic::OnFocusChanged);
    _runtime.OnApplicationQuitting.Add(this, &GameStatistic::OnQuit);
    _runtime.OnLowMemory.Add(this, &GameStatistic::OnLowMemory);
}

// Each call mirrors one in the constructor with the same name, object and method; a handler added
// there needs its line here, or it could be called on a destroyed object. The bus and the runtime
// are held by reference and must outlive this object.
GameStatistic::~GameStatistic() {
    _bus.UnsubscribeFromEvent(Name(GameLoopEnum::Win), this, &GameStatistic::LevelWin);
    _bus.UnsubscribeFromEvent(Name(GameLoopEnum::Fail), this, &GameStatistic::LevelFail);
    _bus.UnsubscribeFromEvent(Name(GameLoopEnum::Start), this, &GameStatistic::LevelStart);
    _bus.UnsubscribeFromEvent(Name(GameLoopEnum::Leaved), this, &GameStatistic::LevelLeaved);
    _runtime.OnApplicationFocusChanged.Remove(this, &GameStatistic::OnFocusChanged);
    _runtime.OnApplicationQuitting.Remove(this, &GameStatistic::OnQuit);
    _runtime.OnLowMemory.Remove(this, &GameStatistic::OnLowMemory);
}

int GameStatistic::LevelNumber() const { return engine::PlayerPrefs::GetInt(kLevelNumberKey, 1); }

int GameStatistic::LevelStartCount() const { return engine::PlayerPrefs::GetInt(kLevelStartCountKey, 0); }

int GameStatistic::TotalPlayTimeSeconds() {
    UpdatePlaytime();
    return engine::PlayerPrefs::GetInt(kTotalPlayTimeKey, 0);
}

int GameStatistic::TimeSpendOnLevel() const {
    const std::int64_t seconds = engine::WallClock::WholeSecondsBetween(_levelStartTime, _levelEndTime);
    constexpr std::int64_t kMax = std::numeric_limits<int>::max();
    constexpr std::int64_t kMin = std::numeric_limits<int>::min();
    // Clamped before the cast, since a plain cast would not keep a value outside the int range:
    // 3000000000 seconds becomes 2147483647.
    return static_cast<int>(seconds > kMax ? kMax : seconds < kMin ? kMin : seconds);
}

void GameStatistic::LevelStart(EventPayload* data) {
    const EventPayload& payload = EventPayload::Require(data, Name(GameLoopEnum::Start));
    // Read everything first, so a payload that lacks a key changes nothing.
    const int levelNumber = payload.Get<int>("level_number");
    const int cycleNumber = payload.Get<int>("level_cycle_number");
    const std::string& levelType = payload.Get<std::string>("level_type");
    const int levelIndex = payload.Get<int>("level_index");

    UpdatePlaytime();
    engine::PlayerPrefs::SetInt(kLevelStartCountKey, LevelStartCount() + 1);
    ++_sessionLevel;
    const int stored = LevelNumber();
    // Must run before the new number is stored below. With 4 stored and level 5 starting, the
    // previous level is 4; a restart of 5 then gives 5. On an empty store LevelNumber() returns 1,
    // so only a stored 0 falls back to the level being started.
    _previousLevelNumber = stored != 0 ? stored : levelNumber;
    _levelCycleNumber = cycleNumber;
    _currentLevelType = levelType;
    _levelIndex = levelIndex;
    engine::PlayerPrefs::SetInt(kLevelNumberKey, levelNumber);
    // With both times equal, TimeSpendOnLevel returns 0 while the level runs, until EndLevel moves
    // the end.
    _levelStartTime = _levelEndTime = engine::WallClock::Now();
}

// Shared by win, fail and leave, which ignore their payload. If a second end event arrives for the
// same level, the end time moves to the later one.
void GameStatistic::EndLevel() {
    UpdatePlaytime();
    _levelEndTime = engine::WallClock::Now();
}

void GameStatistic::LevelWin(EventPayload*) { EndLevel(); }
void GameStatistic::LevelFail(EventPayload*) { EndLevel(); }
void GameStatistic::LevelLeaved(EventPayload*) { EndLevel(); }
void GameStatistic::OnFocusChanged(bool) { UpdatePlaytime(); }
void GameStatistic::OnQuit() { UpdatePlaytime(); }
void GameStatistic::OnLowMemory() { UpdatePlaytime(); }

void GameStatistic::UpdatePlaytime() {
    const auto now = engine::WallClock::Now();
    const std::int64_t elapsed = engine::WallClock::WholeSecondsBetween(_lastPlaytimeUpdate, now);
    // Leaving the mark alone lets short gaps add up: calls 0.6 and 1.2 seconds after the mark add
    // nothing and then 1.
    if (elapsed < 1) return;  // also a clock set back: the mark stays until the clock passes it again
    // Summed in 64 bits so that a total near the int limit stops at that limit instead of
    // overflowing.
    const std::int64_t total = static_cast<std::int64_t>(engine::PlayerPrefs::GetInt(kTotalPlayTimeKey, 0)) + elapsed;
    engine::PlayerPrefs::SetInt(kTotalPlayTimeKey,
                                static_cast<int>(total > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : total));
    _lastPlaytimeUpdate = now;
}

}  // namespace toolkit
