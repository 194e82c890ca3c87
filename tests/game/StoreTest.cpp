// The shipped "Store" scene, loaded over an empty test scene: each card's state from the saved progress, the
// three ways to get an item (coins, videos, the free default), equipping, page turning and leaving.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "game/controllers/SceneLoadController.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "fixtures/screens/ScreenTestSupport.h"
#include "game/handlers/SaveManager.h"
#include "game/ui/LoadingScreen.h"
#include "game/ui/store/PageTurning.h"
#include "game/ui/store/StoreManager.h"
#include "game/ui/store/StorePreview.h"
#include "game/ui/store/StoreProduct.h"

namespace {

using engine::GameObject;
using game::SaveManager;
using game::StoreProduct;
using screentest::Get;
using State = StoreProduct::ButtonState;
using Sound = game::SoundSettings::SoundType;

// Tests write the saved progress first and call Open afterwards, because the store takes its state
// from the save as it loads. Page 0 holds the blasters and page 1 the scanners, with four items on
// each.
class Store : public ::testing::Test {
protected:
    // Warnings are allowed, so tests of bad saves and ignored loads still pass; a logged error
    // fails the test.
    ~Store() override { EXPECT_TRUE(h.Log().Errors().empty()) << gametest::ErrorText(h.Log()); }

    // The store scene as a visit finds it, after its first frame.
    void Open() {
        // Additive keeps the empty test scene loaded beneath the store.
        auto load = engine::SceneManager::Current().LoadSceneAsync("Store", engine::LoadSceneMode::Additive);
        ASSERT_TRUE(load);
        ASSERT_TRUE(h.RunUntil([&] { return load->IsDone(); }));
        h.Step();
        // The scene owns these objects and the map only points to them. Names must be unique among
        // the roots, as a later one would replace an earlier one.
        for (const auto& root : engine::SceneManager::Current().GetSceneByName("Store")->RootObjects())
            roots[root->Name()] = root.get();
        // A missing root makes at() throw, which fails the test by name instead of dereferencing
        // null.
        manager = roots.at("StoreManager")->GetComponent<game::StoreManager>();
        preview = roots.at("StorePreview")->GetComponent<game::StorePreview>();
    }
    // Both numbers count from 0, and an item past the page throws instead of reading beyond the
    // list.
    StoreProduct& Card(int page, int item) {
        return *manager->Cards(page).at(static_cast<std::size_t>(item));
    }
    std::vector<State> States(int page) {
        std::vector<State> states;
        for (StoreProduct* card : manager->Cards(page)) states.push_back(card->CurrentButtonState());
        return states;
    }
    // The card's one visible button; a card shows exactly one.
    GameObject& Button(int page, int item, std::string_view state) {
        return Get(Card(page, item).GetGameObject(), state);
    }
    // The five names are the buttons for the five card states. Get returns inactive objects too,
    // so ActiveSelf has to decide which are shown.
    int VisibleButtons(int page, int item) {
        int shown = 0;
        for (const char* name : {"Equip", "Unequip", "GetForRV", "BuyForCoins", "Locked"})
            shown += Button(page, item, name).ActiveSelf() ? 1 : 0;
        return shown;
    }
    bool Showing(std::string_view model) { return Get(*roots.at("StorePreview"), model).ActiveSelf(); }
    // An absent list becomes an empty one, so a missing save shows up as a failed comparison, not
    // as an exception.
    static std::vector<int> Saved(std::optional<std::vector<int>> list) {
        return list.value_or(std::vector<int>{});
    }

