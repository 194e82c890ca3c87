// The game's scene loader over the fixture scenes: what a persistent load announces, in which order, and how
// it recovers from a failed load.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Scene.h"
#include "fixtures/GameTestSupport.h"
#include "game/controllers/SceneLoadController.h"
#include "game/ui/LoadingScreen.h"
#include "support/Harness.h"

using engine::LogLevel;
using game::LoadingScreen;
using game::SceneLoadController;
using gametest::OpenScenes;
using Steps = std::vector<std::string>;

namespace {

// Collects the events of the controller, the loading overlay and the engine's scene manager in one
// list, so a test can check the order between these sources and not just within each.
class SceneLoadControllerTest : public ::testing::Test {
protected:
    // SetUp runs after the members are constructed, so the harness is already up when the asset
    // root is pointed at the fixture scenes.
    void SetUp() override { engine::AssetDatabase::SetRoot(gametest::FixtureRoot()); }

    // Runs until the task ends; false when 10 seconds ran out.
    template <class T>
    bool Finish(const engine::Task<T>& task) {
        // A load that failed also counts as finished. Its exception stays in the task until the
        // test calls Result().
        return h.RunUntil([&] { return task.IsDone(); });
    }
    SceneLoadController::Callback Callback() {
        return [this] { steps.push_back("callback"); };
    }

    engine::testing::Harness h;
    // Fetched after the harness above has been constructed; the subscriptions below attach to this
    // same manager.
    engine::SceneManager& scenes = engine::SceneManager::Current();
    SceneLoadController controller;
    // Declared before the subscriptions that append to it, so it is constructed earlier and
    // outlives them.
    Steps steps;

