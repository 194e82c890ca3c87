// The currency variable, its listeners and its place in the key-value store.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "FrameworkTestSupport.h"
#include "framework/currency/BindCurrencyIcon.h"
#include "framework/currency/BindCurrencyText.h"
#include "framework/currency/Currency.h"
#include "framework/currency/CurrencyFXSpawner.h"
#include "framework/fx/FXManager.h"
#include "support/Harness.h"

using namespace engine;
using framework::Currency;
using framework::CurrencyData;
using framework::FxEnum;
using framework::PositionData;
using frameworktest::Configure;

namespace {

// Serves both as the currency's id and as the key the tests read from PlayerPrefs.
constexpr const char* kGuid = "test-coins";

class CurrencyTest : public ::testing::Test {
protected:
    // The id, the saved flag and the default have to be in place before OnLoaded(), which settles
    // the starting amount. With nothing stored under the key, each test starts at 7 coins.
    void SetUp() override {
        currency.SetGuid(kGuid);
        currency.SetSaved(true);
        currency.SetDefaultValue({7, nullptr});
        currency.OnLoaded();
    }
    // Every call creates a new record. The currency compares records by pointer, so two calls with
    // the same transforms still count as two different positions.
    std::shared_ptr<const PositionData> Positions(Transform* from, Transform* to) {
        auto p = std::make_shared<PositionData>();
        p->fromTransform = from;
        p->toTransform = to;
        return p;
    }
    // Builds a label bound to the fixture's currency and leaves its Text in the text member. The
    // component is added to an active object before it has its variable, hence the switch off and
    // on after Configure.
    framework::BindCurrencyText& MakeLabel(float duration, float delay) {
        GameObject& go = h.Create("Counter");
        go.AddComponent<RectTransform>();
        text = &go.AddComponent<Text>();
        auto& label = go.AddComponent<framework::BindCurrencyText>();
        Configure(label, {{"ScriptableVariable", {{"ref", "currency"}}}, {"CoinsCountText", {{"ref", "counter"}}},
                          {"_animationDuration", duration}, {"_animationDelay", delay}},
                  {{"currency", &currency}, {"counter", &go}});
        go.SetActive(false);  // enabled again with its variable set
        go.SetActive(true);
        h.Step();
        return label;
    }

    engine::testing::Harness h;
    Currency currency;
    Text* text = nullptr;
};

TEST_F(CurrencyTest, AChangeRunsTheListenersInOrderThenSavesThenRecordsThePreviousAmount) {
    EXPECT_EQ(currency.Value().Coins, 7) << "the default on the first run";
    EXPECT_FALSE(PlayerPrefs::HasKey(kGuid));
    std::vector<std::string> seen;
    // The listener looks at the store and the previous amount while the change is still in
    // progress: the key is missing, so the fallback -1 is read, and the previous amount is still
    // 7.
    currency.OnValueChanged.Add([&](CurrencyData d) {
        seen.push_back("first " + std::to_string(d.Coins) + " stored " + std::to_string(PlayerPrefs::GetInt(kGuid, -1)) +
                       " previous " + std::to_string(currency.PreviousValue().Coins));
    });
    currency.OnValueChanged.Add([&](CurrencyData) { seen.push_back("second"); });
    currency.AddToValue(5, nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"first 12 stored -1 previous 7", "second"}));
    EXPECT_EQ(PlayerPrefs::GetInt(kGuid), 12);
    // Once the call has returned, the previous amount has caught up with the current one: 7 + 5 =
    // 12 for both.
    EXPECT_EQ(currency.PreviousValue().Coins, 12);

    currency.AddToValue(-20, nullptr);
    EXPECT_EQ(PlayerPrefs::GetInt(kGuid), -8) << "there is no lower bound";
}

TEST_F(CurrencyTest, ZeroCoinsChangeNothingUnlessTheyBringANewPositionRecord) {
    int events = 0;
    currency.OnValueChanged.Add([&](CurrencyData) { ++events; });
    currency.AddToValue(0, nullptr);
    EXPECT_EQ(events, 0);
    auto positions = Positions(nullptr, nullptr);
    // The amount is still unchanged, but the record is new, and that alone raises the event. This
    // overload also sets the currency's effect.
    currency.AddToValue(0, FxEnum::AnimatedCoinsWithAttraction, positions);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(currency.CurrencyFX, FxEnum::AnimatedCoinsWithAttraction);
    currency.AddToValue(0, positions);
    EXPECT_EQ(events, 1) << "the same record again";
    // Both records hold two null transforms, so a comparison by content would have called them
    // equal and raised no event.
    currency.AddToValue(0, Positions(nullptr, nullptr));
    EXPECT_EQ(events, 2) << "records are told apart by identity";
}

TEST_F(CurrencyTest, TheAmountSaturatesAtThirtyTwoBits) {
    // 7 plus the largest int would overflow, so the sum is held at the maximum.
    currency.AddToValue(std::numeric_limits<int>::max(), nullptr);
    EXPECT_EQ(currency.Value().Coins, std::numeric_limits<int>::max());
    // Two steps are needed to reach the lower limit: the largest int plus the smallest gives -1,
    // and adding the smallest again passes the limit and is held there.
    currency.AddToValue(std::numeric_limits<int>::min(), nullptr);
    currency.AddToValue(std::numeric_limits<int>::min(), nullptr);
    EXPECT_EQ(currency.Value().Coins, std::numeric_limits<int>::min());
}

