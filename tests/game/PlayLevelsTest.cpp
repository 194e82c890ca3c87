// The shipped game, end to end and headless, played by pointer input: from an empty data folder it boots to
// "Level_1", the tap starts it, the player scans, takes the blaster and zaps every alien, and the result
// screen leads to the next level; zapping a human loses, and a retry plays the same level again. A bot
// wins every shipped level in one run, so each is proven winnable.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "fixtures/levels/GameSession.h"
#include "game/data/GameSettings.h"
#include "game/handlers/SaveManager.h"
#include "game/modules/TutorialController.h"
#include "game/scenario/LevelScenario.h"
#include "support/Harness.h"

namespace {

using leveltest::ActiveSceneName;
using leveltest::GameSession;
using leveltest::HasScreen;

// One error per line, for the message of a failed assertion. An empty log gives an empty string.
std::string Errors(const engine::Logger& log) {
    std::string out;
    for (const auto& e : log.Errors()) out += e.text + "\n";
    return out;
}

// Follows a new player through every stage in order: boot, start tap, scan, blaster, aliens,
// result screen, next level. Steps that the later ones rest on are asserted, so the test stops
// there instead of reporting errors that merely follow.
TEST(PlayLevels, FromAnEmptyDataFolderTheFirstLevelIsWonByPointerInputAndLeadsToTheNext) {
    engine::testing::Harness h;
    GameSession game(h.GetRuntime());
    ASSERT_TRUE(game.WaitForLevel("Level_1")) << "at " << ActiveSceneName() << "\n" << Errors(h.Log());

    EXPECT_TRUE(game.StartPlay()) << "the main menu's start button takes the tap";
    ASSERT_TRUE(game.WaitForControl());
    int scans = 0;
    // Listens only while the crowd is looked at and is removed straight after, so the count
    // belongs to this one scan.
    auto scanned = game::Scanner::OnScanFinished.Add([&] { ++scans; });
    EXPECT_TRUE(game.LookAt(GameSession::Crowd()).empty());
    game::Scanner::OnScanFinished.Remove(scanned);
    EXPECT_EQ(scans, 1) << "the level's one scan";

    ASSERT_TRUE(game.TakeBlaster());
    ASSERT_TRUE(game.ZapEveryAlien());
    EXPECT_FALSE(HasScreen("ResultScreen")) << "the win waits 4 seconds";
    // Half a second more than the delay, so the screen must come soon after the 4 seconds are
    // over.
    ASSERT_TRUE(game.WaitForScreen("ResultScreen", 4.5f));
    EXPECT_EQ(game::SaveManager::Instance().GetTutorialStage(), game::TutorialController::kStageCount)
        << "the first level taught the whole tutorial";

    EXPECT_TRUE(game.EndLevel()) << "the result screen's no-thanks takes the tap";
    EXPECT_TRUE(game.WaitForLevel("Level_2"));
    EXPECT_FALSE(HasScreen("ResultScreen")) << "the result screen went with its level";
    h.RunFor(1.0f);  // the menu asked for first fades out
    EXPECT_EQ(leveltest::FindScreens("MainScreen").size(), 1u) << "asked for twice, one menu stays";
    EXPECT_TRUE(h.Log().Errors().empty()) << Errors(h.Log());
}

// Starts with one level saved and the tutorial finished, so the game boots straight into the
// second level without tutorial steps.
TEST(PlayLevels, ZappingAHumanLosesTheLevelAndARetryPlaysItAgain) {
    engine::testing::Harness h;
    GameSession game(h.GetRuntime(),
                     {.levelsCompleted = 1, .tutorialStage = game::TutorialController::kStageCount});
    ASSERT_TRUE(game.WaitForLevel("Level_2"));
    EXPECT_TRUE(game.StartPlay());
    ASSERT_TRUE(game.WaitForControl());
    ASSERT_TRUE(game.TakeBlaster());

    // Taken before the shot for two uses: these same aliens must react to it, and their number is
    // what the retried level must have again. Only the number is used after the retry, since the
    // pointers belong to the old copy of the level.
    const auto aliens = GameSession::LivingAliens();
    ASSERT_FALSE(aliens.empty());
    bool hit = false;
    // Stops at the first human that a shot reaches; the flag stays false if none could be hit.
    for (game::Human* human : GameSession::Humans())
        if ((hit = game.Zap(*human))) break;
    ASSERT_TRUE(hit) << "no human in a clear shot";
    // The reaction must be there as soon as Zap returns, in every living alien and on the
    // animator's first layer.
    for (game::Alien* alien : aliens) {
        const auto* animator = alien->GetComponent<engine::Animator>();
        EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("AimAtPlayer")) << alien->GetGameObject().Name();
    }
    EXPECT_FALSE(HasScreen("LoseScreen"));
    h.RunFor(1.0f);  // 1.7 s after the shot
    EXPECT_FALSE(HasScreen("LoseScreen")) << "the lose screen waits for the human's shock";
    // With the 1.7 s already passed, the screen has until about 2.7 s after the shot to appear.
    ASSERT_TRUE(game.WaitForScreen("LoseScreen", 1.0f));

    EXPECT_TRUE(game.Retry()) << "the lose screen's retry takes the tap";
    EXPECT_TRUE(game.WaitForLevel("Level_2"));
    EXPECT_EQ(GameSession::LivingAliens().size(), aliens.size()) << "a fresh copy of the level";
    EXPECT_FALSE(HasScreen("LoseScreen"));
    EXPECT_TRUE(h.Log().Errors().empty()) << Errors(h.Log());
}

// One harness serves all levels, so each is entered through the result screen of the one before
// and with the progress saved so far, as in real play. The first level that cannot be won ends the
// test with its name.
TEST(PlayLevels, ABotWinsEveryShippedLevelInOneRun) {
    engine::testing::Harness h;
    GameSession game(h.GetRuntime());
    const auto* settings = engine::Resources::Load<game::GameSettings>("Settings/GameSettings");
    ASSERT_NE(settings, nullptr);
    // Keeps the loop below from passing with few or no levels if the settings load with a wrong
    // count.
    ASSERT_GE(settings->levelsCount(), 10);
    int losses = 0;
    auto lost = game::GameManager::OnLevelFailed.Add([&](int) { ++losses; });
    for (int level = 1; level <= settings->levelsCount(); ++level) {
        const std::string name = "Level_" + std::to_string(level);
        ASSERT_TRUE(game.WaitForLevel(name)) << "at " << ActiveSceneName() << "\n" << Errors(h.Log());
        // An empty string means the level was won; otherwise the text says what went wrong and is
        // printed by the assertion.
        const std::string failure = game.Win();
        ASSERT_EQ(failure, "") << name;
        // Looked up in each pass, because the scenario belongs to the level and goes with it.
        // Stages count from 0, so a script of 6 stages must stand at 5.
        const auto* scenario = leveltest::FindFirst<game::LevelScenario>();
        EXPECT_EQ(scenario->scenarioStage(), scenario->StageCount() - 1)
            << name << " ran its script to the last stage";
        ASSERT_TRUE(game.EndLevel()) << name << ": the result screen's no-thanks takes the tap";
    }
    // Removed while the counter it captures still exists.
    game::GameManager::OnLevelFailed.Remove(lost);
    EXPECT_EQ(losses, 0) << "the bot never hit a human";
    EXPECT_TRUE(game.WaitForLevel("Level_1")) << "every level done: the rotation starts over";
    EXPECT_TRUE(h.Log().Errors().empty()) << Errors(h.Log());
}

}  // namespace
