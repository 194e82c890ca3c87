// The result and lose screens from their shipped templates, loaded the way the level flow loads them: the
// level counted, item opening a step further per win, the offers and their guards, the box, and the lose
// screen's one retry.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "fixtures/screens/ScreenTestSupport.h"
#include "game/controllers/GameManager.h"
#include "game/handlers/SaveManager.h"
#include "game/ui/LoseScreen.h"
#include "game/ui/ResultScreen.h"

namespace {

using engine::GameObject;
using game::ResultScreen;
using game::SaveManager;
using screentest::Get;
using ScreenType = game::ScreenLoadController::ScreenType;
using Sound = game::SoundSettings::SoundType;

// Gives each test its own engine harness, game modules and a counter of level ends. Tests go
// through Win or Load, which set the saved progress or leave it alone, and then move game time by
// hand, so the delays below are simulated seconds.
class Result : public ::testing::Test {
protected:
    // The destructor body runs before the members are destroyed, so the log can still be read
    // here. It makes an error logged anywhere in a test fail that test, even if its own checks
    // pass.
    ~Result() override { EXPECT_TRUE(h.Log().Errors().empty()) << gametest::ErrorText(h.Log()); }

    // A screen as the level flow loads it: instantiated, injected, through its first frame and fading in.
    GameObject& Load(ScreenType type) {
        // Loading takes several frames, so the harness has to step until the task ends. A timeout
        // throws because ASSERT macros need a void function, and this one returns a reference.
        auto task = modules.screens->LoadScreen(type, nullptr, modules.container);
        if (!h.RunUntil([&] { return task.IsDone(); })) throw std::runtime_error("the screen never loaded");
        GameObject& screen = *task.Result()->obj();
        loadedAt = h.GetRuntime().GetTime().time;
        return screen;
    }
    // A won level's result screen, from the given saved progress.
    ResultScreen& Win(int openingItemIndex = 0, float progress = 0.0f) {
        // Both values are stored before the load because the screen counts the win while it loads.
        // Win(0, 0.8f) therefore comes back with the fifth step already added and the first item
        // opened.
        SaveManager::Instance().SaveOpeningItemIndex(openingItemIndex);
        SaveManager::Instance().SaveItemOpeningProgress(progress);
        screen = &Load(ScreenType::ResultScreen);
        return *screen->GetComponent<ResultScreen>();
    }
    // Drops the cached screen, as the level flow does before the next level.
    void Close() {
        // Two steps are needed: the unload takes the screen out of the loader's cache but leaves
        // the object alive, and Destroy then removes the object. With the cache entry left in
        // place, the next load would not make a new screen. Until the next Win or Load is stored,
        // `screen` must not be used.
        modules.screens->SimpleUnloadScreen(ScreenType::ResultScreen).Forget();
        engine::Destroy(*screen);
        h.Step(5);
    }
    GameObject& Part(std::string_view name) { return Get(*screen, name); }
    bool Shown(std::string_view view) { return Part(view).ActiveSelf(); }
    std::string ProgressText() { return Get<engine::Text>(*screen, "Progress").GetText(); }
    // The shader value of the first item's model (its own material instance).
    float Filling() {
        return Get<engine::MeshRenderer>(Part("Model"), "Blaster1").material()->GetFloat("_FillingValue");
    }
    // A page that was never saved and an empty one look the same here. Tests that must prove
    // nothing was written ask the SaveManager for has_value() instead.
    static std::vector<int> Owned(int page) {
        return SaveManager::Instance().GetBoughtItems(page).value_or(std::vector<int>{});
    }
    static std::vector<int> Equipped() {
        return SaveManager::Instance().GetEquippedItems().value_or(std::vector<int>{});
    }

