// The framework's five screens in the shipped demo, by taps: the menu's tap-to-play and shop button, the win
// screen's reward and bonus wheel, the lose screen's retry and skip, and the shop's videos and purchases. Level
// moves end with their request (levels load nothing here), so the tests enter the menu state where the load's
// callback would.
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "FrameworkDemoSupport.h"
#include "FrameworkTestSupport.h"
#include "engine/core/Time.h"
#include "engine/io/DataPath.h"
#include "engine/io/Files.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/roulette/RouletteManager.h"
#include "framework/screens/LoseScreen.h"
#include "framework/screens/MainScreen.h"
#include "framework/screens/WinScreen.h"
#include "framework/state_machine/IntPayloadState.h"

using namespace engine;

namespace frameworktest {
namespace {

// Fixture for the win, lose and shop flows: the helpers reach a state by tapping, and a test then
// steps game time with h.RunFor and looks at the coins, the objects or the request counters.
// Counters are attached to a screen's TestSeam before the tap that should raise them.
class FrameworkScreens : public FrameworkDemo {
protected:
    // Game time since the win state was entered (negative before).
    void WatchWinEntry() {
        auto& win = dynamic_cast<framework::IntPayloadState&>(Machine().GetState("WinState"));
        // The handler captures this, so the destructor has to remove it. Call this before
        // WinLevel: the time stays at -1 if the state is entered first, and a due time computed
        // from it would already be past.
        _winEntered = win.OnEnter.Add([this](int) { winEnteredAt = Time::TimeSinceStart(); });
    }
    ~FrameworkScreens() override {
        // The derived destructor runs before the base fixture is torn down, so the state machine
        // can still be reached here. Tests that never called WatchWinEntry have an empty id and
        // skip the removal.
        if (_winEntered) dynamic_cast<framework::IntPayloadState&>(Machine().GetState("WinState")).OnEnter.Remove(_winEntered);
    }
    framework::WinScreen& Win() { return *Find("WinScreen").GetComponent<framework::WinScreen>(); }
    framework::Screens::LoseScreen& Lose() { return *Find("LoseScreen").GetComponent<framework::Screens::LoseScreen>(); }
    void WinLevel() {
        Play();
        Tap("WinButton");
        h.RunFor(0.3f);
        // A fatal assertion returns only from this helper, which must be void for it to compile.
        // The calling test carries on after a failure here.
        ASSERT_EQ(State(), "WinState");
    }
    void LoseLevel() {
        Play();
        Tap("LoseButton");
        h.RunFor(0.3f);
        ASSERT_EQ(State(), "LoseState");
    }

    // A tap on the lose screen's skip button: the videos asked for and the level moves made.
    struct Skip {
        std::vector<std::string> requests;
        int moves = 0;
    };
    Skip SkipTheLevel() {
        // Returns a value, so it cannot use ASSERT itself and leaves the judging to the tests. The
        // counter goes on before the level is lost, so a move made without any tap on skip would
        // be counted too.
        Skip skip;
        Count(framework::Screens::LoseScreen::TestSeam::SkipLevel(Lose()), skip.moves);
        LoseLevel();
        // The lose screen needs about 0.5 s to show and 0.2 s for its items; a full second puts
        // the tap after both.
        h.RunFor(1.0f);
        // Created only now, so that it lists the videos asked for from the skip tap onwards.
        RewardedRequests requests;
        Tap("SkipButton");
        h.RunFor(0.3f);
        skip.requests = requests.placements;
        return skip;
    }

