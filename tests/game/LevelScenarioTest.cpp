// The level's script: stages run in order, each moved on by its own command — at once, after a delay, on the
// scan, or on a running total of zapped aliens — and a destroyed scenario hears nothing more.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/animation/PlayableDirector.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Template.h"
#include "game/controllers/LevelManager.h"
#include "game/controllers/TimelineController.h"
#include "game/player/PlayerManager.h"
#include "game/player/Scanner.h"
#include "game/scenario/LevelScenario.h"
#include "support/Harness.h"

namespace {

using Stage = std::vector<std::string>;  // commands with an optional argument: "Continue", "AddDelay 2"

// Who a stage command is for.
struct CommandTarget {
    // The "id" of an object in the template that Level writes, used as an action's target.
    const char* id;
    // The component's type name as the template spells it.
    const char* component;
};
// A command not named here goes to the scenario, so one that belongs to another component needs
// its own line.
CommandTarget TargetOf(const std::string& command) {
    if (command == "OpenDoor") return {"door", "game::DoorTrigger"};  // it has no animator, so this throws
    if (command == "ContinueTimeline" || command == "StopTimeline")
        return {"timeline", "game::TimelineController"};
    return {"scenario", "game::LevelScenario"};
}

// A level made of one scenario whose stage i first switches on the object "Stage<i>", so a test sees which
// stages began, then runs the stage's commands; and a timeline, played by the tap to start, whose markers
// at the given times call the scenario's Continue.
class Level {
public:
    // Writes a timeline asset and a template into the harness's data folder, points the asset
    // database there and instantiates the template. No frame is run: the caller steps the harness
    // when stage 0 should begin. With no times given, the timeline has no markers and does not
    // move the scenario.
    Level(engine::testing::Harness& h, const std::vector<Stage>& stages,
          const std::vector<double>& continueAt = {}) {
        nlohmann::json list = nlohmann::json::array();
        nlohmann::json children = nlohmann::json::array();
        for (std::size_t i = 0; i < stages.size(); ++i) {
            const std::string marker = "Stage" + std::to_string(i);
            nlohmann::json actions = nlohmann::json::array();
            // Put ahead of the stage's own commands, so the marker is on even if one of them
            // throws or moves on to the next stage. It has no component, since it acts on the
            // object itself.
            actions.push_back({{"target", marker}, {"command", "SetActive"}, {"arg", true}});
            for (const auto& command : stages[i]) {
                std::istringstream words(command);
                std::string name, arg;
                // "AddDelay 2" splits into "AddDelay" and "2"; "Continue" leaves the argument
                // empty.
                words >> name >> arg;
                const CommandTarget target = TargetOf(name);
                nlohmann::json action = {
                    {"target", target.id}, {"component", target.component}, {"command", name}};
                // Parsing turns the text "2" into the number 2. A command without an argument gets
                // no "arg" entry at all.
                if (!arg.empty()) action["arg"] = nlohmann::json::parse(arg);
                actions.push_back(action);
            }
            list.push_back(actions);
            // The id is what the SetActive action refers to, and the name is what Begun looks up.
            // It starts inactive, so being active means its stage has run.
            children.push_back({{"id", marker}, {"name", marker}, {"active", false}});
        }

        nlohmann::json markers = nlohmann::json::array();
        nlohmann::json bindings = nlohmann::json::array();
        for (double t : continueAt) {
            const std::string name = "Continue@" + std::to_string(t);
            markers.push_back({{"time", t}, {"name", name}});
            bindings.push_back({{"marker", name},
                                {"actions",
                                 {{{"target", "scenario"},
                                   {"component", "game::LevelScenario"},
                                   {"command", "Continue"}}}}});
        }
        const auto root = h.DataFolder() / "assets";
        std::filesystem::create_directories(root / "templates");
        std::filesystem::create_directories(root / "resources");
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before anything loads it.
        std::ofstream(root / "resources/Timeline.json") << nlohmann::json{{"type", "engine::TimelineAsset"},
                                                                          {"guid", "timeline"},
                                                                          {"_duration", 30},
                                                                          {"_markers", markers}};

        children.push_back(
            {{"id", "door"}, {"name", "Door"}, {"components", {{{"type", "game::DoorTrigger"}}}}});
        children.push_back(
            {{"id", "timeline"},
             {"name", "Timeline"},
             {"components",
              {{{"type", "engine::PlayableDirector"},
                {"_playableAsset", {{"asset", "resources/Timeline"}}},
                {"_playOnAwake", false},
                {"_bindings", bindings}},
               {{"type", "game::TimelineController"},
                {"_timeline", {{"ref", "timeline"}, {"component", "engine::PlayableDirector"}}}}}}});
        children.push_back({{"id", "scenario"},
                            {"name", "Scenario"},
                            {"components", {{{"type", "game::LevelScenario"}, {"_scenarioActions", list}}}}});
        std::ofstream(root / "templates/Scenario.json")
            << nlohmann::json{{"root", {{"name", "Level"}, {"children", children}}}};
        // Has to come before the load below, which looks up its path under this folder.
        engine::AssetDatabase::SetRoot(root);

        _root = &engine::Instantiate(
            *engine::AssetDatabase::Current().Load<engine::Template>("templates/Scenario"));
        // These point into the instantiated level and must not be used once it is unloaded.
        scenario = Find("Scenario").GetComponent<game::LevelScenario>();
        timeline = Find("Timeline").GetComponent<game::TimelineController>();
        director = Find("Timeline").GetComponent<engine::PlayableDirector>();
    }