    // The order of these members matters: the modules are built on the harness, so it is
    // constructed first and destroyed last.
    engine::testing::Harness h;
    screentest::Modules modules{h};
    GameObject* screen = nullptr;
    double loadedAt = 0;
    int levelEnds = 0;
    // Declared after the counter it increments, so the counter exists before the first event can
    // arrive.
    gametest::Subscription<> _ended{game::GameManager::OnLevelEnd, [this] { ++levelEnds; }};
};

TEST_F(Result, OpensTheStoresCoinItemsInTurnFromBothPages) {
    const auto items = Win().DefineStoreOpenableItems();
    std::vector<std::pair<int, int>> opened;  // (item number, price)
    for (const auto& item : items) opened.emplace_back(item.id(), item.price());
    // Blasters 1, 2, 3 take the even opening numbers, scanners 1, 2 the odd ones.
    EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{1, 100}, {1, 150}, {2, 200}, {2, 250}, {3, 350}}));
}

TEST_F(Result, EachWinCountsTheLevelAndAddsAFifthTowardTheItemUntilItOpens) {
    const struct {
        float progress;    // saved after the win
        int openingIndex;  // saved after the win
        const char* view;  // shown once the count is done
    } wins[] = {{0.2f, 0, "ProgressView"},
                {0.4f, 0, "ProgressView"},
                {0.6f, 0, "ProgressView"},
                {0.8f, 0, "ProgressView"},
                {0.0f, 1, "ItemView"}};
    for (int w = 0; w < 5; ++w) {
        SCOPED_TRACE("win " + std::to_string(w + 1));
        SaveManager& save = SaveManager::Instance();
        // Load is used instead of Win because Win would overwrite the saved progress, and here
        // each win has to build on the one before.
        screen = &Load(ScreenType::ResultScreen);
        EXPECT_EQ(save.GetLevelsCompleted(), w + 1);
        // The sum of several 0.2f steps is not exact in binary, hence the tolerance. On the fifth
        // win 0.8 + 0.2 reaches 1, so the progress goes back to 0 and the index moves to 1.
        EXPECT_NEAR(save.GetItemOpeningProgress(), wins[w].progress, 1e-5f) << "saved before any animation";
        EXPECT_EQ(save.GetOpeningItemIndex(), wins[w].openingIndex);
        // This holds on the fifth win too, when the saved index already points to the next item:
        // the screen keeps showing the item this win worked on.
        EXPECT_TRUE(Get(Part("Model"), "Blaster1").ActiveSelf()) << "the first item is the one filling up";
        h.RunFor(2.4f);
        EXPECT_TRUE(Shown(wins[w].view));
        // The text follows the count and not the store: after the fifth win it reads 100% while
        // the saved progress is already 0.
        EXPECT_EQ(ProgressText(), std::to_string((w + 1) * 20) + "%");
        Close();
    }
    EXPECT_TRUE(gametest::HasLine(h.Log(), engine::LogLevel::Info, "# 0.8"));
    EXPECT_TRUE(gametest::HasLine(h.Log(), engine::LogLevel::Info, "True"));
}

TEST_F(Result, TheFirstWinFillsTheModelToAFifthAfterItsDelayThenOffersMoreProgress) {
    Win();
    EXPECT_EQ(ProgressText(), "0%");
    // The shipped model fills from 0 (empty) to 1 (full) of its height.
    EXPECT_FLOAT_EQ(Filling(), 0.0f);
    h.RunFor(0.7f);
    EXPECT_FLOAT_EQ(Filling(), 0.0f) << "the fill waits 0.8 s";
    // 1.3 s after the load the fill is under way, and the offer has to stay hidden until it is
    // done. The next step, to 1.9 s, finds both finished.
    h.RunFor(0.6f);
    EXPECT_GT(Filling(), 0.0f);
    EXPECT_FALSE(Shown("ProgressView"));
    h.RunFor(0.6f);
    EXPECT_NEAR(Filling(), 0.2f, 1e-4f);
    EXPECT_EQ(ProgressText(), "20%");
    EXPECT_TRUE(Shown("ProgressView"));
    EXPECT_FALSE(Shown("ItemView"));
}

