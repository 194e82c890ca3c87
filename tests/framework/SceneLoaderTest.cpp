/*
 * Runs SceneLoader's static load and unload calls in a harness runtime and checks their tasks,
 * progress reports, callbacks and log lines. A test starts a task, Finish steps the runtime until
 * the task is done, and Result then throws the failure that a finished task may hold. Record and
 * CountLoaded build callbacks that write into the fixture, so progress, reportedAt and loaded show
 * what happened and in which order. The overload without a load mode is different: its task is
 * complete at once, so its test waits for the callback or reads the log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FrameworkTestSupport.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Scene.h"
#include "framework/level_module/SceneLoader.h"
#include "support/Harness.h"

using namespace engine;
using framework::SceneLoader;

namespace {

class SceneLoaderTest : public ::testing::Test {
protected:
    // The harness member already exists when SetUp runs, so the root changes on a live runtime,
    // before the test body asks for a scene.
    void SetUp() override { AssetDatabase::SetRoot(frameworktest::FixtureRoot()); }

    // Steps at `dt` until the task is done; false when 5 seconds ran out.
    bool Finish(const Task<void>& task, float dt = engine::testing::Harness::kFrame) {
        // The limit turns a load that never ends into a false result, which the callers'
        // ASSERT_TRUE reports instead of hanging.
        return h.RunUntil([&] { return task.IsDone(); }, 5.0f, dt);
    }
    double Now() { return h.GetRuntime().GetTime().realtimeSinceStartup; }

    engine::testing::Harness h;
    std::vector<float> progress;
    std::vector<double> reportedAt;
    int loaded = 0;

    // Both vectors grow together, so progress[i] and reportedAt[i] describe the same report. A
    // test that uses this callback for several loads must set loaded back to 0 in between.
    SceneLoader::ProgressReport Record() {
        return [this](float p) {
            EXPECT_EQ(loaded, 0) << "progress after the completion callback";
            progress.push_back(p);
            reportedAt.push_back(Now());
        };
    }
    SceneLoader::Callback CountLoaded() {
        return [this] { ++loaded; };
    }
};

// At 20 frames a second the engine's load spans several polls: each poll reports, 100 ms apart, then 1.
TEST_F(SceneLoaderTest, ALoadReportsProgressEveryPollThenOneThenCallsBack) {
    Task<void> task = SceneLoader::LoadAsync("Level_1", LoadSceneMode::Additive, Record(), CountLoaded());
    ASSERT_TRUE(Finish(task, 0.05f));
    task.Result();

    ASSERT_GE(progress.size(), 3u);
    EXPECT_EQ(progress.front(), 0.0f);  // the first check comes right after the request
    EXPECT_EQ(progress.back(), 1.0f);
    for (std::size_t i = 1; i < progress.size(); ++i) {
        EXPECT_GE(progress[i], progress[i - 1]);
        // Two steps of 0.05 s make one 0.1 s poll; the small tolerance absorbs floating-point
        // rounding in the clock.
        EXPECT_GE(reportedAt[i] - reportedAt[i - 1], 0.1 - 1e-6) << "poll " << i;
        if (i + 1 < progress.size()) {
            EXPECT_LT(progress[i], 1.0f);
        }
    }
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(SceneLoader::IsSceneLoaded("Level_1"));
    EXPECT_EQ(h.GetRuntime().ActiveScene()->Name(), "TestScene");  // the caller sets the active scene
}

// Loading an open scene unloads it first (awaited); the caller sees only the load's progress.
TEST_F(SceneLoaderTest, ReloadingAnOpenSceneUnloadsItFirst) {
    ASSERT_TRUE(Finish(SceneLoader::LoadAsync("Level_1", LoadSceneMode::Additive, nullptr, nullptr)));
    // The Ref tests false once the scene is destroyed, so it can tell the old scene from a new one
    // of the same name.
    Ref<Scene> previous(h.GetRuntime().FindScene("Level_1"));
    ASSERT_TRUE(previous);

    bool oldSceneGoneAtFirstReport = false;
    Task<void> reload = SceneLoader::LoadAsync(
        "Level_1", LoadSceneMode::Additive,
        [&](float p) {
            // Sampled only while progress is still empty, that is at the first report; later the
            // new scene may be open under the same name.
            if (progress.empty()) oldSceneGoneAtFirstReport = !previous && !SceneLoader::IsSceneLoaded("Level_1");
            progress.push_back(p);
        },
        CountLoaded());
    ASSERT_TRUE(Finish(reload));
    reload.Result();

    EXPECT_TRUE(oldSceneGoneAtFirstReport);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.front(), 0.0f);
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(std::count(progress.begin(), progress.end(), 1.0f), 1);
    EXPECT_EQ(loaded, 1);
    int open = 0;
    for (const auto& scene : h.GetRuntime().Scenes()) open += scene->Name() == "Level_1";
    EXPECT_EQ(open, 1);
}

// Failures end the task with an error naming the scene; neither progress 1 nor the callback follows.
TEST_F(SceneLoaderTest, FailuresEndTheTaskWithAnErrorNamingTheScene) {
    struct Case {
        const char* scene;
        bool unload;
    };
    for (const Case& c : {Case{"Ghost", false}, Case{"Broken", false}, Case{"Store", true}}) {
        SCOPED_TRACE(c.scene);
        // The fixture outlives the loop round, so leftovers from one case would count against the
        // next.
        progress.clear();
        loaded = 0;
        Task<void> task = c.unload ? SceneLoader::UnloadAsync(c.scene, CountLoaded())
                                   : SceneLoader::LoadAsync(c.scene, LoadSceneMode::Additive, Record(), CountLoaded());
        ASSERT_TRUE(Finish(task));
        // A finished task may have failed, and only Result shows it: it must throw here, so
        // reaching the next statement is itself a failure.
        try {
            task.Result();
            ADD_FAILURE() << "the task should have failed";
        } catch (const framework::SceneLoadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.scene), std::string::npos) << e.what();
        }
        EXPECT_EQ(std::count(progress.begin(), progress.end(), 1.0f), 0);
        EXPECT_EQ(loaded, 0);
    }
}

TEST_F(SceneLoaderTest, TheFireAndForgetLoadIsAdditiveAndLogsItsFailure) {
    Task<void> started = SceneLoader::LoadAsync("Store", Record(), CountLoaded());
    EXPECT_TRUE(started.IsCompletedSuccessfully());  // at once, before the scene is in
    EXPECT_EQ(loaded, 0);
    // The returned task is already complete and says nothing about the load, so the wait is on the
    // callback's counter.
    h.RunUntil([&] { return loaded == 1; }, 5.0f);
    EXPECT_TRUE(SceneLoader::IsSceneLoaded("Store"));
    EXPECT_TRUE(SceneLoader::IsSceneLoaded("TestScene"));

    EXPECT_TRUE(SceneLoader::LoadAsync("Ghost", nullptr, nullptr).IsCompletedSuccessfully());
    EXPECT_TRUE(frameworktest::HasLine(h.Log(), LogLevel::Exception, "Cannot load scene 'Ghost': it is not in the build"))
        << frameworktest::ErrorText(h.Log());
}

TEST_F(SceneLoaderTest, UnloadingCallsBackOnceTheSceneIsGone) {
    ASSERT_TRUE(Finish(SceneLoader::LoadAsync("Level_1", LoadSceneMode::Additive, nullptr, nullptr)));
    // Starts false, so the final check also fails when the callback never runs.
    bool goneAtCallback = false;
    Task<void> unload = SceneLoader::UnloadAsync("Level_1", [&] { goneAtCallback = !SceneLoader::IsSceneLoaded("Level_1"); });
    ASSERT_TRUE(Finish(unload));
    unload.Result();
    EXPECT_TRUE(goneAtCallback);
}

TEST_F(SceneLoaderTest, IsSceneLoadedComparesNamesExactly) {
    EXPECT_TRUE(SceneLoader::IsSceneLoaded("TestScene"));
    EXPECT_FALSE(SceneLoader::IsSceneLoaded("testscene"));
    EXPECT_FALSE(SceneLoader::IsSceneLoaded("Test"));
}

}  // namespace