    float winEnteredAt = -1.0f;
    HandlerId _winEntered;
};

// Opening the shop is itself a tap on the menu, and it must not count as tap-to-play. Back in the
// menu, the first tap on free space enters the game state and the second finds it already entered,
// so the count ends at 1.
TEST_F(FrameworkScreens, ATapOnTheShopButtonDoesNotStartTheLevelTheNextTapOutsideDoesOnce) {
    Start();
    int played = 0;
    auto& game = dynamic_cast<framework::ScriptableState&>(Machine().GetState("GameState"));
    const HandlerId id = game.OnEnter.Add([&] { ++played; });
    OpenShop();
    EXPECT_EQ(played, 0);
    EnterState("MenuState");
    h.RunFor(0.6f);
    TapAt(FreeSpace);
    EXPECT_EQ(State(), "GameState");
    TapAt(FreeSpace);
    h.RunFor(0.6f);
    EXPECT_EQ(played, 1);
    // The handler refers to the local counter, so it is removed before the counter goes out of
    // scope.
    game.OnEnter.Remove(id);
    EXPECT_TRUE(h.Log().Errors().empty()) << ErrorText(h.Log());
}

TEST_F(FrameworkScreens, AMenuHiddenBeforeAnyTapLeavesNoPendingTapToPlay) {
    Start();
    // Closed through the component, with no tap before it. Had the menu kept listening after
    // closing, the tap below would move the machine to GameState.
    Find("MainScreen").GetComponent<framework::MainScreen>()->Close();
    h.RunFor(0.6f);
    TapAt(FreeSpace);
    h.Step(2);
    EXPECT_EQ(State(), "MenuState");
}

TEST_F(FrameworkScreens, AWinShowsTheRewardAndPaysItOnceTheItemsHaveAppeared) {
    Start();
    WatchWinEntry();
    WinLevel();
    EXPECT_EQ(Find("RewardText").GetComponent<Text>()->GetText(), "+ 100");
    // Five items pop in: 5 x 0.14 + 5 x 0.1 - 1 = 0.2 s, then the authored 0.2 s before the coins.
    const float due = winEnteredAt + 0.2f + 0.2f;
    // The two checks straddle the due time: this wait ends about 0.05 s before it, with no coins
    // yet, and the 0.1 s run below ends about 0.05 s after it, with all 100 paid.
    ASSERT_TRUE(h.RunUntil([&] { return Time::TimeSinceStart() >= due - 0.05f; }));
    EXPECT_EQ(Coins().Value().Coins, 0);
    h.RunFor(0.1f);
    EXPECT_EQ(Coins().Value().Coins, 100);
    EXPECT_TRUE(Find("NoButton").ActiveSelf()) << "the No button has popped in";
}

TEST_F(FrameworkScreens, ABoostOfThreePaysThreeHundredFromTheRewardTextAndAsksForTheNextLevelThreeSecondsLater) {
    Start();
    WinLevel();
    h.RunFor(1.0f);
    // The plain reward has to be in first: the boost adds 3 x 100 on top of it, which gives the
    // 400 expected below.
    ASSERT_EQ(Coins().Value().Coins, 100);
    int nextLevel = 0;
    Count(framework::WinScreen::TestSeam::NextLevel(Win()), nextLevel);
    RewardedRequests requests;
    auto& wheel = *Find("Wheel").GetComponent<framework::RouletteManager>();
    // The highlighted boost changes as the wheel runs, so the test steps until it reads 3, for at
    // most 3 s. Calling the command directly leaves no frame in between in which the boost could
    // move on; a tap would.
    ASSERT_TRUE(h.RunUntil([&] { return wheel.Roulette()->CurrentBoost() == 3; }, 3.0f));
    wheel.OnClickResult();  // the Collect button's command
    EXPECT_EQ(requests.placements, (std::vector<std::string>{"ad_rewarded_VALUE", "ad_rewarded_OnRoulette"}));
    EXPECT_EQ(Coins().Value().Coins, 400);
    // Fatal, because the next two lines read through the pointer. They check that the coins fly
    // from the reward text to the coin counter.
    ASSERT_NE(Coins().Value().PositionData, nullptr);
    EXPECT_EQ(Coins().Value().PositionData->fromTransform.Get(), &Find("RewardText").GetTransform());
    EXPECT_EQ(Coins().Value().PositionData->toTransform.Get(), &Find("CoinIcon").GetTransform());
    EXPECT_FALSE(Find("WinScreen").GetComponent<CanvasGroup>()->Interactable()) << "no more input";
    // 2.9 s is just short of the three seconds and 2.9 + 0.15 = 3.05 s just past them, so a
    // request that comes early or late fails one of the two checks.
    h.RunFor(2.9f);
    EXPECT_EQ(nextLevel, 0);
    h.RunFor(0.15f);
    EXPECT_EQ(nextLevel, 1);
    EXPECT_EQ(State(), "WinState") << "the level load never calls back";
    EXPECT_TRUE(h.Log().Errors().empty()) << ErrorText(h.Log());
}

TEST_F(FrameworkScreens, CollectByTapPaysTheMultiplierHighlightedWhenTheTapIsDelivered) {
    Start();
    WinLevel();
    h.RunFor(1.0f);
    auto& wheel = *Find("Wheel").GetComponent<framework::RouletteManager>();
    // The tap is only queued here and the wheel keeps moving until it is delivered, so the boost
    // cannot be known in advance. The test waits for the payment and then compares it with the
    // boost the wheel stands at: with 3, the balance is 400 and 400 - 100 = 3 x 100. The button's
    // label must show that same number.
    InputSimulator::TapUi(Find("CollectButton"));
    ASSERT_TRUE(h.RunUntil([&] { return Coins().Value().Coins > 100; }, 1.0f));
    EXPECT_EQ(Coins().Value().Coins - 100, wheel.Roulette()->CurrentBoost() * 100);
    EXPECT_EQ(Find("Label", &Find("CollectButton")).GetComponent<Text>()->GetText(),
              "Collect! x" + std::to_string(wheel.Roulette()->CurrentBoost()));
}

TEST_F(FrameworkScreens, DeclineAsksForTheNextLevelAtOnce) {
    Start();
    WinLevel();
    h.RunFor(1.0f);
    int nextLevel = 0;
    Count(framework::WinScreen::TestSeam::NextLevel(Win()), nextLevel);
    // Declining has no three-second wait as the boost has: the request must be there within 0.3 s,
    // and the balance stays at the 100 already paid.
    Tap("NoButton");
    h.RunFor(0.3f);
    EXPECT_EQ(nextLevel, 1);
    EXPECT_EQ(Coins().Value().Coins, 100) << "the reward only";
}

TEST_F(FrameworkScreens, TheLoseScreensRetryPopsInOnceTheItemsHaveAppeared) {
    Start();
    int retried = 0;
    Count(framework::Screens::LoseScreen::TestSeam::RetryLevel(Lose()), retried);
    LoseLevel();
    // LoseLevel has already run 0.3 s after its tap, so this makes about 0.6 s, short of the 0.5 +
    // 0.2 = 0.7 s at which the button may appear. The next 0.6 s go well past that.
    h.RunFor(0.3f);
    EXPECT_FALSE(Find("RetryButton").ActiveSelf()) << "only once shown (0.5 s), after the items (0.2 s)";
    h.RunFor(0.6f);
    EXPECT_TRUE(Find("RetryButton").ActiveSelf());
    h.RunFor(0.4f);
    // Active comes before full size: the button grows in, and it is tapped once its scale has
    // reached 1.
    EXPECT_NEAR(Find("RetryButton").GetTransform().LocalScale().x, 1.0f, 1e-3f);
    Tap("RetryButton");
    h.RunFor(0.3f);
    EXPECT_EQ(retried, 1);
}

TEST_F(FrameworkScreens, SkippingALevelTakesAWatchedVideo) {
    Start();
    const Skip skip = SkipTheLevel();
    EXPECT_EQ(skip.requests, std::vector<std::string>{"ad_rewarded_VALUE"});
    EXPECT_EQ(skip.moves, 1);
}

TEST_F(FrameworkScreens, WithRewardedVideosSwitchedOffSkipDoesNothing) {
    // The preference is written in the callback handed to Start. With it at 0 the skip tap must
    // neither ask for a video nor move the level, so the player stays on the lose screen.
    Start([] { PlayerPrefs::SetInt(toolkit::AdManager::kRewardedEnabledKey, 0); });
    const Skip skip = SkipTheLevel();
    EXPECT_TRUE(skip.requests.empty());
    EXPECT_EQ(skip.moves, 0);
    EXPECT_EQ(State(), "LoseState");
}

TEST_F(FrameworkScreens, EachShopVideoAddsExactlyOneHundredCoins) {
    Start();
    OpenShop();
    for (int coins : {100, 200, 300}) {
        Tap("GetCoinsButton");
        // Checked after each tap, so a video that paid twice or not at all shows up at its own
        // step and not just in the total.
        EXPECT_EQ(Coins().Value().Coins, coins);
    }
}

TEST_F(FrameworkScreens, APurchaseSwitchesTheConfettiOnAndOffAlsoWhileTimeStandsStillAndLandsInTheShopFile) {
    Start();
    // The purchase uses up exactly these 100 coins; the last check finds 0 left. No effect and no
    // positions are given, so the coins are added without a flight.
    Coins().AddToValue(100, framework::FxEnum::None, nullptr);
    OpenShop();
    Tap("UnlockButton");
    h.RunFor(0.5f);
    EXPECT_TRUE(Find("Blocker").ActiveSelf()) << "the random pick takes no taps";
    ASSERT_TRUE(h.RunUntil([&] { return Find("Confetti1").ActiveSelf(); }, 4.0f));
    EXPECT_FALSE(Find("Blocker").ActiveSelf());
    for (const char* name : {"Confetti2", "Confetti3"}) EXPECT_TRUE(Find(name).ActiveSelf()) << name;
    // With the scale at 0 game time stops, yet the confetti must still go off: on after 1.4 s, off
    // after 1.6 s. A timer on scaled time would leave it on for good.
    Time::SetTimeScale(0.0f);
    h.RunFor(1.4f);
    EXPECT_TRUE(Find("Confetti1").ActiveSelf());
    h.RunFor(0.2f);
    for (const char* name : {"Confetti1", "Confetti2", "Confetti3"}) EXPECT_FALSE(Find(name).ActiveSelf()) << name;
    Time::SetTimeScale(1.0f);

    const auto text = Files::ReadAllText(DataPath::Get() / "ShopData");
    ASSERT_TRUE(text);
    const nlohmann::json file = nlohmann::json::parse(*text);
    int bodies = 0;
    // rfind with start 0 matches only at the beginning, so it tests for the prefix. The bool
    // result adds 1 for a purchased body and 0 for anything else.
    for (const auto& model : file["SaveModels"])
        bodies += model["Hash"].get<std::string>().rfind("body-", 0) == 0 && model["IsPurchased"].get<bool>();
    EXPECT_EQ(bodies, 2) << "the first body and the one just bought";
    EXPECT_EQ(Coins().Value().Coins, 0);
}

}  // namespace
}  // namespace frameworktest
