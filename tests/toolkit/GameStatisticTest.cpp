// Game statistics: launches over relaunches, the level counters of "Start", and play time on the wall clock.
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/WallClock.h"
#include "engine/io/PlayerPrefs.h"
#include "fixtures/ToolkitFakes.h"
#include "fixtures/ToolkitTestSupport.h"
#include "toolkit/analytics/GameStatistic.h"

using namespace toolkit;
using engine::PlayerPrefs;
using engine::WallClock;

namespace {

// Holds the four keys that a "Start" needs, each with the type its handler expects. The defaults
// are for tests that care only about the level number.
EventPayload StartPayload(int level, int cycle = 0, int index = 1, const char* type = "Regular") {
    return EventPayload{{"level_number", level}, {"level_cycle_number", cycle}, {"level_index", index}, {"level_type", type}};
}

TEST(GameStatistic, CountsLaunchesOverRunsOnOneDataFolder) {
    engine::testing::Harness h;
    // Each Start on this folder acts as a new launch: objects in memory begin anew, while the
    // stored preferences carry over.
    toolkittest::Runs runs(h.DataFolder() / "device");
    for (int launch = 1; launch <= 2; ++launch) {
        runs.Start();
        // The launch is counted by the constructor, so the new number can be read at once, from
        // the object and from the preferences.
        GameStatistic statistic;
        EXPECT_EQ(statistic.LaunchCount(), launch);
        EXPECT_EQ(PlayerPrefs::GetInt("LaunchCount"), launch);
        EXPECT_EQ(statistic.SessionLevel(), 0) << "a new run starts its level counter again";
        EXPECT_EQ(statistic.LevelIndex(), 1);
        EXPECT_EQ(statistic.CurrentLevelType(), "");
        EventsObserver::Instance().RaiseEvent("Start", StartPayload(launch));
        EXPECT_EQ(statistic.SessionLevel(), 1);
    }
    // No GameStatistic is made in this third run, so the values below come straight from storage:
    // two starts, the last of them for level 2.
    runs.Start();
    EXPECT_EQ(PlayerPrefs::GetInt("LevelStartCount"), 2) << "level starts persist";
    EXPECT_EQ(PlayerPrefs::GetInt("LevelNumber"), 2);
}

TEST(GameStatistic, StartMovesTheLevelCounters) {
    engine::testing::Harness h;
    GameStatistic s;
    auto& bus = EventsObserver::Instance();
    struct Case {
        int level;
        // The last case shows the rule for a stored 0: level 3 gets 3 as its previous level, not
        // 0. The fourth case cannot show it, since both ways give 0 there.
        int previous;
    } cases[] = {{4, 1}, {5, 4}, {0, 5}, {0, 0}, {3, 3}};
    // The first takes the stored default 1; a stored 0 makes the next take the payload's number.
    int starts = 0;
    for (const auto& c : cases) {
        bus.RaiseEvent("Start", StartPayload(c.level, 2, 7, "main"));
        ++starts;
        EXPECT_EQ(s.PreviousLevelNumber(), c.previous) << "level " << c.level;
        EXPECT_EQ(s.LevelNumber(), c.level);
    }
    EXPECT_EQ(s.SessionLevel(), starts);
    EXPECT_EQ(s.LevelStartCount(), starts);
    EXPECT_EQ(s.LevelCycleNumber(), 2);
    EXPECT_EQ(s.LevelIndex(), 7);
    EXPECT_EQ(s.CurrentLevelType(), "main");
}

TEST(GameStatistic, AStartWithoutItsKeysReachesTheRaiserAndChangesNothing) {
    engine::testing::Harness h;
    GameStatistic s;
    auto& bus = EventsObserver::Instance();
    // The level number is present and valid, yet no counter may move. All keys therefore have to
    // be read before the first counter is changed.
    EXPECT_THROW(bus.RaiseEvent("Start", EventPayload{{"level_number", 2}}), PayloadError);
    EXPECT_THROW(bus.RaiseEvent("Start", nullptr), PayloadError);
    // Every key is present, but the level number is a string. It is not converted to a number, so
    // the type mismatch fails in the same way as a missing key.
    EXPECT_THROW(bus.RaiseEvent("Start", EventPayload{{"level_number", "2"}, {"level_cycle_number", 0},
                                                      {"level_index", 1}, {"level_type", "x"}}),
                 PayloadError);
    EXPECT_EQ(s.SessionLevel(), 0);
    EXPECT_EQ(s.LevelStartCount(), 0);
}

TEST(GameStatistic, CountsWholeSecondsOfPlayOnTheWallClock) {
    engine::testing::Harness h;
    // Pins the clock to a fixed start; the RunFor calls then move it on together with the frames.
    WallClock::SetForTesting(WallClock::FromLocal(2026, 3, 1, 10, 0, 0));
    GameStatistic s;
    h.RunFor(0.6f, 0.1f);
    EXPECT_EQ(s.TotalPlayTimeSeconds(), 0) << "0.6 s: nothing yet";
    // Less than a whole second must leave the mark where it is. Were it moved at 0.6 s, this
    // reading would again see only 0.6 s and count 0.
    h.RunFor(0.6f, 0.1f);
    EXPECT_EQ(s.TotalPlayTimeSeconds(), 1) << "the 0.6 s were kept: 1.2 s counts 1";
    h.RunFor(2.7f, 0.1f);
    EXPECT_EQ(s.TotalPlayTimeSeconds(), 3) << "2.7 s more adds 2, the fraction dropped";
    EXPECT_EQ(s.TotalPlayTimeSeconds(), 3) << "twice in a second adds nothing";

    WallClock::SetForTesting(WallClock::Now() - std::chrono::seconds(60));  // the clock set back a minute
    // The clock now stands 30 s before the mark. The negative difference is neither added nor
    // subtracted, and the mark is not pulled back to the new time.
    h.RunFor(30.0f, 0.5f);
    EXPECT_EQ(s.TotalPlayTimeSeconds(), 3) << "nothing counts until the clock passes the mark again";
    // From 30 s before the mark, 32 s lead to 2 s after it, so the total goes from 3 to 5.
    h.RunFor(32.0f, 0.5f);
    EXPECT_EQ(s.TotalPlayTimeSeconds(), 5) << "2 s past the mark";
}

TEST(GameStatistic, CountsTheTimeAwayWhenFocusReturns) {
    engine::testing::Harness h;
    WallClock::SetForTesting(WallClock::FromLocal(2026, 3, 1, 10, 0, 0));
    GameStatistic s;
    h.GetRuntime().SendApplicationFocus(false);
    h.RunFor(90.0f, 0.5f);
    h.GetRuntime().SendApplicationFocus(true);
    // Read from the preferences and not through the object, so that it is the focus handler, not a
    // getter, that has to bring the stored total up to date.
    EXPECT_GE(PlayerPrefs::GetInt("TotalPlayTimeSeconds"), 90);
    h.RunFor(5.0f, 0.5f);
    // Low memory and quitting each bring the stored total up to date as well: 90 and 5 make 95,
    // and 5 more make 100.
    h.GetRuntime().SendLowMemory();
    EXPECT_GE(PlayerPrefs::GetInt("TotalPlayTimeSeconds"), 95);
    h.RunFor(5.0f, 0.5f);
    h.GetRuntime().SendApplicationQuit();
    EXPECT_GE(PlayerPrefs::GetInt("TotalPlayTimeSeconds"), 100);
}

TEST(GameStatistic, TimesALevelFromStartToItsEnd) {
    engine::testing::Harness h;
    WallClock::SetForTesting(WallClock::FromLocal(2026, 3, 1, 10, 0, 0));
    GameStatistic s;
    EXPECT_EQ(s.TimeSpendOnLevel(), std::numeric_limits<int>::min()) << "no level ended yet: clamped, no overflow";
    EventsObserver::Instance().RaiseEvent("Start", StartPayload(1));
    // The time is cut to whole seconds, not rounded: 12.7 s gives 12.
    h.RunFor(12.7f, 0.1f);
    EventsObserver::Instance().RaiseEvent("Win", EventPayload{});
    EXPECT_EQ(s.TimeSpendOnLevel(), 12);
    // A new "Start" begins the timing again. Without that, the second level would give 15 s, from
    // 12.7 and 3.2 together, and not 3.
    EventsObserver::Instance().RaiseEvent("Start", StartPayload(2));
    h.RunFor(3.2f, 0.1f);
    // Leaving ends a level just as "Win" does, and its handler has to accept a null payload.
    EventsObserver::Instance().RaiseEvent("Leaved", nullptr);
    EXPECT_EQ(s.TimeSpendOnLevel(), 3);
}

TEST(GameStatistic, RemovesEveryHandlerWhenDestroyed) {
    engine::testing::Harness h;
    auto& bus = EventsObserver::Instance();
    {
        // The inner block destroys the statistic while the bus and the runtime still live, so that
        // their handler lists can be checked afterwards.
        GameStatistic s;
        EXPECT_EQ(bus.HandlerCount("Start"), 1u);
        EXPECT_EQ(h.GetRuntime().OnApplicationFocusChanged.HandlerCount(), 1u);
    }
    for (const char* name : {"Start", "Win", "Fail", "Leaved"}) EXPECT_EQ(bus.HandlerCount(name), 0u) << name;
    EXPECT_TRUE(h.GetRuntime().OnApplicationFocusChanged.Empty());
    EXPECT_TRUE(h.GetRuntime().OnApplicationQuitting.Empty());
    EXPECT_TRUE(h.GetRuntime().OnLowMemory.Empty());
    h.GetRuntime().SendApplicationFocus(true);  // nothing left to call
}

}  // namespace
