// The shipped HUD's alien counter: one icon per alien of the level when it becomes active, and a cross
// over an icon for each zapped alien, in zapping order.
#include <gtest/gtest.h>

#include "fixtures/GameTestSupport.h"
#include "fixtures/levels/GameSession.h"
#include "fixtures/screens/ScreenTestSupport.h"
#include "game/entities/AliensCounter.h"
#include "support/Harness.h"

namespace {

using leveltest::GameSession;

int Shown(engine::GameObject& counter, std::string_view part) {
    int shown = 0;
    for (int i = 0; i < 8; ++i) {
        engine::GameObject* icon = screentest::Find(counter, "Alien_" + std::to_string(i));
        if (!icon) continue;
        engine::GameObject* target = part == "icon" ? icon : screentest::Find(*icon, "Cross");
        shown += target && target->ActiveInHierarchy();
    }
    return shown;
}

TEST(HudAliensCounter, ShowsAnIconPerAlienOfTheLevelAndACrossPerZappedOne) {
    engine::testing::Harness h;
    GameSession game(h.GetRuntime(), {.levelsCompleted = 2, .tutorialStage = 3});
    ASSERT_TRUE(game.WaitForLevel("Level_3")) << gametest::ErrorText(h.Log());
    ASSERT_TRUE(game.StartPlay());
    game.RunFor(0.6f);  // the HUD fades in
    game::AliensCounter* counter = leveltest::FindFirst<game::AliensCounter>();
    ASSERT_NE(counter, nullptr);
    const int aliens = game::DamageableRegistry::GetAliensCount();
    ASSERT_GE(aliens, 2);
    EXPECT_EQ(Shown(counter->GetGameObject(), "icon"), aliens);
    EXPECT_EQ(Shown(counter->GetGameObject(), "cross"), 0);

    GameSession::LivingAliens().front()->TakeDamage();
    game.RunFor(0.5f);
    EXPECT_EQ(Shown(counter->GetGameObject(), "cross"), 1);
    EXPECT_EQ(counter->AliensZapped(), 1);
}

}  // namespace