TEST_F(Result, TheFifthWinShowsThePriceAndTheOpenedItemHalfASecondAfterTheCount) {
    Win(0, 0.8f);
    // The price is set as soon as the screen is loaded, long before the view that holds it is
    // shown.
    EXPECT_EQ(Get<engine::Text>(Part("BuyForCoins"), "Label").GetText(), "100");
    // At 1.85 s the count has ended but the half second after it has not, so the item view is
    // still hidden. The next step reaches 2.4 s, past that wait.
    h.RunFor(1.85f);
    EXPECT_EQ(ProgressText(), "100%");
    EXPECT_FALSE(Shown("ItemView"));
    h.RunFor(0.55f);
    EXPECT_TRUE(Shown("ItemView"));
    EXPECT_TRUE(Part("BuyForCoins").ActiveSelf());
    h.RunFor(0.55f);
    EXPECT_FALSE(Part("Progress").ActiveSelf()) << "the percentage shrank away";
}

TEST_F(Result, AVideoAddsAStepAndTheLevelEndsOnceAfterTheWait) {
    // The video offers work while this probe is in place. The offline test below leaves it out and
    // finds them without effect.
    screentest::OnlineProbe online(h);
    Win();
    h.RunFor(2.4f);
    // Created after the win's animation has run, so the list holds just the sounds caused by the
    // tap.
    screentest::Sounds sounds;
    ASSERT_TRUE(screentest::Tap(h, Part("FreeProgress")));
    // The win brought 0 to 0.2 and the video adds another 0.2. It is saved at the tap, not after
    // the wait that follows.
    EXPECT_NEAR(SaveManager::Instance().GetItemOpeningProgress(), 0.4f, 1e-5f);
    EXPECT_FALSE(Shown("ProgressView"));
    EXPECT_EQ(sounds.played, std::vector<Sound>{Sound::ButtonClick});
    // 1.4 s and then 1.6 s after the tap enclose the 1.5 s wait from both sides.
    h.RunFor(1.4f);
    EXPECT_EQ(levelEnds, 0);
    h.RunFor(0.2f);
    EXPECT_EQ(levelEnds, 1) << "1.5 s after the claim";
    screen->GetComponent<ResultScreen>()->NoThanks();
    EXPECT_EQ(levelEnds, 1) << "a level ends once";
}

TEST_F(Result, AVideoThatOpensTheItemWaitsForTheOpenedView) {
    screentest::OnlineProbe online(h);
    // The win takes 0.6 to 0.8, so the video's step is the one that completes the item.
    Win(0, 0.6f);
    h.RunFor(2.4f);
    ASSERT_TRUE(screentest::Tap(h, Part("FreeProgress")));
    EXPECT_EQ(SaveManager::Instance().GetOpeningItemIndex(), 1);
    EXPECT_TRUE(Shown("ProgressView")) << "it stays until the opened view replaces it";
    // The button is still on screen and takes the second tap, which must have no effect. Were it
    // counted, the next item would stand at 0.2.
    ASSERT_TRUE(screentest::Tap(h, Part("FreeProgress")));
    EXPECT_EQ(SaveManager::Instance().GetOpeningItemIndex(), 1) << "the next item got nothing";
    EXPECT_EQ(SaveManager::Instance().GetItemOpeningProgress(), 0.0f);
    h.RunFor(1.6f);  // no delay before this count, 0.5 s after it
    EXPECT_TRUE(Shown("ItemView"));
    // An opened item still has to be claimed, bought or declined, so this video does not end the
    // level as a plain progress step does.
    EXPECT_EQ(levelEnds, 0);
}

