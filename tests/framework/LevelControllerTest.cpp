/*
 * Tests a level controller's arithmetic from counter to level index, its errors for indexes
 * outside the list, and a scene-load manager that loads nothing. A controller is instantiated from
 * a fixture template and handed the manager by hand. It takes its current level from a counter
 * asset, so the tests steer it by writing that counter before they call it.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "FrameworkTestSupport.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/data/Variable.h"
#include "framework/level_module/LevelController.h"
#include "framework/level_module/SceneLoadManager.h"
#include "support/Harness.h"

using namespace engine;
using framework::LevelController;

namespace {

class LevelControllerTest : public ::testing::Test {
protected:
    void SetUp() override { AssetDatabase::SetRoot(frameworktest::FixtureRoot()); }

    // A controller over the fixture list `levels` ("FiveLevels" or "NoLevels"), constructed as the container would.
    LevelController& Make(const char* levels) {
        // The path is completed by the argument: "FiveLevels" loads "Levels/ControllerFiveLevels".
        // Construct must come before any load call, because it supplies the manager.
        auto* source = Resources::Load<Template>(std::string("Levels/Controller") + levels);
        EXPECT_NE(source, nullptr);
        auto& controller = *Instantiate(*source).GetComponent<LevelController>();
        controller.Construct(manager);
        return controller;
    }
    // One asset serves every controller a test makes, so setting it moves them all.
    IntVariable& Counter() { return *Resources::Load<IntVariable>("Levels/Counter"); }

    engine::testing::Harness h;
    framework::SceneLoadManager manager;
};

TEST_F(LevelControllerTest, TheCounterWrapsOntoTheLevelList) {
    LevelController& five = Make("FiveLevels");
    LevelController& none = Make("NoLevels");
    struct Case {
        LevelController* controller;
        int value, expected;
    };
    // With five levels, 7 becomes 7 % 5 = 2 and 5 becomes 0. A negative value passes through
    // unchanged, and so does any value over an empty list, where there is no length to divide by.
    for (const Case& c : {Case{&five, 7, 2}, Case{&five, 4, 4}, Case{&five, 5, 0}, Case{&five, 12, 2},
                          Case{&five, -1, -1}, Case{&none, 3, 3}, Case{&none, 0, 0}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(c.controller->GetCurrentLevelIndex(c.value), c.expected);
    }
    // 7 wraps to index 2, the third entry.
    Counter().SetValue(7);
    EXPECT_EQ(five.GetCurrentLevelData().MainScene, framework::MainScenesEnum::Level_3);
}

// Indexes outside the list are errors, never reads out of bounds.
TEST_F(LevelControllerTest, IndexesOutsideTheListAreErrors) {
    LevelController& five = Make("FiveLevels");
    LevelController& none = Make("NoLevels");
    EXPECT_THROW(five.LoadLevel(5, false, nullptr), std::out_of_range);
    EXPECT_THROW(none.LoadCurrentLevel(false, nullptr), std::out_of_range);
    EXPECT_THROW(none.GetCurrentLevelData(), std::out_of_range);
    // The wrap leaves -1 as it is, so the lookup itself has to refuse it.
    Counter().SetValue(-1);
    EXPECT_THROW(five.LoadCurrentLevel(false, nullptr), std::out_of_range);
    EXPECT_THROW(five.GetCurrentLevelData(), std::out_of_range);
    EXPECT_NO_THROW(five.LoadNextLevel(false, nullptr));  // -1 + 1 is in the list
}

// The scene-load manager loads nothing, so the completion that would advance the counter never runs.
TEST_F(LevelControllerTest, LoadingTheNextLevelNeitherAdvancesNorCallsBack) {
    LevelController& five = Make("FiveLevels");
    Counter().SetValue(2);
    bool called = false;
    five.LoadNextLevel(true, [&] { called = true; });
    // A few frames give a deferred completion the chance to show up before its absence is checked.
    h.Step(3);
    EXPECT_FALSE(called);
    EXPECT_EQ(Counter().Value(), 2);
    // Advancing is a separate call, which moves the counter from 2 to 3 without loading.
    five.SetNextLevelIndex();
    EXPECT_EQ(Counter().Value(), 3);
}

TEST_F(LevelControllerTest, TheSceneLoadManagerKnowsNoSceneType) {
    for (auto type : {framework::SceneType::Main, framework::SceneType::Environment, framework::SceneType::Persistent}) {
        EXPECT_THROW(manager.GetSceneNameByType(type), std::out_of_range);
        EXPECT_THROW(manager.ReloadSceneByType(type, nullptr, nullptr), std::out_of_range);
    }
    bool called = false;
    manager.LoadPersistantScene([&] { called = true; });
    h.Step(2);
    EXPECT_FALSE(called);
}

}  // namespace
