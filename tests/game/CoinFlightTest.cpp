// The coin flight of the shipped HUD template: a zapped alien's reward flies to the counter as ten coins,
// each credited when it lands; without coins to fly the reward is paid at once.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"
#include "fixtures/screens/ScreenTestSupport.h"
#include "game/effects/CoinsEffectController.h"
#include "game/entities/Alien.h"
#include "game/handlers/SaveManager.h"
#include "game/ui/CoinsCounter.h"

namespace {

using engine::GameObject;
using game::CoinsEffectController;

// The members build from top to bottom and are destroyed in reverse, so the harness comes first
// and the subscription, whose handler writes to `credits`, comes last. The constructor body runs
// after all of them, when both objects already exist.
class CoinFlight : public ::testing::Test {
protected:
    CoinFlight() {
        camera.SetTag("MainCamera");
        camera.GetTransform().SetPosition({0, 1.6f, -10});
        camera.AddComponent<engine::Camera>();
        alien.GetTransform().SetPosition({-1, 1, 0});
    }
    // Checked on teardown, so an error logged at any point of a test fails it without the test
    // asking.
    ~CoinFlight() override { EXPECT_TRUE(h.Log().Errors().empty()) << gametest::ErrorText(h.Log()); }

    double Now() { return h.GetRuntime().GetTime().time; }

    engine::testing::Harness h;
    screentest::Modules modules{h};
    GameObject& camera = h.Create("Main Camera");
    GameObject& alien = h.Create("Alien");
    std::vector<std::pair<double, int>> credits;  // (time, stored balance)
    // The handler reads the stored balance back inside the event, so it also requires that a
    // credit is stored before it is announced.
    gametest::Subscription<int> _credited{game::CurrencyManager::OnCoinsChanging, [this](int balance) {
                                              credits.emplace_back(Now(),
                                                                   game::SaveManager::Instance().GetCoins());
                                              EXPECT_EQ(balance, credits.back().second);
                                          }};
};

TEST_F(CoinFlight, TenCoinsLandOneAfterAnotherEachPayingATenthOfTheReward) {
    GameObject& hud = screentest::Instantiate("templates/LevelHud");
    // The first frame has to pass before the pool can be read: the coins are gathered by then.
    h.Step();
    auto& effect = screentest::Get<CoinsEffectController>(hud, "CoinsEffect");
    ASSERT_EQ(effect.Coins().size(), 30u) << "the trails are no coins";
    EXPECT_TRUE(gametest::HasLine(h.Log(), engine::LogLevel::Info, "<color=blue>InitializeCamera</color>"));

    const double zap = Now();
    game::Alien::OnAlienKilled.Raise(alien.GetTransform());
    // One second falls between the tenth take-off at 0.9 s and the first landing at 2.7 s, so
    // exactly ten coins are in the air and nothing is paid yet.
    h.RunFor(1.0f);
    int flying = 0;
    for (const auto& coin : effect.Coins()) flying += coin->GetGameObject().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(flying, 10);
    EXPECT_TRUE(credits.empty()) << "nothing is paid before a coin lands";

    // This brings the clock to 3.8 s after the zap, past the last landing at 3.6 s.
    h.RunFor(2.8f);
    std::vector<int> balances;
    for (const auto& [time, balance] : credits) balances.push_back(balance);
    // 2.5 a coin, stored rounded half to even.
    EXPECT_EQ(balances, (std::vector<int>{2, 5, 8, 10, 12, 15, 18, 20, 22, 25}));
    // Stops the test on a wrong count, because front() and back() of an empty vector are
    // undefined.
    ASSERT_EQ(credits.size(), 10u);
    EXPECT_NEAR(credits.front().first - zap, 2.7, 0.05) << "a coin lands 2.7 s after it appears";
    EXPECT_NEAR(credits.back().first - zap, 3.6, 0.07) << "the tenth appeared 0.9 s after the first";

    // Every coin went to the counter's icon, is switched off, and kept no endless spin.
    const auto& counter = screentest::Get<game::CoinsCounter>(hud, "CoinsCounter");
    const glm::vec3 icon = counter.GetViewportCoinIconPosition(*engine::Camera::Main());
    // The expected end point uses the controller's own conversion, so the loop checks where the
    // coins end up and not the conversion itself.
    const glm::vec3 target = CoinsEffectController::ViewportToScreen(icon, -1000);
    auto& tweens = engine::tween::TweenManager::Current();
    for (std::size_t i = 0; i < 10; ++i) {
        engine::Transform& coin = *effect.Coins()[i];
        EXPECT_FALSE(coin.GetGameObject().ActiveSelf());
        EXPECT_NEAR(glm::distance(coin.LocalPosition(), target), 0.0f, 0.01f) << i;
        // The call stops what it finds and returns how many that was, so 0 means the landing had
        // already ended the coin's tweens.
        EXPECT_EQ(tweens.KillByTarget(coin), 0) << "coin " << i << " still runs a tween";
    }
}

// A flight of its own, wired in code: its coins are the objects placed under it before its first frame.
CoinsEffectController& MakeEffect(engine::testing::Harness& h, screentest::Modules& modules, int coins) {
    GameObject& object = h.Create("CoinsEffect");
    for (int i = 0; i < coins; ++i) h.Create("Coin", &object.GetTransform());
    auto& effect = object.AddComponent<CoinsEffectController>();
    screentest::Wiring().Set(effect, {{"_gameSettings", {{"asset", "resources/Settings/GameSettings"}}}});
    // Injection comes after the settings are wired and before the first frame. The caller must
    // still step once before it reads the coins or raises a kill.
    modules.container->Inject(effect);
    return effect;
}

TEST_F(CoinFlight, AnEmptyPoolPaysTheWholeRewardAtOnce) {
    MakeEffect(h, modules, 0);
    h.Step();
    game::Alien::OnAlienKilled.Raise(alien.GetTransform());
    // No time passes between the kill and this check, so the payment has to happen inside the
    // event itself, as one credit of 25 instead of ten of 2.5.
    ASSERT_EQ(credits.size(), 1u);
    EXPECT_EQ(credits.front().second, 25);
}

// With coins appearing about 0.1 s apart and flying for 2.7 s, the fourth take-off at about 0.3 s
// finds all three coins still in the air. One must be taken again, and its earlier credit must not
// be lost.
TEST_F(CoinFlight, TenCoinsFlyWhateverThePoolSize) {
    auto& effect = MakeEffect(h, modules, 3);
    h.Step();
    ASSERT_EQ(effect.Coins().size(), 3u);
    game::Alien::OnAlienKilled.Raise(alien.GetTransform());
    h.RunFor(4.0f);
    ASSERT_EQ(credits.size(), 10u) << "each coin taken again still lands once";
    EXPECT_EQ(credits.back().second, 25);
}

}  // namespace