TEST_F(Result, TheOpenedItemIsGrantedForAVideoOrBoughtForItsPrice) {
    screentest::OnlineProbe online(h);
    Win(0, 0.8f);
    h.RunFor(2.5f);
    ASSERT_TRUE(screentest::Tap(h, Part("FreeItem")));
    // Slots are item numbers, so the 1 in slot 1 is blaster 1. The equipped list has one entry per
    // page: item 1 on page 0, and still item 0 on page 1.
    EXPECT_EQ(Owned(0), (std::vector<int>{0, 1, 0, 0}));
    EXPECT_EQ(Equipped(), (std::vector<int>{1, 0}));
    EXPECT_FALSE(Shown("ItemView"));
    h.RunFor(1.6f);
    EXPECT_EQ(levelEnds, 1);
    Close();

    // The next item, a scanner, for coins: refused while short, then bought.
    Win(1, 0.8f);
    h.RunFor(2.5f);
    int refused = 0;
    gametest::Subscription<> poor{game::CurrencyManager::OnNotEnoughCoins, [&] { ++refused; }};
    // The player has no coins yet. The refusal leaves the view open, so the same button can be
    // tried again below.
    ASSERT_TRUE(screentest::Tap(h, Part("BuyForCoins")));
    EXPECT_EQ(refused, 1);
    EXPECT_TRUE(Shown("ItemView"));
    modules.currency->AddCoins(160, "test");
    ASSERT_TRUE(screentest::Tap(h, Part("BuyForCoins")));
    // 160 coins less the scanner's price of 150 leaves 10.
    EXPECT_EQ(modules.currency->coins(), 10);
    EXPECT_EQ(Owned(1), (std::vector<int>{0, 1, 0, 0}));
    // Equipping the scanner changes page 1 alone; the blaster claimed on the first win stays
    // equipped.
    EXPECT_EQ(Equipped(), (std::vector<int>{1, 1}));
    h.RunFor(1.6f);
    EXPECT_EQ(levelEnds, 2);
}

// A damaged store (an edited or corrupted file) may hold any number; each is brought into range where it is
// read, so the screen grants the item to its page and counts the level without overflowing.
TEST_F(Result, DamagedNumbersInTheStoreAreBroughtIntoRangeWhereTheyAreRead) {
    constexpr int kMax = std::numeric_limits<int>::max();
    struct Case {
        const char* name;
        int openingItemIndex;
        int levelsCompleted;
        int levelsAfter;
    };
    screentest::OnlineProbe online(h);
    // A negative index is read as 0, so blaster 1 is the item opened. A count of -7 is read as 0
    // and becomes 1 with this win, and the highest count ends at kMax - 1 instead of wrapping to a
    // negative number.
    for (const Case& c : {Case{"negative opening index", -1, 0, 1}, Case{"lowest opening index", std::numeric_limits<int>::min(), 0, 1},
                          Case{"highest level count", 0, kMax, kMax - 1}, Case{"negative level count", 0, -7, 1}}) {
        SCOPED_TRACE(c.name);
        SaveManager& save = SaveManager::Instance();
        // Purchases and equipment are reset for each case; otherwise the grant of the case before
        // would satisfy the checks below.
        save.SaveBoughtItems(std::vector<int>{}, 0);
        save.SaveEquippedItems(std::vector<int>{0, 0});
        save.SaveLevelsCompleted(c.levelsCompleted);
        Win(c.openingItemIndex, 0.8f);
        EXPECT_EQ(save.GetLevelsCompleted(), c.levelsAfter);
        h.RunFor(2.5f);
        ASSERT_TRUE(Shown("ItemView"));
        ASSERT_TRUE(screentest::Tap(h, Part("FreeItem")));
        EXPECT_EQ(Owned(0), (std::vector<int>{0, 1, 0, 0}));
        EXPECT_EQ(Equipped(), (std::vector<int>{1, 0}));
        EXPECT_EQ(save.GetOpeningItemIndex(), 1);
        // Outlasts the 1.5 s wait after a claim, so the level has ended before the screen is
        // destroyed.
        h.RunFor(1.6f);
        Close();
    }
}

TEST_F(Result, OfflineTheVideoOffersDoNothingAndLookDisabled) {
    Win();
    h.RunFor(2.4f);
    EXPECT_FLOAT_EQ(Get<engine::CanvasGroup>(*screen, "FreeProgress").Alpha(), 0.65f);
    // The tap does reach the button, which is dimmed but not removed. The progress stays at the
    // 0.2 that the win itself brought.
    ASSERT_TRUE(screentest::Tap(h, Part("FreeProgress")));
    EXPECT_NEAR(SaveManager::Instance().GetItemOpeningProgress(), 0.2f, 1e-5f);
    EXPECT_TRUE(Shown("ProgressView"));
    ASSERT_TRUE(screentest::Tap(h, Part("NoThanks")));
    // Declining ends the level at once, without the 1.5 s wait that follows a claim.
    EXPECT_EQ(levelEnds, 1);
}