    engine::testing::Harness h;
    // Built with the fixture and after the harness it takes, so tests can use the currency before
    // Open.
    screentest::Modules modules{h};
    std::map<std::string, GameObject*> roots;
    game::StoreManager* manager = nullptr;
    game::StorePreview* preview = nullptr;
};

TEST_F(Store, AFirstVisitOwnsAndEquipsEachPagesFirstItemAndLocksTheCoinItems) {
    std::vector<game::LoadingScreen::StateNames> toggled;
    // Subscribed before Open, because the store asks for the overlay to be hidden while it is
    // opening.
    gametest::Subscription<bool, game::LoadingScreen::StateNames> overlay{
        game::LoadingScreen::OnLoadingScreenToggled, [&](bool show, game::LoadingScreen::StateNames state) {
            EXPECT_FALSE(show);
            toggled.push_back(state);
        }};
    Open();
    EXPECT_EQ(toggled,
              std::vector<game::LoadingScreen::StateNames>{game::LoadingScreen::StateNames::StoreState});
    // A state names the action on offer: Unequip means owned and equipped. Scanner 3 is paid for
    // with videos, so it is on offer from the start, while the coin items are locked.
    EXPECT_EQ(States(0), (std::vector<State>{State::Unequip, State::Locked, State::Locked, State::Locked}));
    EXPECT_EQ(States(1), (std::vector<State>{State::Unequip, State::Locked, State::Locked, State::GetForRV}));
    for (int page = 0; page < 2; ++page)
        for (int item = 0; item < 4; ++item) EXPECT_EQ(VisibleButtons(page, item), 1) << page << "/" << item;
    EXPECT_TRUE(Showing("Blaster_0"));
    EXPECT_TRUE(Get(*roots.at("StorePreview"), "BlasterStand").ActiveSelf());
    EXPECT_FALSE(Get(*roots.at("StorePreview"), "ScannerStand").ActiveSelf());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("equippedItems")) << "nothing is written until the player acts";
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("boughtItems0"));

    // Crowns by price type (none, three for videos, one for coins) and the prices.
    auto crowns = [&](int page, int item) {
        int shown = 0;
        for (int i = 0; i < 3; ++i)
            shown += Get(Card(page, item).GetGameObject(), "Crown_" + std::to_string(i)).ActiveSelf();
        return shown;
    };
    EXPECT_EQ(crowns(0, 0), 0);
    EXPECT_EQ(crowns(0, 1), 1);
    EXPECT_EQ(crowns(1, 3), 3);
    EXPECT_EQ(Get<engine::Text>(Button(0, 2, "BuyForCoins"), "Label").GetText(), "200");
    EXPECT_EQ(Get<engine::Text>(Button(1, 3, "GetForRV"), "Label").GetText(), "0/3");
}

TEST_F(Store, ACoinItemStaysLockedUntilTheResultScreenHasOpenedIt) {
    SaveManager::Instance().SaveOpeningItemIndex(3);  // opened: blasters 1 and 2, scanner 1
    Open();
    // Opening turns Locked into BuyForCoins but gives nothing away. Blaster 3 and scanner 2 are
    // not opened yet, and the video item is not affected.
    EXPECT_EQ(States(0),
              (std::vector<State>{State::Unequip, State::BuyForCoins, State::BuyForCoins, State::Locked}));
    EXPECT_EQ(States(1),
              (std::vector<State>{State::Unequip, State::BuyForCoins, State::Locked, State::GetForRV}));
}

TEST_F(Store, SavedProgressIsReadForgivingly) {
    SaveManager::Instance().SaveBoughtItems(std::vector<int>{0, 1}, 0);   // shorter than the page
    SaveManager::Instance().SaveEquippedItems(std::vector<int>{7, 3});    // 7 is no blaster
    engine::PlayerPrefs::SetString("boughtItems1", "owned: everything");  // unreadable
    Open();
    // Equipped item 7 does not exist, so the page falls back to item 0, which counts as owned
    // although the save holds 0 for it. Blaster 1 is owned and can be equipped; the two entries
    // missing from the list count as not owned.
    EXPECT_EQ(States(0), (std::vector<State>{State::Unequip, State::Equip, State::Locked, State::Locked}));
    EXPECT_EQ(manager->EquippedItem(0), 0);
    EXPECT_EQ(manager->EquippedItem(1), 3) << "equipped, though not owned: the save says so";
    // The unreadable list leaves the page with its free first item alone, and is reported as a
    // warning that names the key.
    EXPECT_TRUE(manager->IsOwned(1, 0));
    EXPECT_FALSE(manager->IsOwned(1, 3));
    EXPECT_TRUE(h.Log().Contains(engine::LogLevel::Warning, "boughtItems1"));
}