    // The stages that have begun, as "0 1 2".
    std::string Begun() const {
        // Markers are numbered without gaps, so the first number not found ends the walk. An
        // inactive one is skipped and does not end it, so a stage that was passed over would show
        // as a missing number.
        std::string out;
        for (int i = 0;; ++i) {
            auto* marker = _root->GetTransform().Find("Stage" + std::to_string(i));
            if (!marker) return out;
            if (marker->GetGameObject().ActiveSelf()) out += (out.empty() ? "" : " ") + std::to_string(i);
        }
    }

    // The destruction takes effect with the harness's next step, so callers run one before they
    // count handlers or go on.
    void Unload() { engine::Destroy(*_root); }

    game::LevelScenario* scenario = nullptr;
    game::TimelineController* timeline = nullptr;
    engine::PlayableDirector* director = nullptr;

private:
    engine::GameObject& Find(const std::string& path) const {
        // For children written by the constructor: the lookup's result is used without a check.
        return _root->GetTransform().Find(path)->GetGameObject();
    }

    engine::GameObject* _root = nullptr;
};

void Zap(int times = 1) {
    // The number raised is the same each time, so a scenario that moves on must be counting the
    // raises and not reading the value.
    for (int i = 0; i < times; ++i) game::LevelManager::OnAlienZapped.Raise(5);
}

TEST(LevelScenario, StageZeroRunsOnTheFirstFrameAndContinueAndDelaysMoveOn) {
    engine::testing::Harness h;
    Level level(h, {{"Continue"}, {"AddDelay 2"}, {}});
    auto& scenario = *level.scenario;
    EXPECT_EQ(level.Begun(), "") << "nothing runs before the scene's first frame";
    h.Step();
    // Stage 0 continues at once, so stage 1 begins in the same frame and then holds on its delay.
    EXPECT_EQ(level.Begun(), "0 1");
    EXPECT_EQ(scenario.scenarioStage(), 1);
    h.RunFor(1.9f);
    EXPECT_EQ(level.Begun(), "0 1");
    h.RunFor(0.2f);
    EXPECT_EQ(level.Begun(), "0 1 2");
    EXPECT_EQ(scenario.scenarioStage(), 2);
    EXPECT_TRUE(h.Log().Errors().empty());
}

// Here not even stage 0 exists, which counts as an error, while running past the end of a script
// that has stages does not.
TEST(LevelScenario, AnEmptyScriptLogsOutOfBoundsOnTheFirstFrame) {
    engine::testing::Harness h;
    Level level(h, {});
    h.Step();
    ASSERT_EQ(h.Log().Errors().size(), 1u);
    EXPECT_TRUE(h.Log().Contains(engine::LogLevel::Error, "<color=red>Scenario stage out of bounds</color>"));
}

TEST(LevelScenario, CompletingPastTheLastStageOnlyCountsOn) {
    engine::testing::Harness h;
    // The first Continue leads to stage 1, whose three raise the number to 2, 3 and 4. Stages 2 to
    // 4 do not exist, so nothing runs for them, yet the number goes on.
    Level level(h, {{"Continue"}, {"Continue", "Continue", "Continue"}});
    auto& scenario = *level.scenario;
    h.Step();
    EXPECT_EQ(level.Begun(), "0 1");
    EXPECT_EQ(scenario.scenarioStage(), 4);
    EXPECT_TRUE(h.Log().Errors().empty());
}

// The total belongs to the scenario and is not reset between waits, and a wait ends on a zap that
// brings the total to its threshold or finds it already beyond.
TEST(LevelScenario, CatchWaitsCountRunningTotals) {
    struct Case {
        const char* what;
        std::vector<Stage> stages;
        std::vector<std::string> afterEachZap;  // the stages begun after zap 1, 2, ...
    };
    // In the second case both waits are subscribed when the zaps start. Zap 1 brings the total to
    // 2. Zap 2 counts to 3 and then 4, which meets the threshold of 4 and ends one wait. Zap 3
    // makes it 5 and ends the other.
    const Case cases[] = {
        {"a wait for 1, then one for 3 that ends at the third zap overall",
         {{"WaitForCatch 1"}, {"WaitForCatch 3"}, {}},
         {"0 1", "0 1", "0 1 2"}},
        {"a second wait made while the first still waits: each zap counts twice, against the second "
         "threshold",
         {{"WaitForCatch 2", "Continue"}, {"WaitForCatch 4"}, {}, {}},
         {"0 1", "0 1 2", "0 1 2 3"}},
        {"a threshold already reached by the total ends at the next zap",
         {{"WaitForCatch 2"}, {"WaitForCatch 1"}, {}},
         {"0", "0 1", "0 1 2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::testing::Harness h;
        Level level(h, c.stages);
        h.Step();
        for (std::size_t zap = 0; zap < c.afterEachZap.size(); ++zap) {
            Zap();
            EXPECT_EQ(level.Begun(), c.afterEachZap[zap]) << "after zap " << zap + 1;
        }
        // Takes the scenario's handlers off the static zap event before the next case raises it.
        level.Unload();
        h.Step();
    }
}

TEST(LevelScenario, ZapsWhileNoCatchWaitIsSubscribedAreNotCounted) {
    engine::testing::Harness h;
    Level level(h, {{"AddDelay 1"}, {"WaitForCatch 1"}, {}});
    h.Step();
    // These fall while stage 0 waits for its delay and no handler is subscribed. Stage 1
    // subscribes a second later and still needs a zap of its own.
    Zap(3);
    h.RunFor(1.1f);
    EXPECT_EQ(level.Begun(), "0 1");
    Zap();
    EXPECT_EQ(level.Begun(), "0 1 2");
}

// Each wait adds its own handler and both are in place when the scan ends, so the one raise moves
// from stage 1 to 2 and then to 3.
TEST(LevelScenario, TwoScanWaitsMadeBeforeTheScanCompleteTwoStagesOnIt) {
    engine::testing::Harness h;
    Level level(h, {{"WaitForScan", "Continue"}, {"WaitForScan"}, {}, {}});
    h.Step();
    EXPECT_EQ(level.Begun(), "0 1");
    game::Scanner::OnScanFinished.Raise();
    EXPECT_EQ(level.Begun(), "0 1 2 3");
}

// A wait listens for the event from then on and does not ask whether it has already happened, so
// the script stays at stage 1.
TEST(LevelScenario, AScanWaitMadeAfterTheScanNeverCompletes) {
    engine::testing::Harness h;
    Level level(h, {{"AddDelay 1"}, {"WaitForScan"}, {}});
    h.Step();
    game::Scanner::OnScanFinished.Raise();  // the level's one scan, before anyone waits for it
    h.RunFor(5.0f);
    EXPECT_EQ(level.Begun(), "0 1");
}

// Stage 0 continues with its waits still open and stage 1 adds the same two again, which makes two
// handlers on each event and a delay still running when the level goes.
TEST(LevelScenario, ADestroyedScenarioTakesEveryHandlerItAddedAndHearsNothing) {
    engine::testing::Harness h;
    Level level(
        h,
        {{"WaitForScan", "WaitForCatch 9", "Continue"}, {"WaitForScan", "WaitForCatch 9", "AddDelay 1"}, {}});
    auto& scenario = *level.scenario;
    h.Step();
    EXPECT_EQ(game::Scanner::OnScanFinished.HandlerCount(), 2u);
    EXPECT_EQ(game::LevelManager::OnAlienZapped.HandlerCount(), 2u);
    EXPECT_EQ(scenario.scenarioStage(), 1);

    level.Unload();
    h.Step();
    EXPECT_EQ(game::Scanner::OnScanFinished.HandlerCount(), 0u);
    EXPECT_EQ(game::LevelManager::OnAlienZapped.HandlerCount(), 0u);
    game::Scanner::OnScanFinished.Raise();
    // Well past the threshold of 9, so a wait that was still subscribed would react.
    Zap(20);
    h.RunFor(2.0f);  // the delay died with its scenario
    EXPECT_TRUE(h.Log().Errors().empty());
}

TEST(LevelScenario, AFailingActionEndsItsStageButNotTheZapThatGotThere) {
    engine::testing::Harness h;
    Level level(h, {{"WaitForCatch 1"}, {"OpenDoor", "Continue"}, {}});
    h.Step();
    int heardAfter = 0;
    // Added after the scenario has subscribed, so it is called behind the scenario's handler and
    // hears the zap just if the failure in stage 1 does not break off the raise.
    auto later = game::LevelManager::OnAlienZapped.Add([&](int) { ++heardAfter; });
    EXPECT_NO_THROW(Zap());
    // The handler holds a reference to a local variable, so it has to go before the test ends.
    game::LevelManager::OnAlienZapped.Remove(later);
    EXPECT_EQ(heardAfter, 1) << "the raise went on to the later handler";
    EXPECT_EQ(level.Begun(), "0 1");
    EXPECT_EQ(level.scenario->scenarioStage(), 1) << "the stage's actions after the failing one did not run";
    EXPECT_EQ(h.Log().Errors().size(), 1u);
}

TEST(LevelScenario, TheTapPlaysTheTimelineWhoseMarkersMoveTheScenarioOn) {
    engine::testing::Harness h;
    // Counted from the tap, the marker at 1 s starts stage 1, which stops the timeline and waits 2
    // s. Stage 2 plays it on at about 3 s, so the marker at 2 s on the timeline is reached at
    // about 4 s and starts stage 3.
    Level level(h, {{}, {"StopTimeline", "AddDelay 2"}, {"ContinueTimeline"}, {}, {}}, {1.0, 2.0, 3.0});
    h.RunFor(3.0f);
    EXPECT_EQ(level.Begun(), "0") << "stage 0 waits for the timeline, which waits for the tap";

    game::TimelineController::OnGameStart.Raise();
    h.RunFor(1.05f);
    EXPECT_EQ(level.Begun(), "0 1");
    // 2.95 s after the tap: the delay has not run out, and the marker at 2 s would have been
    // passed had the timeline not stopped.
    h.RunFor(1.9f);
    EXPECT_EQ(level.Begun(), "0 1") << "the scenario stopped the timeline at its first marker";
    // The tolerance leaves room for the frame in which the marker was reached, as time moves in
    // whole frames.
    EXPECT_NEAR(level.director->GetTime(), 1.0, 0.02);
    h.RunFor(0.1f);
    EXPECT_EQ(level.Begun(), "0 1 2");
    h.RunFor(1.0f);
    EXPECT_EQ(level.Begun(), "0 1 2 3") << "played on from where it stopped";

    // Control given or taken pauses the timeline, whatever the mode; the scenario plays it on.
    game::PlayerManager::OnControlToggle.Raise(false);
    h.RunFor(5.0f);
    EXPECT_EQ(level.Begun(), "0 1 2 3");
    level.timeline->ContinueTimeline();
    // The timeline was paused at about 2.05 s, so one more second takes it past the last marker,
    // at 3 s.
    h.RunFor(1.0f);
    EXPECT_EQ(level.Begun(), "0 1 2 3 4");
    EXPECT_TRUE(h.Log().Errors().empty());
}

// The controller is added without a director assigned, so both events reach it with nothing to
// play or pause.
TEST(LevelScenario, ALevelWithoutATimelineTakesTheTapAndControlChangesQuietly) {
    engine::testing::Harness h;
    h.Create("Timeline").AddComponent<game::TimelineController>();
    EXPECT_NO_THROW(game::TimelineController::OnGameStart.Raise());
    EXPECT_NO_THROW(game::PlayerManager::OnControlToggle.Raise(true));
    EXPECT_TRUE(h.Log().Errors().empty());
}

}  // namespace
