// The level flow of the shipped game: which level comes next, the main menu over every level scene, the
// result screen 4 seconds after the last zap, the aliens' aim and the lose screen after a hit human's
// shock, and flow steps that outlive their GameManager.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/io/PlayerPrefs.h"
#include "fixtures/levels/GameSession.h"
#include "game/controllers/GameManager.h"
#include "game/controllers/SceneLoadController.h"
#include "support/Harness.h"

namespace {

using leveltest::ActiveSceneName;
using leveltest::GameSession;
using leveltest::HasScreen;

// The level is the remainder of completed by count, plus one: 65 of 30 leaves 5 and gives Level_6,
// 13 of 10 leaves 3 and gives Level_4. A count of 0 cannot be divided by, so the number just goes
// on, 5 giving Level_6, and a negative number of wins counts as none.
TEST(LevelFlow, LevelNumbersFollowTheStartUpRuleAlsoPastTheLastLevel) {
    const struct {
        int completed, count;
        const char* level;
    } cases[] = {{0, 30, "Level_1"},  {4, 30, "Level_5"},  {29, 30, "Level_30"}, {30, 30, "Level_1"},
                 {31, 30, "Level_2"}, {65, 30, "Level_6"}, {9, 10, "Level_10"},  {13, 10, "Level_4"},
                 {5, 0, "Level_6"},   {-3, 10, "Level_1"}};
    for (const auto& c : cases)
        EXPECT_EQ(game::GameManager::LevelSceneName(c.completed, c.count), c.level)
            << c.completed << " of " << c.count;
}

// The next level and a restart share one rule. What differs is the stored number of wins: a lost
// level has not raised it, so the same formula names the lost level again.
TEST(LevelFlow, TheNextLevelAndARestartLoadTheLevelTheRuleNames) {
    engine::testing::Harness h;
    GameSession game(h.GetRuntime());
    ASSERT_TRUE(game.WaitForLevel("Level_1"));
    const struct {
        bool restart;
        int completed;
        const char* level;
        const char* why;
    } cases[] = {{false, 4, "Level_5", "the fifth level after four won"},
                 {false, 10, "Level_1", "all ten done: the rotation starts over"},
                 {false, 11, "Level_2", "and goes on, instead of replaying the first level forever"},
                 {true, 1, "Level_2", "a restart plays the lost level"},
                 {true, 13, "Level_4", "also in the second round, where it used to load the first level"}};
    for (const auto& c : cases) {
        // Written before the event is raised, because the handler works out the level from the
        // stored number. This reaches the second round without winning ten levels.
        engine::PlayerPrefs::SetInt("levelsCompleted", c.completed);
        (c.restart ? game::GameManager::OnLevelRestart : game::GameManager::OnLevelEnd).Raise();
        // Expected, not asserted, so a wrong level in one case does not keep the later ones from
        // running.
        EXPECT_TRUE(game.WaitForLevel(c.level)) << c.why << "; at " << ActiveSceneName();
        game.RunFor(0.6f);
    }
    EXPECT_TRUE(h.Log().Errors().empty());
}

TEST(LevelFlow, TheMainMenuComesWithEveryLevelSceneAndNotWithTheStore) {
    engine::testing::Harness h;
    GameSession game(h.GetRuntime());
    ASSERT_TRUE(game.WaitForLevel("Level_1"));
    ASSERT_TRUE(game.StartPlay());
    game.RunFor(0.6f);
    // A precondition: were the old menu still up, the last check would pass without a new one
    // having come.
    ASSERT_FALSE(HasScreen("MainScreen")) << "the tap put the menu away";

    game::SceneLoadController::OnSetActiveScene.Raise("Store");
    // The store gets the same second in which the level has to bring up its menu below, so the
    // menu's absence here is not a matter of looking too early.
    game.RunFor(1.0f);
    EXPECT_FALSE(HasScreen("MainScreen"));
    game::SceneLoadController::OnSetActiveScene.Raise("Level_1");
    EXPECT_TRUE(game.WaitForScreen("MainScreen", 1.0f));
}

TEST(LevelFlow, TheResultScreenComesFourSecondsAfterTheLastZap) {
    engine::testing::Harness h;
    GameSession game(h.GetRuntime(), {.levelsCompleted = 2, .tutorialStage = 3});
    ASSERT_TRUE(game.WaitForLevel("Level_3"));
    auto aliens = GameSession::LivingAliens();
    // Asserted because both aliens are used by index below.
    ASSERT_EQ(aliens.size(), 2u);
    aliens[0]->TakeDamage();
    // Longer than the wait after a win, so a countdown wrongly started by the first zap would show
    // its screen by now.
    game.RunFor(5.0f);
    EXPECT_FALSE(HasScreen("ResultScreen")) << "an alien is left";

    aliens[1]->TakeDamage();
    // Logged within the zap itself, before any time runs; the 0 at the end is the number of aliens
    // left.
    EXPECT_TRUE(h.Log().Contains("<color=green>## Level completed </color>0"));
    // Together with the next wait this allows the screen between 3.9 and 4.3 s after the zap.
    game.RunFor(3.9f);
    EXPECT_FALSE(HasScreen("ResultScreen"));
    EXPECT_TRUE(game.WaitForScreen("ResultScreen", 0.4f));
    EXPECT_TRUE(h.Log().Errors().empty());
}

TEST(LevelFlow, AHitHumanMakesTheAliensAimAndTheLoseScreenWaitsForItsShock) {
    engine::testing::Harness h;
    GameSession game(h.GetRuntime(), {.levelsCompleted = 2, .tutorialStage = 3});
    ASSERT_TRUE(game.WaitForLevel("Level_3"));
    const auto aliens = GameSession::LivingAliens();
    ASSERT_EQ(aliens.size(), 2u);

    GameSession::Humans().front()->TakeDamage();
    // No frame runs between the hit and this loop, so the state change must happen inside the
    // damage call.
    for (game::Alien* alien : aliens)
        EXPECT_TRUE(alien->GetComponent<engine::Animator>()->GetCurrentStateInfo(0).IsName("AimAtPlayer"))
            << alien->GetGameObject().Name() << " aims at once";
    // Brackets the shock: no screen at 1.9 s, and one by 2.3 s.
    game.RunFor(1.9f);
    EXPECT_FALSE(HasScreen("LoseScreen"));
    EXPECT_TRUE(game.WaitForScreen("LoseScreen", 0.4f));
    EXPECT_TRUE(h.Log().Errors().empty());
}

TEST(LevelFlow, AStartedStepOutlivesItsGameManagerWhichHearsNothingMore) {
    engine::testing::Harness h;
    GameSession game(h.GetRuntime(), {.levelsCompleted = 2, .tutorialStage = 3});
    ASSERT_TRUE(game.WaitForLevel("Level_3"));
    GameSession::Humans().front()->TakeDamage();
    // Part of the way into the shock, so the step to the lose screen has started and is still
    // waiting when its manager goes.
    game.RunFor(0.5f);

    auto* manager = leveltest::FindFirst<game::GameManager>();
    ASSERT_NE(manager, nullptr);
    engine::Destroy(manager->GetGameObject());
    EXPECT_TRUE(game.WaitForScreen("LoseScreen", 2.0f)) << "the lose screen still follows the shock";

    // Both events would move the game on if the destroyed manager still listened: one to the
    // result screen, the other to a level load.
    game::GameManager::OnLevelCompleted.Raise();
    game::GameManager::OnLevelRestart.Raise();
    game.RunFor(5.0f);
    EXPECT_FALSE(HasScreen("ResultScreen"));
    EXPECT_EQ(ActiveSceneName(), "Level_3");
    EXPECT_TRUE(h.Log().Errors().empty());
}

}  // namespace