TEST_F(Store, BuyingWithCoinsOwnsEquipsAndShowsTheItem) {
    SaveManager::Instance().SaveOpeningItemIndex(3);
    // Blaster 1 costs 100, leaving 150 of the 250 coins. Blaster 2 costs 200, so the second
    // purchase below is refused.
    modules.currency->AddCoins(250, "test");
    Open();
    screentest::Sounds sounds;
    ASSERT_TRUE(screentest::Tap(h, Button(0, 1, "BuyForCoins")));
    EXPECT_EQ(modules.currency->coins(), 150);
    EXPECT_EQ(Saved(SaveManager::Instance().GetBoughtItems(0)), (std::vector<int>{1, 1, 0, 0}))
        << "the whole page, its free first item included";
    // This list has one entry for each page, holding the index of its equipped item: blaster 1 and
    // scanner 0.
    EXPECT_EQ(Saved(SaveManager::Instance().GetEquippedItems()), (std::vector<int>{1, 0}));
    EXPECT_EQ(States(0),
              (std::vector<State>{State::Equip, State::Unequip, State::BuyForCoins, State::Locked}));
    EXPECT_TRUE(Showing("Blaster_1"));
    EXPECT_FALSE(Showing("Blaster_0"));
    // One tap gives three sounds, and comparing the lists checks their order as well as their
    // number.
    EXPECT_EQ(sounds.played,
              (std::vector<Sound>{Sound::ButtonClick, Sound::BuyEquipment, Sound::ButtonClick}));

    // Short of coins: refused, nothing changes.
    int refused = 0;
    gametest::Subscription<> poor{game::CurrencyManager::OnNotEnoughCoins, [&] { ++refused; }};
    ASSERT_TRUE(screentest::Tap(h, Button(0, 2, "BuyForCoins")));
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(modules.currency->coins(), 150);
    EXPECT_EQ(States(0)[2], State::BuyForCoins);
}

TEST_F(Store, VideosEarnAnItemOneAtATimeWhileOnline) {
    // In place before Open, so the card is already online when its alpha is read. Without it the
    // card is offline, as in the next test.
    screentest::OnlineProbe online(h);
    // One of the three videos for scanner 3 has been watched already, so two more calls complete
    // it.
    SaveManager::Instance().SaveRVProgress(1, 1, 3);
    Open();
    // Held by reference, as the card rewrites the same label after each video.
    auto& progress = Get<engine::Text>(Button(1, 3, "GetForRV"), "Label");
    EXPECT_EQ(progress.GetText(), "1/3");
    EXPECT_FLOAT_EQ(Get<engine::CanvasGroup>(Card(1, 3).GetGameObject(), "GetForRV").Alpha(), 1.0f);

    Card(1, 3).ShowRV();
    EXPECT_EQ(progress.GetText(), "2/3");
    EXPECT_EQ(States(1)[3], State::GetForRV);
    Card(1, 3).ShowRV();
    EXPECT_EQ(States(1)[3], State::Unequip) << "the last video owns and equips it";
    EXPECT_EQ(SaveManager::Instance().GetRVProgress(1, 3), 3) << "the count is not reset";
    EXPECT_EQ(Saved(SaveManager::Instance().GetBoughtItems(1)), (std::vector<int>{1, 0, 0, 1}));
    EXPECT_EQ(Saved(SaveManager::Instance().GetEquippedItems()), (std::vector<int>{0, 3}));
}

TEST_F(Store, OfflineTheVideoButtonsFadeAndDoNothing) {
    Open();
    EXPECT_FLOAT_EQ(Get<engine::CanvasGroup>(Card(1, 3).GetGameObject(), "GetForRV").Alpha(), 0.65f);
    // Called directly and not through a tap, so the refusal has to come from the card itself and
    // not from a blocked button.
    Card(1, 3).ShowRV();
    EXPECT_EQ(SaveManager::Instance().GetRVProgress(1, 3), 0);
    EXPECT_EQ(States(1)[3], State::GetForRV);
}