TEST(CurrencyAsset, TheSavedAmountIsReadBackByAFreshRuntimeOnTheSameDataFolder) {
    engine::testing::Harness h;
    auto* coins = Resources::Load<Currency>("Framework/Currency");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->Value().Coins, 0);
    EXPECT_EQ(coins->CurrencyFX, FxEnum::AnimatedCoinsWithAttraction);
    coins->AddToValue(42, nullptr);
    h.Step();  // the frame's end makes the write durable
    {
        Runtime next;
        auto* again = Resources::Load<Currency>("Framework/Currency");
        // The new runtime must load its own object. If it handed back the same one, the 42 below
        // could come from memory and prove nothing about the store.
        ASSERT_NE(again, coins);
        EXPECT_EQ(again->Value().Coins, 42);
        EXPECT_EQ(again->PreviousValue().Coins, 42);
        // Loading a second time must leave the amount alone, not add to it or fall back to the
        // default.
        again->Load();
        EXPECT_EQ(again->Value().Coins, 42);
    }
    // Makes the harness's runtime current again now that the inner one is gone.
    h.GetRuntime().MakeCurrent();
}

TEST_F(CurrencyTest, TheLabelCountsAfterItsDelayOnlyForAChangeWithAnEffect) {
    // With a delay of 0.8 s and a duration of 0.5 s, the count runs from 0.8 s to 1.3 s after the
    // change. The checks fall at 0.7 s (still 7), 1.0 s (in between) and 1.4 s (17).
    MakeLabel(0.5f, 0.8f);
    EXPECT_EQ(text->GetText(), "7");
    currency.AddToValue(10, FxEnum::AnimatedCoinsWithAttraction, Positions(nullptr, nullptr));
    h.RunFor(0.7f);
    EXPECT_EQ(text->GetText(), "7") << "waiting for the coins";
    h.RunFor(0.3f);
    EXPECT_NE(text->GetText(), "7");
    h.RunFor(0.4f);
    EXPECT_EQ(text->GetText(), "17");

    // Without an effect the count starts at once: at 0.25 s it is on its way, and at 0.55 s it has
    // passed the 0.5 s duration and shows 17 - 4 = 13.
    currency.AddToValue(-4, FxEnum::None, nullptr);
    h.RunFor(0.25f);
    EXPECT_NE(text->GetText(), "17") << "no delay without an effect";
    h.RunFor(0.3f);
    EXPECT_EQ(text->GetText(), "13");
}

TEST_F(CurrencyTest, AZeroDurationJumpsToTheAmountWhenTheDelayEnds) {
    // The checks at 0.45 s and 0.55 s stand on either side of the 0.5 s delay. With no duration
    // there is nothing in between, so the label goes from 7 straight to 10.
    MakeLabel(0.0f, 0.5f);
    currency.AddToValue(3, FxEnum::AnimatedCoinsWithAttraction, Positions(nullptr, nullptr));
    h.RunFor(0.45f);
    EXPECT_EQ(text->GetText(), "7");
    h.RunFor(0.1f);
    EXPECT_EQ(text->GetText(), "10");
}

TEST_F(CurrencyTest, TheLabelEndsOnTheLatestAmountWhateverOrderTheChangesCameIn) {
    auto& label = MakeLabel(0.5f, 0.8f);
    // Two quick changes with the same delay.
    currency.AddToValue(5, FxEnum::AnimatedCoinsWithAttraction, Positions(nullptr, nullptr));
    h.Step();
    // Arrives one frame later, while the first change is still waiting out its delay. The label
    // has to end on 7 + 5 + 5 = 17, not on the 12 of the first change.
    currency.AddToValue(5, Positions(nullptr, nullptr));
    h.RunFor(1.5f);
    EXPECT_EQ(text->GetText(), "17");

    // A change with an effect, then at once a purchase without one: the delayed count must not come back
    // with the older amount.
    currency.AddToValue(5, FxEnum::AnimatedCoinsWithAttraction, Positions(nullptr, nullptr));
    currency.AddToValue(-100, FxEnum::None, nullptr);
    // 17 + 5 - 100 = -78. The target follows the latest change at once, although the text has yet
    // to count there.
    EXPECT_EQ(label.TargetValue(), -78);
    h.RunFor(0.6f);
    EXPECT_EQ(text->GetText(), "-78");
    // By now 2.1 s have passed, well beyond the 1.3 s at which the delayed count would have
    // finished on 22.
    h.RunFor(1.5f);
    EXPECT_EQ(text->GetText(), "-78");
}

