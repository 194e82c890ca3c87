// The win: the zap that leaves no alien is logged at once and wins the level a fixed 4 seconds of game
// time later, unless the level is gone by then.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/controllers/GameManager.h"
#include "game/controllers/LevelManager.h"
#include "support/Harness.h"

namespace {

class LevelManagerTest : public ::testing::Test {
protected:
    LevelManagerTest() {
        // The tests zap without running a frame first, so the component has to subscribe while it
        // is being added.
        level.AddComponent<game::LevelManager>();
        _won = game::GameManager::OnLevelCompleted.Add([this] { ++wins; });
    }
    // The event is static and outlives the fixture; a handler left behind would count into a
    // destroyed object.
    ~LevelManagerTest() override { game::GameManager::OnLevelCompleted.Remove(_won); }

    static void Zap(int aliensLeft) { game::LevelManager::OnAlienZapped.Raise(aliensLeft); }

    engine::testing::Harness h;
    // Made from the harness, so it has to be declared after it.
    engine::GameObject& level = h.Create("Level");
    int wins = 0;

private:
    engine::HandlerId _won;
};

TEST_F(LevelManagerTest, TheLastZapIsLoggedAtOnceAndWinsFourSecondsLater) {
    Zap(2);
    Zap(1);
    EXPECT_FALSE(h.Log().Contains("## Level completed")) << "aliens are left";
    Zap(0);
    EXPECT_TRUE(h.Log().Contains(engine::LogLevel::Info, "<color=green>## Level completed </color>0"));
    // Brackets the wait between 3.95 and 4.05 s. The ten seconds at the end show that one zap wins
    // just once.
    h.RunFor(3.95f);
    EXPECT_EQ(wins, 0);
    h.RunFor(0.1f);
    EXPECT_EQ(wins, 1);
    h.RunFor(10.0f);
    EXPECT_EQ(wins, 1);
}

TEST_F(LevelManagerTest, TheWaitRunsInGameTime) {
    engine::Time::SetTimeScale(0.5f);
    Zap(0);
    // 7.9 s at half speed are 3.95 s of game time, and 8.1 s are 4.05.
    h.RunFor(7.9f);
    EXPECT_EQ(wins, 0) << "4 s of game time are 8 s at half speed";
    h.RunFor(0.2f);
    EXPECT_EQ(wins, 1);
}

TEST_F(LevelManagerTest, EachZapWithNoneLeftStartsItsOwnWait) {
    Zap(0);
    h.RunFor(1.0f);
    // The second wait starts one second after the first, so the wins fall at 4 and 5 s; the checks
    // stand at 4.05 and 5.05.
    Zap(-1);
    EXPECT_TRUE(h.Log().Contains("<color=green>## Level completed </color>-1"));
    h.RunFor(3.05f);
    EXPECT_EQ(wins, 1);
    h.RunFor(1.0f);
    EXPECT_EQ(wins, 2);
}

TEST_F(LevelManagerTest, ALevelUnloadedDuringTheWaitIsNeverWonAndHearsNoMoreZaps) {
    Zap(0);
    h.RunFor(2.0f);
    engine::Destroy(level);
    // Lets the destruction take effect before the handlers are counted.
    h.Step();
    EXPECT_EQ(game::LevelManager::OnAlienZapped.HandlerCount(), 0u);
    h.RunFor(5.0f);
    EXPECT_EQ(wins, 0);
}

}  // namespace