TEST_F(Store, EquippingMovesTheMarkAndTakingAnItemOffEquipsTheFreeOne) {
    // Both blasters are owned but none is saved as equipped, so the free one is equipped at first.
    SaveManager::Instance().SaveBoughtItems(std::vector<int>{1, 1, 0, 0}, 0);
    Open();
    ASSERT_TRUE(screentest::Tap(h, Button(0, 1, "Equip")));
    EXPECT_EQ(States(0)[0], State::Equip);
    EXPECT_EQ(States(0)[1], State::Unequip);
    EXPECT_EQ(Saved(SaveManager::Instance().GetEquippedItems()), (std::vector<int>{1, 0}));

    // A page is never left without an equipped item: taking blaster 1 off moves the mark to item
    // 0. It stays owned and offers Equip again.
    ASSERT_TRUE(screentest::Tap(h, Button(0, 1, "Unequip")));
    EXPECT_EQ(States(0)[0], State::Unequip);
    EXPECT_EQ(States(0)[1], State::Equip);
    EXPECT_TRUE(Showing("Blaster_1")) << "the preview keeps the item just taken off";

    ASSERT_TRUE(screentest::Tap(h, Button(0, 0, "Unequip")));
    EXPECT_EQ(States(0)[0], State::Unequip) << "the free item cannot be taken off";
    // The first entry went from 1 back to 0, so taking an item off is saved as well.
    EXPECT_EQ(Saved(SaveManager::Instance().GetEquippedItems()), (std::vector<int>{0, 0}));
}

TEST_F(Store, PageButtonsTurnToTheOtherPageAndItsEquippedItem) {
    // Scanner 3 and not 0, so the preview check below can tell the equipped item from the page's
    // first one.
    SaveManager::Instance().SaveEquippedItems(std::vector<int>{0, 3});
    Open();
    GameObject& canvas = *roots.at("StoreCanvas");
    auto& turner = *roots.at("PageTurning")->GetComponent<game::PageTurning>();
    screentest::Sounds sounds;

    ASSERT_TRUE(screentest::Tap(h, Get(canvas, "BlastersButton")));
    EXPECT_TRUE(sounds.played.empty()) << "the page shown already";
    ASSERT_TRUE(screentest::Tap(h, Get(canvas, "ScannersButton")));
    EXPECT_EQ(sounds.played, std::vector<Sound>{Sound::ButtonClick});
    // Checked before time moves on: the preview changes with the tap, while the pages are still
    // turning.
    EXPECT_EQ(preview->CurrentPreviewType(), 1);
    EXPECT_TRUE(Showing("Scanner_3"));
    // Outlasts the turn, so the sizes and positions below are its end values.
    h.RunFor(0.45f);
    EXPECT_EQ(turner.CurrentPage(), 1);
    EXPECT_FALSE(Get(canvas, "BlasterPage").ActiveSelf());
    EXPECT_EQ(Get<engine::CanvasGroup>(canvas, "ScannerPage").Alpha(), 1.0f);
    auto& wide = Get<engine::RectTransform>(canvas, "ScannersButton");
    auto& narrow = Get<engine::RectTransform>(canvas, "BlastersButton");
    // The two tabs fill one row: around its centre at 180 the wide one spans -90 to 450, and
    // around -270 the narrow one spans -450 to -90. They meet at -90, so a width cannot change
    // without the positions.
    EXPECT_NEAR(wide.SizeDelta().x, 540, 0.01f);
    EXPECT_NEAR(wide.SizeDelta().y, 161, 0.01f);
    EXPECT_NEAR(narrow.SizeDelta().x, 360, 0.01f);
    EXPECT_NEAR(wide.LocalPosition().x, 180, 0.01f);
    EXPECT_NEAR(narrow.LocalPosition().x, -270, 0.01f);
    EXPECT_NEAR(narrow.LocalPosition().y, -29, 0.01f);
    // Materials are indexed by page; progress ends at 1 on the page left behind and at 0 on the
    // one shown.
    EXPECT_EQ(turner.ButtonMaterial(0)->GetFloat("_Progress"), 1.0f);
    EXPECT_EQ(turner.ButtonMaterial(1)->GetFloat("_Progress"), 0.0f);
    EXPECT_NEAR(Get<engine::RectTransform>(Get(canvas, "ScannersButton"), "Name").OffsetMax().y, -30, 0.01f);

    // Back again halfway through: the turn is cut short and runs from where it stood.
    ASSERT_TRUE(screentest::Tap(h, Get(canvas, "BlastersButton")));
    // Too short for a full turn, so the next tap arrives while the pages are still moving.
    h.RunFor(0.15f);
    ASSERT_TRUE(screentest::Tap(h, Get(canvas, "ScannersButton")));
    h.RunFor(0.45f);
    EXPECT_FALSE(Get(canvas, "BlasterPage").ActiveSelf());
    EXPECT_TRUE(Get(canvas, "ScannerPage").ActiveSelf());
    EXPECT_EQ(Get<engine::CanvasGroup>(canvas, "ScannerPage").Alpha(), 1.0f);
    // An exact comparison: the interrupted turns must end on zero itself and leave no offset on
    // the page.
    EXPECT_EQ(Get(canvas, "ScannerPage").GetTransform().LocalPosition(), glm::vec3(0.0f));
}