TEST_F(CurrencyTest, TheIconShowsTheCurrencySpriteOnItsFirstFrame) {
    Sprite coin("coin.png", {0, 0, 8, 8});
    currency.CurrencySprite = &coin;
    GameObject& go = h.Create("Icon");
    go.AddComponent<RectTransform>();
    auto& image = go.AddComponent<Image>();
    auto& bind = go.AddComponent<framework::BindCurrencyIcon>();
    Configure(bind, {{"ScriptableVariable", {{"ref", "currency"}}}, {"Icon", {{"ref", "icon"}}}},
              {{"currency", &currency}, {"icon", &go}});
    // Configuring the component does not touch the image yet; the sprite arrives with the first
    // frame.
    EXPECT_EQ(image.GetSprite(), nullptr);
    h.Step();
    EXPECT_EQ(image.GetSprite(), &coin);
}

class CurrencyEffectTest : public CurrencyTest {
protected:
    // The spawner is configured while its object is off, so it already has its currency when it is
    // enabled. The fixture's own listener is added after that, and an entry in later therefore
    // shows that the spawner's handler returned and the change went on.
    void SetUp() override {
        CurrencyTest::SetUp();
        GameObject& poolGo = h.Create("FxPool");
        poolGo.AddComponent<RectTransform>();
        pool = &poolGo.AddComponent<Canvas>();
        from = &h.Create("From", &pool->GetTransform()).AddComponent<RectTransform>();
        to = &h.Create("To", &pool->GetTransform()).AddComponent<RectTransform>();
        GameObject& go = h.Create("Spawner");
        go.SetActive(false);
        auto& spawner = go.AddComponent<framework::CurrencyFXSpawner>();
        Configure(spawner, {{"ScriptableVariable", {{"ref", "currency"}}}}, {{"currency", &currency}});
        go.SetActive(true);
        // Heard after the spawner.
        currency.OnValueChanged.Add([this](CurrencyData d) { later.push_back(d.Coins); });
    }
    // The pool canvas from SetUp becomes the parent of the effects. The step gives the manager a
    // frame to start before a test asks for its pooled counts.
    framework::FXManager& MakeManager(framework::FxSettings& settings) {
        auto& manager = h.Create("FxManager").AddComponent<framework::FXManager>();
        Configure(manager, {{"_fxSettings", {{"ref", "settings"}}}, {"_uiPooL", {{"ref", "pool"}}}},
                  {{"settings", &settings}, {"pool", pool}});
        h.Step();
        return manager;
    }

    Canvas* pool = nullptr;
    RectTransform* from = nullptr;
    RectTransform* to = nullptr;
    std::vector<int> later;
};

TEST_F(CurrencyEffectTest, AChangeWithPositionsPlaysTheCurrencyEffectBetweenThem) {
    auto* shipped = Resources::Load<framework::FxSettings>("Framework/FxSettings");
    auto& manager = MakeManager(*shipped);
    // A change without positions leaves the pooled instance where it is, so the count of 1 is the
    // baseline for the next change, which takes it out and brings the count to 0.
    currency.AddToValue(1, FxEnum::BlackCoinsConstraintAttractor, nullptr);
    EXPECT_EQ(manager.PooledCount("BlackCoinsConstraintAttractor"), 1u) << "no positions, no effect";
    currency.AddToValue(1, FxEnum::BlackCoinsConstraintAttractor, Positions(from, to));
    EXPECT_EQ(manager.PooledCount("BlackCoinsConstraintAttractor"), 0u);
    // From and To were made children of the pool before the manager existed, so the effect is
    // found at the end of the list.
    auto* emitter = pool->GetGameObject().Children().back()->GetComponent<UiParticleEmitter>();
    ASSERT_NE(emitter, nullptr);
    EXPECT_EQ(emitter->Attractor(), to);
    EXPECT_EQ(emitter->EmitterConstraint(), from);
    EXPECT_EQ(later, (std::vector<int>{8, 9}));
}

TEST_F(CurrencyEffectTest, AMissingManagerOrSettingsEntryIsLoggedAndTheChangeStillReachesEveryoneAndSaves) {
    // No manager exists yet, so the spawner can only log. The later listener and the stored 8 show
    // that neither the remaining listeners nor the save depend on it.
    currency.AddToValue(1, FxEnum::AnimatedCoinsWithAttraction, Positions(from, to));
    EXPECT_TRUE(frameworktest::HasLine(h.Log(), LogLevel::Error, "No FxManager Instance was created in scene"));
    EXPECT_EQ(later, (std::vector<int>{8}));
    EXPECT_EQ(PlayerPrefs::GetInt(kGuid), 8);

    framework::FxSettings empty;
    // Now a manager exists but has no entry for the effect, which is a different failure with its
    // own message. The amount still goes from 8 to 9 in both places.
    MakeManager(empty);
    currency.AddToValue(1, FxEnum::BlackCoinsConstraintAttractor, Positions(from, to));
    EXPECT_TRUE(frameworktest::HasLine(h.Log(), LogLevel::Error,
                                       "[FXManager] No effect settings for BlackCoinsConstraintAttractor: nothing is spawned"));
    EXPECT_EQ(later, (std::vector<int>{8, 9}));
    EXPECT_EQ(PlayerPrefs::GetInt(kGuid), 9);
}

}  // namespace
