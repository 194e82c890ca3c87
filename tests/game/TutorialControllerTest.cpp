/*
 * Drives the tutorial controller through its static events and checks the stage it holds, the
 * stage it saves and the order of its announcements. The fixture writes completed and starts
 * events into one list, so their relative order can be compared too. Finishing a stage stores that
 * stage plus one under the tutorialStage key, and Initialize reads the key back. Once OnDestroy
 * has run, the trigger event no longer reaches the controller.
 */
#include "game/modules/TutorialController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/PlayerPrefs.h"
#include "support/Harness.h"

using engine::PlayerPrefs;
using game::TutorialController;
using Stage = TutorialController::TutorialStage;

namespace {

class TutorialControllerTest : public ::testing::Test {
protected:
    TutorialControllerTest() {
        _completed = TutorialController::OnTutorialCompleted.Add(
            [this](Stage s) { heard.push_back("completed " + std::to_string(static_cast<int>(s))); });
        _starts = TutorialController::OnTutorialStarts.Add(
            [this](Stage s) { heard.push_back("starts " + std::to_string(static_cast<int>(s))); });
    }
    // The handlers capture this fixture while the events are static, so they must be removed
    // before the fixture goes; a later raise would otherwise call into a dead object.
    ~TutorialControllerTest() override {
        tutorial.OnDestroy();
        TutorialController::OnTutorialCompleted.Remove(_completed);
        TutorialController::OnTutorialStarts.Remove(_starts);
    }

    engine::testing::Harness h;
    TutorialController tutorial;
    std::vector<std::string> heard;

private:
    engine::HandlerId _completed, _starts;
};

TEST_F(TutorialControllerTest, AnUnfinishedTutorialStartsOverAndAFinishedOneStaysFinished) {
    struct Case {
        int stored;
        int stage;
        bool completed;
    };
    // Stored values below 3 restart at 0, so a tutorial left at 2 is replayed from its first step.
    // 3 and above count as finished and are kept as they are, even 5.
    const Case cases[] = {{0, 0, false}, {1, 0, false}, {2, 0, false}, {-4, 0, false}, {3, 3, true}, {5, 5, true}};
    for (const auto& c : cases) {
        PlayerPrefs::SetInt("tutorialStage", c.stored);
        TutorialController fresh;
        fresh.Initialize();
        EXPECT_EQ(fresh.tutorialStage(), c.stage) << c.stored;
        EXPECT_EQ(fresh.isTutorialCompleted(), c.completed) << c.stored;
        EXPECT_EQ(fresh.IsTutorialCompleted(), c.completed) << c.stored;
        fresh.OnDestroy();
    }
    EXPECT_TRUE(heard.empty()) << "Initialize raises nothing";
}

TEST_F(TutorialControllerTest, EachTriggeredStageIsSavedAnnouncedAndLogged) {
    tutorial.Initialize();

    TutorialController::OnTriggerTutorialCompletion.Raise(Stage::FindTheAlien);
    EXPECT_EQ(PlayerPrefs::GetInt("tutorialStage"), 1);
    EXPECT_TRUE(h.Log().Contains("<color=green>OnTutorialStarts TakeBlaster</color>"));

    TutorialController::OnTriggerTutorialCompletion.Raise(Stage::TakeBlaster);
    EXPECT_TRUE(h.Log().Contains("<color=green>OnTutorialStarts ZapAlien</color>"));
    EXPECT_FALSE(tutorial.isTutorialCompleted());

    TutorialController::OnTriggerTutorialCompletion.Raise(Stage::ZapAlien);
    EXPECT_EQ(PlayerPrefs::GetInt("tutorialStage"), 3);
    EXPECT_TRUE(h.Log().Contains("<color=green>OnTutorialStarts 3</color>"));
    EXPECT_EQ(tutorial.tutorialStage(), 3);
    EXPECT_TRUE(tutorial.isTutorialCompleted());

    // Finishing stage n announces its completion first and then the start of n + 1. After the last
    // stage this still gives "starts 3", a number without a stage name, which is why the log line
    // shows the digit.
    const std::vector<std::string> expected{"completed 0", "starts 1", "completed 1",
                                            "starts 2",    "completed 2", "starts 3"};
    EXPECT_EQ(heard, expected);
}

TEST_F(TutorialControllerTest, ProgressFollowsTheFinishedStageNotTheCurrentOne) {
    tutorial.Initialize();
    tutorial.CompleteTutorialStage(Stage::ZapAlien);
    EXPECT_TRUE(tutorial.isTutorialCompleted());

    // Finishing an earlier stage again moves the saved progress back, but a finished tutorial stays finished.
    tutorial.CompleteTutorialStage(Stage::FindTheAlien);
    EXPECT_EQ(tutorial.tutorialStage(), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("tutorialStage"), 1);
    EXPECT_TRUE(tutorial.isTutorialCompleted());
    // The two queries part here: the flag remembers that the end was reached, while this one goes
    // by the stage, now 1.
    EXPECT_FALSE(tutorial.IsTutorialCompleted());
}

TEST_F(TutorialControllerTest, OnDestroyStopsHearingTheTrigger) {
    tutorial.Initialize();
    tutorial.OnDestroy();
    TutorialController::OnTriggerTutorialCompletion.Raise(Stage::FindTheAlien);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(PlayerPrefs::GetInt("tutorialStage"), 0);
}

}  // namespace