TEST_F(Store, LeavingLoadsTheLevelThePlayerCameFromOnce) {
    // 12 % 10 is 2, counted from 0, and the scene names count from 1, which gives "Level_3".
    SaveManager::Instance().SaveLevelsCompleted(12);  // 12 of a 10-level rotation: the third level
    Open();
    std::vector<std::string> leaving;
    gametest::Subscription<const std::string&> left{game::SceneLoadController::OnSceneUnloaded,
                                                    [&](const std::string& s) { leaving.push_back(s); }};
    std::vector<std::string> requested;
    // Subscribed after Open, so the store's own load is not in the list. Names arrive when a scene
    // has loaded, not when it is asked for.
    gametest::Subscription<engine::Scene&, engine::LoadSceneMode> loaded{
        engine::SceneManager::Current().OnSceneLoaded,
        [&](engine::Scene& s, engine::LoadSceneMode) { requested.push_back(s.Name()); }};
    GameObject& close = Get(*roots.at("StoreCanvas"), "Close");
    ASSERT_TRUE(screentest::Tap(h, close));
    // No frame is stepped between the taps by the test, so the second comes while the first load
    // is still under way.
    ASSERT_TRUE(screentest::Tap(h, close));
    EXPECT_EQ(leaving.size(), 1u) << "one load";
    ASSERT_TRUE(h.RunUntil([&] { return !requested.empty(); }));
    EXPECT_EQ(requested, std::vector<std::string>{"Level_3"});
}

// A press while another scene is still loading is ignored by the scene loader; the store hears that and the
// next press leaves.
TEST_F(Store, ACloseIgnoredWhileAnotherLoadRunsLeavesTheNextPressWorking) {
    SaveManager::Instance().SaveLevelsCompleted(12);
    Open();
    // The loader the store uses too, so a load started here is the one its button runs into.
    auto& loader = modules.container->Resolve<game::SceneLoadController>();
    std::vector<std::string> requested;
    gametest::Subscription<engine::Scene&, engine::LoadSceneMode> loaded{
        engine::SceneManager::Current().OnSceneLoaded,
        [&](engine::Scene& s, engine::LoadSceneMode) { requested.push_back(s.Name()); }};
    // Not waited for, so the load is still running when the close button is tapped.
    auto busy = loader.LoadPersistentScene("Level_1");
    GameObject& close = Get(*roots.at("StoreCanvas"), "Close");
    ASSERT_TRUE(screentest::Tap(h, close));
    EXPECT_TRUE(h.Log().Contains(engine::LogLevel::Warning, "Ignored the load of Level_3"));
    ASSERT_TRUE(h.RunUntil([&] { return busy.IsDone(); }));
    // The ignored press must not disturb the running load, which still succeeds and is the one
    // scene to arrive.
    EXPECT_TRUE(busy.Result());
    EXPECT_EQ(requested, std::vector<std::string>{"Level_1"});

    // The same button works again only if the store has dropped its note of having left; the guard
    // against a double press would otherwise swallow this tap.
    ASSERT_TRUE(screentest::Tap(h, close));
    ASSERT_TRUE(h.RunUntil([&] { return requested.size() == 2; }));
    EXPECT_EQ(requested.back(), "Level_3");
}

}  // namespace