TEST_F(Result, AfterTheLastItemTheBoxFillsByTenthsAndIsNeitherSoldNorGranted) {
    screentest::OnlineProbe online(h);
    // With plenty of coins, an unchanged balance shows that the box is not for sale, and not that
    // the player was short.
    modules.currency->AddCoins(1000, "test");
    ResultScreen& result = Win(5, 0.8f);
    EXPECT_TRUE(result.IsBoxShown());
    EXPECT_TRUE(Get(Part("Model"), "Box").ActiveSelf());
    EXPECT_NEAR(SaveManager::Instance().GetItemOpeningProgress(), 0.9f, 1e-5f) << "a tenth, not a fifth";
    Close();

    Win(5, 0.9f);
    // 0.9 plus a tenth completes the box, and the index goes on counting past the end of the item
    // list.
    EXPECT_EQ(SaveManager::Instance().GetOpeningItemIndex(), 6);
    h.RunFor(2.5f);
    EXPECT_TRUE(Shown("ItemView"));
    EXPECT_FALSE(Part("BuyForCoins").ActiveSelf()) << "no coin price for the box";
    // Called directly because the hidden button cannot be tapped; the method has to refuse by
    // itself.
    screen->GetComponent<ResultScreen>()->TryToBuyItem();
    EXPECT_EQ(modules.currency->coins(), 1000);
    ASSERT_TRUE(screentest::Tap(h, Part("FreeItem")));
    EXPECT_FALSE(SaveManager::Instance().GetBoughtItems(0).has_value()) << "the box grants nothing";
    EXPECT_FALSE(SaveManager::Instance().GetEquippedItems().has_value());
    h.RunFor(1.6f);
    EXPECT_EQ(levelEnds, 1);
}

TEST_F(Result, WithNothingToOpenThereIsNoPriceAndNothingToSell) {
    modules.currency->AddCoins(1000, "test");
    SaveManager::Instance().SaveItemOpeningProgress(0.8f);
    // Instantiated without the loader, so that the product settings can be emptied before the
    // screen's first frame, which the Step below runs.
    GameObject& instance = screentest::Instantiate("keyed/ResultScreen");
    auto& result = *instance.GetComponent<ResultScreen>();
    screentest::Wiring().Set(result, {{"_storeProductsSettings", nlohmann::json::array()}});
    screen = &instance;
    h.Step();
    EXPECT_TRUE(result.DefineStoreOpenableItems().empty());
    EXPECT_EQ(Get<engine::Text>(Part("BuyForCoins"), "Label").GetText(), "");
    h.RunFor(2.5f);
    result.TryToBuyItem();
    EXPECT_EQ(modules.currency->coins(), 1000);
    EXPECT_FALSE(SaveManager::Instance().GetBoughtItems(0).has_value());
}

TEST(LoseScreen, PlaysTheLoseSoundAndRetriesOnceOnlyAfterItsFadeIn) {
    engine::testing::Harness h;
    screentest::Modules modules(h);
    int restarts = 0;
    gametest::Subscription<> restarted{game::GameManager::OnLevelRestart, [&] { ++restarts; }};
    // Must exist before the load, since the lose sound is played while the screen comes in.
    screentest::Sounds sounds;
    auto task = modules.screens->LoadScreen(ScreenType::LoseScreen, nullptr, modules.container);
    ASSERT_TRUE(h.RunUntil([&] { return task.IsDone(); }));
    GameObject& screen = *task.Result()->obj();
    EXPECT_EQ(sounds.played, std::vector<Sound>{Sound::Lose});

    auto& lose = *screen.GetComponent<game::LoseScreen>();
    lose.TryAgain();
    EXPECT_EQ(restarts, 0) << "still fading in";
    // Just past the 0.4 s fade-in. Both taps then land, but only the first one may restart the
    // level.
    h.RunFor(0.45f);
    ASSERT_TRUE(screentest::Tap(h, Get(screen, "Retry")));
    ASSERT_TRUE(screentest::Tap(h, Get(screen, "Retry")));
    EXPECT_EQ(restarts, 1);
    EXPECT_TRUE(h.Log().Errors().empty()) << gametest::ErrorText(h.Log());
}

}  // namespace
