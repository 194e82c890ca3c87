// The start object's level choice and its start sequence, over the fixture's first scenes (30 levels) and
// lists (the state machine, its runner and the game's loading modules).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/di/ProjectContext.h"
#include "engine/io/PlayerPrefs.h"
#include "fixtures/GameTestSupport.h"
#include "framework/infrastructure/BootInstaller.h"
#include "game/GameBootstrap.h"
#include "game/controllers/SceneLoadController.h"
#include "support/Harness.h"

using engine::LogLevel;
using game::GameBootstrap;
using Names = std::vector<std::string>;

namespace {

TEST(BootLevelNumber, RotatesThroughTheLevelsFromTheCountOfLevelsCompleted) {
    struct Case {
        int levelsCompleted, levelsCount, level;
    };
    // A negative count of levels completed reads as 0; with no level count nothing rotates.
    const Case cases[] = {
        {0, 30, 1},  {29, 30, 30}, {30, 30, 1}, {31, 30, 2}, {65, 30, 6}, {0, 10, 1},
        {10, 10, 1}, {12, 10, 3},  {-3, 10, 1}, {0, 0, 1},   {5, 0, 6},   {-2, 0, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameBootstrap::FirstLevelNumber(c.levelsCompleted, c.levelsCount), c.level)
            << c.levelsCompleted << " of " << c.levelsCount;
}

// One run from the fixture's lists and a given first scene, the way the game opens the build's first one.
class BootRun {
public:
    explicit BootRun(const std::string& firstScene, std::optional<int> levelsCompleted = std::nullopt) {
        engine::AssetDatabase::SetRoot(gametest::FixtureRoot());
        if (levelsCompleted) engine::PlayerPrefs::SetInt("levelsCompleted", *levelsCompleted);
        framework::BootInstaller::InstallProjectContext(engine::di::ProjectContext::Of(h.GetRuntime()));
        EXPECT_NE(engine::SceneManager::Current().LoadSceneAsync(firstScene), nullptr);
    }

    // Until a persistent scene became active; false when 10 seconds ran out.
    bool RunUntilEntered() {
        return h.RunUntil([&] { return !entered.empty(); });
    }
    std::optional<int> StoredLevelsCompleted() const {
        if (!engine::PlayerPrefs::HasKey("levelsCompleted")) return std::nullopt;
        return engine::PlayerPrefs::GetInt("levelsCompleted");
    }

    engine::testing::Harness h;
    Names loads;
    Names entered;

private:
    gametest::Subscription<engine::Scene&, engine::LoadSceneMode> _loaded{
        engine::SceneManager::Current().OnSceneLoaded, [this](engine::Scene& s, engine::LoadSceneMode mode) {
            loads.push_back((mode == engine::LoadSceneMode::Additive ? "added:" : "alone:") + s.Name());
        }};
    gametest::Subscription<const std::string&> _entered{
        game::SceneLoadController::OnSetActiveScene, [this](const std::string& s) { entered.push_back(s); }};
};

// The background load closes the first scene and its start object; the sequence goes on without it.
TEST(BootSequence, TheFirstRunLoadsTheBackgroundAloneThenTheFirstLevelOnTop) {
    BootRun run("Bootstrap");
    const engine::Logger& log = run.h.Log();
    ASSERT_TRUE(run.RunUntilEntered()) << gametest::ErrorText(log);

    EXPECT_EQ(run.loads, (Names{"alone:Bootstrap", "alone:BackgroundScene", "added:Level_1"}));
    EXPECT_EQ(run.entered, Names{"Level_1"});
    EXPECT_EQ(gametest::OpenScenes(), (Names{"BackgroundScene", "Level_1"}));
    EXPECT_TRUE(gametest::HasLine(log, LogLevel::Info, "# SceneLoadController InitializeModule"));
    EXPECT_TRUE(gametest::HasLine(log, LogLevel::Info, "<color=green>Current state: </color>BootstrapState"));
    EXPECT_EQ(run.StoredLevelsCompleted(), std::nullopt);
    EXPECT_TRUE(log.Errors().empty()) << gametest::ErrorText(log);
}

TEST(BootSequence, APositiveTestLevelIsSavedAsTheLevelsCompletedBeforeTheLevelIsChosen) {
    struct Case {
        const char* firstScene;
        int stored;  // levels completed before the start
        const char* level;
        int saved;
    };
    const Case cases[] = {
        {"BootTestLevel7", 0, "Level_7", 6},
        {"BootTestLevel40", 3, "Level_10", 39},
        {"BootTestLevelNegative", 1, "Level_2", 1},  // a test level below 1 changes nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstScene);
        BootRun run(c.firstScene, c.stored);
        ASSERT_TRUE(run.RunUntilEntered()) << gametest::ErrorText(run.h.Log());
        EXPECT_EQ(run.entered, Names{c.level});
        EXPECT_EQ(run.StoredLevelsCompleted(), c.saved);
    }
}

TEST(BootSequence, WithoutItsSettingsTheSequenceStopsWithAnErrorBeforeTheLevelLoad) {
    BootRun run("BootNoSettings");
    const engine::Logger& log = run.h.Log();
    EXPECT_FALSE(run.RunUntilEntered());
    EXPECT_EQ(gametest::OpenScenes(), Names{"BackgroundScene"});
    ASSERT_EQ(log.Errors().size(), 1u) << gametest::ErrorText(log);
    EXPECT_NE(log.Errors()[0].text.find("is not set"), std::string::npos) << log.Errors()[0].text;
}

}  // namespace