    gametest::Subscription<const std::string&> left{
        SceneLoadController::OnSceneUnloaded, [this](const std::string& s) { steps.push_back("left:" + s); }};
    gametest::Subscription<bool, LoadingScreen::StateNames> overlay{
        LoadingScreen::OnLoadingScreenToggled, [this](bool show, LoadingScreen::StateNames state) {
            steps.push_back(std::string(show ? "show:" : "hide:") + engine::EnumToString(state));
        }};
    gametest::Subscription<engine::Scene&> unloaded{
        scenes.OnSceneUnloaded, [this](engine::Scene& s) { steps.push_back("unloaded:" + s.Name()); }};
    gametest::Subscription<engine::Scene&, engine::LoadSceneMode> loaded{
        scenes.OnSceneLoaded, [this](engine::Scene& s, engine::LoadSceneMode mode) {
            steps.push_back((mode == engine::LoadSceneMode::Additive ? "added:" : "alone:") + s.Name());
        }};
    gametest::Subscription<engine::Scene*, engine::Scene&> activated{
        scenes.OnActiveSceneChanged,
        [this](engine::Scene*, engine::Scene& s) { steps.push_back("active:" + s.Name()); }};
    gametest::Subscription<const std::string&> entered{
        SceneLoadController::OnSetActiveScene,
        [this](const std::string& s) { steps.push_back("entered:" + s); }};
};

TEST_F(SceneLoadControllerTest, TheFirstPersistentLoadAnnouncesNoSceneLeftAndUnloadsNothing) {
    auto task = controller.LoadPersistentScene("Level_1", Callback());
    ASSERT_TRUE(Finish(task));
    task.Result();

    // No scene was loaded before, so the name after "left:" is empty and no "unloaded:" step
    // appears. The callback runs when the scene is in but not yet active; code in it must not
    // count on the new scene being the active one.
    EXPECT_EQ(steps, (Steps{"left:", "show:LoadingState", "added:Level_1", "callback", "active:Level_1",
                            "entered:Level_1"}));
    EXPECT_EQ(controller.currentPersistentScene(), "Level_1");
    // The harness's own scene stays open below the level, because persistent loads are additive.
    EXPECT_EQ(OpenScenes(), (Steps{"TestScene", "Level_1"}));
    EXPECT_EQ(scenes.GetActiveScene()->Name(), "Level_1");
}

TEST_F(SceneLoadControllerTest, ASecondPersistentLoadUnloadsTheFirstSceneBeforeLoadingTheNext) {
    ASSERT_TRUE(Finish(controller.LoadPersistentScene("Level_1")));
    // Drops the steps of the first load, so the list below describes the second one alone.
    steps.clear();

    auto task = controller.LoadPersistentScene("Level_2", Callback());
    ASSERT_TRUE(Finish(task));
    task.Result();

    // Unloading the active level hands the active role back to the scene below until the next one is in.
    EXPECT_EQ(steps, (Steps{"left:Level_1", "show:LoadingState", "unloaded:Level_1", "active:TestScene",
                            "added:Level_2", "callback", "active:Level_2", "entered:Level_2"}));
    EXPECT_EQ(OpenScenes(), (Steps{"TestScene", "Level_2"}));
    EXPECT_TRUE(h.Log().Errors().empty()) << gametest::ErrorText(h.Log());
}

// The failed load has already unloaded "Level_1"; the next load must not try to unload it again.
TEST_F(SceneLoadControllerTest, AFailedLoadKeepsTheOldNameAndTheNextLoadStillWorks) {
    ASSERT_TRUE(Finish(controller.LoadPersistentScene("Level_1")));
    steps.clear();

    auto failed = controller.LoadPersistentScene("Level_404", Callback());
    // True here means that the load ended, not that it succeeded; the exception comes out of
    // Result() on the next line.
    ASSERT_TRUE(Finish(failed));
    EXPECT_THROW(failed.Result(), framework::SceneLoadError);
    // The callback was passed in but does not run, since no scene came in.
    EXPECT_EQ(steps, (Steps{"left:Level_1", "show:LoadingState", "unloaded:Level_1", "active:TestScene"}));
    EXPECT_EQ(controller.currentPersistentScene(), "Level_1");
    // The flag has to be cleared on failure as well. If it stayed set, the next load would be
    // ignored like the overlapping one in the test below.
    EXPECT_FALSE(controller.IsLoadingPersistentScene());
    steps.clear();

    auto recovered = controller.LoadPersistentScene(framework::MainScenesEnum::Store);
    ASSERT_TRUE(Finish(recovered));
    recovered.Result();
    // "left:Level_1" is announced a second time because the old name was kept, but there is no
    // second "unloaded:Level_1": that scene is no longer open.
    EXPECT_EQ(steps,
              (Steps{"left:Level_1", "show:LoadingState", "added:Store", "active:Store", "entered:Store"}));
    EXPECT_EQ(controller.currentPersistentScene(), "Store");
    EXPECT_EQ(OpenScenes(), (Steps{"TestScene", "Store"}));
}

TEST_F(SceneLoadControllerTest, APersistentLoadAskedForWhileOneRunsIsIgnored) {
    auto first = controller.LoadPersistentScene("Level_1");
    // Asked for without a frame in between, so the first load is certain to be still running.
    auto second = controller.LoadPersistentScene("Level_2", Callback());
    // The refused load is a completed task that returns false. It does not throw, so a caller that
    // skips the result would miss the refusal.
    ASSERT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_FALSE(second.Result()) << "the caller hears that it was ignored";
    EXPECT_TRUE(h.Log().Contains(LogLevel::Warning, "Ignored the load of Level_2"));

    ASSERT_TRUE(Finish(first));
    EXPECT_TRUE(first.Result());
    // Thirty more frames give a load that was merely postponed the time to show itself. Neither
    // "added:Level_2" nor "callback" may turn up in the steps.
    h.Step(30);
    EXPECT_EQ(steps,
              (Steps{"left:", "show:LoadingState", "added:Level_1", "active:Level_1", "entered:Level_1"}));
    EXPECT_EQ(OpenScenes(), (Steps{"TestScene", "Level_1"}));

    // Once it has ended, the next one goes through.
    ASSERT_TRUE(Finish(controller.LoadPersistentScene("Level_2")));
    EXPECT_EQ(controller.currentPersistentScene(), "Level_2");
}

TEST_F(SceneLoadControllerTest, TheBackgroundSceneLoadsAloneWithoutTheOverlay) {
    auto task = controller.LoadBackgroundScene();
    ASSERT_TRUE(Finish(task));
    task.Result();

    // This load replaces what is open instead of adding to it, so the old scene goes first. The
    // new scene is made active before its load is announced, the reverse of a persistent load.
    EXPECT_EQ(steps, (Steps{"unloaded:TestScene", "active:BackgroundScene", "alone:BackgroundScene"}));
    EXPECT_EQ(OpenScenes(), (Steps{"BackgroundScene"}));
    // A background scene does not count as the persistent one, so a later persistent load would
    // have no scene name to announce as left.
    EXPECT_EQ(controller.currentPersistentScene(), "");
}

}  // namespace
