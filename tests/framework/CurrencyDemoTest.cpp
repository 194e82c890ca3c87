// The shipped currency demo, played by taps: coins fly from the moving cube, the counter counts, the other
// cube spends, and the amount is still there in the next run.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticleEmitter.h"
#include "FrameworkTestSupport.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// Steps at most ten frames while the load is pending, then one more so the loaded scene has run a
// frame. A failed ASSERT here returns from this helper, not from the calling test.
void LoadDemo(Runtime& runtime) {
    auto load = SceneManager::Current().LoadSceneAsync("CurrencyDemo");
    ASSERT_NE(load, nullptr);
    for (int i = 0; i < 10 && !load->IsDone(); ++i) runtime.Step(1.0f / 60.0f);
    ASSERT_TRUE(load->IsDone());
    runtime.Step(1.0f / 60.0f);
}

std::string Counter() { return GameObject::Find("CoinsText")->GetComponent<Text>()->GetText(); }

// The cubes can move, so the point holds only for the current frame. Ask for it right before a tap
// or a comparison.
glm::vec2 OnScreen(const char* object) {
    return glm::vec2(Camera::Main()->WorldToScreenPoint(GameObject::Find(object)->GetTransform().Position()));
}

// The effect flying right now, if any.
UiParticleEmitter* Flying() {
    // Returns the first pooled child that is emitting. Idle effects stay in the pool as children,
    // so being present is not enough.
    for (const auto& child : GameObject::Find("FxPool")->Children())
        if (auto* emitter = child->GetComponent<UiParticleEmitter>(); emitter && emitter->IsEmitting()) return emitter;
    return nullptr;
}

TEST(CurrencyDemo, TapsEarnAndSpendCoinsThatFlyBetweenTheCubesAndTheCounter) {
    engine::testing::Harness h;
    LoadDemo(h.GetRuntime());
    EXPECT_EQ(Counter(), "0");

    const glm::vec3 plusBefore = GameObject::Find("PlusCube")->GetTransform().Position();
    h.RunFor(0.5f);
    EXPECT_LT(GameObject::Find("PlusCube")->GetTransform().Position().x, plusBefore.x) << "the green cube swings";

    InputSimulator::Tap(OnScreen("PlusCube"));
    h.Step(2);
    UiParticleEmitter* coins = Flying();
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->EmitterConstraint(), &GameObject::Find("PlusCube")->GetTransform()) << "the coins leave the moving cube";
    // Measured again after the two frames, since the cube has moved on from where it was tapped.
    const glm::vec2 cube = OnScreen("PlusCube");
    EXPECT_NEAR(coins->GetTransform().Position().x, cube.x, 1.0f);
    EXPECT_NEAR(coins->GetTransform().Position().y, cube.y, 1.0f);
    EXPECT_EQ(coins->Attractor(), &GameObject::Find("CoinIcon")->GetTransform());
    // About 0.7 s after the tap the label still reads "0", and after about 1.4 s it reads "5", so
    // one tap earns five coins and the count waits for the flight.
    h.RunFor(0.7f);
    EXPECT_EQ(Counter(), "0") << "the label waits for the coins";
    h.RunFor(0.7f);
    EXPECT_EQ(Counter(), "5");

    InputSimulator::Tap(OnScreen("MinusCube"));
    h.Step(2);
    ASSERT_NE(Flying(), nullptr);
    EXPECT_EQ(Flying()->Attractor(), &GameObject::Find("MinusCube")->GetTransform()) << "spent coins fly to the cube";
    // The purchase takes the five coins back to "0", and by then the effect has also stopped
    // emitting.
    h.RunFor(1.5f);
    EXPECT_EQ(Counter(), "0");
    EXPECT_EQ(Flying(), nullptr);
    EXPECT_TRUE(h.Log().Errors().empty()) << frameworktest::ErrorText(h.Log());
}

TEST(CurrencyDemo, TheAmountIsKeptForTheNextRun) {
    engine::testing::Harness h;
    LoadDemo(h.GetRuntime());
    InputSimulator::Tap(OnScreen("PlusCube"));
    h.RunFor(2.0f);
    ASSERT_EQ(Counter(), "5");
    {
        // The second runtime takes over as the current one while the harness is still alive, and
        // its scene has to find the amount left by the first run.
        Runtime next;
        LoadDemo(next);
        EXPECT_EQ(Counter(), "5");
    }
    // The harness's own runtime has to be current again before the harness is torn down.
    h.GetRuntime().MakeCurrent();
}

}  // namespace
