/*
 * Boots the game headless to its first level, prints the active menu buttons and what a raycast at
 * one point hits, then taps the start button and expects exactly one start event.
 */
#include <gtest/gtest.h>
#include "fixtures/levels/GameSession.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/RectTransform.h"
namespace {
TEST(MenuDebug, Tap) {
    engine::testing::Harness h;
    engine::Logger::Current().SetEcho(true);
    leveltest::GameSession game(h);
    ASSERT_TRUE(game.WaitForLevel("Level_1"));
    int started = 0;
    // The handler captures a local by reference, so it is removed by its id before that local goes
    // out of scope.
    auto id = game::TimelineController::OnGameStart.Add([&] { ++started; });
    h.RunFor(2.6f);
    auto screens = leveltest::FindScreens("MainScreen");
    ASSERT_EQ(screens.size(), 1u);
    for (auto* b : screens[0]->GetComponentsInChildren<engine::Button>(false)) {
        auto p = engine::InputSimulator::ScreenPointOf(b->GetGameObject());
        std::printf("button %s at %f %f\n", b->GetGameObject().Name().c_str(), p.x, p.y);
    }
    auto hits = engine::EventSystem::Current().RaycastAll({540, 960});
    for (auto& hit : hits) std::printf("hit %s\n", hit.gameObject ? hit.gameObject->Name().c_str() : "?");
    game.TapScreenButton("MainScreen", "TapToStart");
    h.Step(3);
    EXPECT_EQ(started, 1);
    game::TimelineController::OnGameStart.Remove(id);
}
}
