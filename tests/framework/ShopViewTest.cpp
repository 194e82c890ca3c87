// The shop panel over the shipped catalogue: tabs, cells, prices, scrolling and the random unlock, driven by
// taps the way the shop screen shows it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/InputSimulator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/Text.h"
#include "FrameworkTestSupport.h"
#include "framework/currency/Currency.h"
#include "framework/shop/ShopData.h"
#include "framework/shop/ShopSaver.h"
#include "framework/shop/ui/ShopController.h"
#include "framework/shop/ui/ShopView.h"
#include "support/Harness.h"

using namespace engine;
using framework::ShopItemView;
using framework::ShopSaver;
using framework::ShopView;

namespace {

// Builds the real panel from its template, connects it through a ShopController and drives it with
// taps or direct clicks. A test prepares purchases and usually coins first, then calls Open, and
// only after that uses view, topBar, panel or controller, which are null until then.
class ShopViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ShopSaver::ResetState();
        data = Resources::Load<framework::ShopData>("Framework/Shop/ShopData");
        currency = Resources::Load<framework::Currency>("Framework/Currency");
        ASSERT_NE(data, nullptr);
        ASSERT_NE(currency, nullptr);
        // Loaded here rather than in Open, so that tests can save purchases beforehand; a Save
        // before Load would stay in memory only.
        data->Load();
    }
    void TearDown() override {
        // Goes first, while the harness is still alive and the saver still has its state.
        controller.reset();
        ShopSaver::ResetState();
    }
    // The panel as the shop screen shows it: its purchases saved, its chosen skins loaded.
    void Open() {
        // The variables must hold their skins before the panel is built, because it selects its
        // first cell from them.
        data->LoadPreviousSkin();
        GameObject& canvasGo = h.Create("ShopScreen");
        canvasGo.AddComponent<RectTransform>();
        canvasGo.AddComponent<Canvas>();
        auto* source = AssetDatabase::Current().Load<Template>("templates/Framework/ShopPanel");
        ASSERT_NE(source, nullptr);
        panel = &Instantiate(*source, &canvasGo.GetTransform());
        view = panel->GetComponent<ShopView>();
        topBar = panel->GetComponentInChildren<framework::ShopTopBarView>();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(topBar, nullptr);
        controller = std::make_unique<framework::ShopController>(*data, *topBar, *view, *currency);
        // The controller only announces a purchase; this handler writes it to the shop file, as
        // the owner of the controller has to do.
        controller->OnPurchasedClick.Add([this](ShopItemView& item) { data->Save(item.Hash(), true); });
        // Collects true when a pick starts and false when it ends, so two entries mean one
        // finished pick.
        controller->OnShopAnimationValueChanged.Add([this](bool running) { animation.push_back(running); });
        h.Step();
    }
    // The currency is changed by differences, so this adds whatever is missing: with 200 coins
    // held and 50 wanted it adds -150.
    void SetCoins(int coins) { currency->AddToValue(coins - currency->Value().Coins, framework::FxEnum::None, nullptr); }
    framework::ShopData::Categories& Category(int index) { return data->CategoriesList()[static_cast<std::size_t>(index)]; }
    // The cells of the category now shown, in catalogue order. After a tab switch the same call
    // returns other cells.
    std::vector<ShopItemView*> Cells() { return view->CellsOf(*view->ShownCategory()); }
    // Dereferences the result, so the name must exist in the panel.
    GameObject& Find(const char* name) { return *FindIn(*panel, name); }
    // Depth first, starting with the object itself; the first match wins when a name occurs twice.
    // Inactive objects are found too, which the check of the hidden unlock button needs.
    static GameObject* FindIn(GameObject& o, const std::string& name) {
        if (o.Name() == name) return &o;
        for (const auto& child : o.Children())
            if (GameObject* found = FindIn(*child, name)) return found;
        return nullptr;
    }
    framework::UIButton& Unlock() { return *Find("UnlockButton").GetComponent<framework::UIButton>(); }
    std::string Price() { return Find("Price").GetComponent<Text>()->GetText(); }
    void Tap(GameObject& object) {
        InputSimulator::TapUi(object);
        // Gives the tap two frames to be handled, so tests can check its effect right after the
        // call.
        h.Step(2);
    }
    void TapTab(int index) { Tap(topBar->Items()[static_cast<std::size_t>(index)]->GetGameObject()); }
    RectTransform& Content() { return *Find("Content").GetComponent<RectTransform>(); }

    engine::testing::Harness h;
    // The raw pointers own nothing: the assets come from Resources, and the panel with its
    // components belongs to the scene.
    framework::ShopData* data = nullptr;
    framework::Currency* currency = nullptr;
    GameObject* panel = nullptr;
    ShopView* view = nullptr;
    framework::ShopTopBarView* topBar = nullptr;
    std::unique_ptr<framework::ShopController> controller;
    std::vector<bool> animation;
};

TEST_F(ShopViewTest, ItOpensOnTheFirstCategoryWithItsChosenSkinSelected) {
    Open();
    EXPECT_EQ(view->ShownCategory(), &Category(0));
    ASSERT_EQ(Cells().size(), 8u);
    EXPECT_EQ(topBar->Items().size(), 3u);
    EXPECT_TRUE(topBar->Items()[0]->IsActive());
    EXPECT_FALSE(topBar->Items()[1]->IsActive());
    EXPECT_TRUE(Cells()[0]->IsPurchased());
    EXPECT_FALSE(Cells()[1]->IsPurchased());
    EXPECT_EQ(view->SelectedItem(), Cells()[0]) << "the first skin, by the chosen-skin fallback";
    // One item, the default, is purchased, and the price for a count of 1 is 100.
    EXPECT_EQ(Price(), "100");
    EXPECT_TRUE(h.Log().Errors().empty()) << frameworktest::ErrorText(h.Log());
}

TEST_F(ShopViewTest, EachUnlockRaisesThePriceAndTheLastOneHidesTheUnlockButton) {
    // Enough for all three unlocks: 1000 - 100 = 900, - 200 = 700, - 250 = 450. Of the four hats,
    // the default is already purchased.
    SetCoins(1000);
    Open();
    TapTab(1);  // hats: four items
    ASSERT_EQ(view->ShownCategory(), &Category(1));
    EXPECT_EQ(Price(), "100");
    Tap(Unlock().GetGameObject());
    // The pick runs over many frames, so the price and the count are checked only after its end
    // was announced.
    ASSERT_TRUE(h.RunUntil([&] { return animation.size() == 2; }, 3.0f));
    EXPECT_EQ(Category(1).GetCountPurchasedItemsInCategorie(), 2);
    EXPECT_EQ(Price(), "200");
    EXPECT_EQ(currency->Value().Coins, 900);
    // Invokes the click directly instead of tapping. Fewer locked hats remain for each pick, two
    // now and one next, so the waits can be shorter.
    Unlock().OnClick().Invoke();
    h.RunFor(1.0f);
    EXPECT_EQ(Price(), "250");
    EXPECT_EQ(currency->Value().Coins, 700);
    Unlock().OnClick().Invoke();
    h.RunFor(0.5f);
    EXPECT_EQ(Category(1).GetCountPurchasedItemsInCategorie(), 4);
    EXPECT_FALSE(Unlock().GetGameObject().ActiveSelf()) << "nothing left to unlock";
    EXPECT_EQ(currency->Value().Coins, 450);
    EXPECT_EQ(animation, (std::vector<bool>{true, false, true, false, true, false}));
}

TEST_F(ShopViewTest, BelowThePriceTheUnlockIgnoresTapsAndTheCoinsButtonBounces) {
    // Below 100, the price of the first unlock.
    SetCoins(50);
    Open();
    auto& shine = *Find("GetCoinsButton").GetComponent<ShineEffect>();
    EXPECT_FALSE(Unlock().Interactable());
    EXPECT_TRUE(shine.IsPlaying());
    h.RunFor(0.3f);
    EXPECT_GT(Find("GetCoinsButton").GetTransform().LocalScale().x, 1.01f);
    Tap(Unlock().GetGameObject());
    h.RunFor(0.5f);
    EXPECT_TRUE(animation.empty());
    EXPECT_EQ(currency->Value().Coins, 50);

    // The button and the shine follow the change of coins at once, with no frame in between; the
    // scale of the bouncing button is back to 1 only after the next step.
    SetCoins(150);
    EXPECT_TRUE(Unlock().Interactable());
    EXPECT_FALSE(shine.IsPlaying());
    h.Step();
    EXPECT_EQ(Find("GetCoinsButton").GetTransform().LocalScale(), glm::vec3(1.0f));

    int getCoins = 0;
    controller->OnGetCoinsClick.Add([&] { ++getCoins; });
    Tap(Find("GetCoinsButton"));
    EXPECT_EQ(getCoins, 1);
}

TEST_F(ShopViewTest, APurchasedCellScrollsTheGridOnlyInACategoryOfMoreThanSixItems) {
    // Saved before Open, so both cells are unlocked when the panel is built.
    data->Save("body-5", true);
    data->Save("colour-4", true);
    Open();
    RectTransform& content = Content();
    const float width = content.Rect().width;
    const float top = content.OffsetMax().y;
    Tap(Cells()[0]->GetGameObject());
    h.RunFor(0.3f);
    EXPECT_EQ(content.OffsetMax().y, top) << "the default cell does not scroll";

    Tap(Cells()[4]->GetGameObject());  // the second row
    // Caught midway, to show that the content glides and does not jump; after the next 0.15 s it
    // must have arrived.
    h.RunFor(0.1f);
    EXPECT_GT(content.OffsetMax().y, top);
    h.RunFor(0.15f);
    // The first row comes to rest at 20, as the tab switch test shows, and the second one 280 + 40
    // further, at 340.
    EXPECT_NEAR(content.OffsetMax().y, 20.0f + 280.0f + 40.0f, 1e-3f) << "its row at the top";
    EXPECT_NEAR(content.Rect().width, width, 1e-3f);
    EXPECT_EQ(view->SelectedItem(), Cells()[4]);
    EXPECT_EQ(Category(0).CategoriesValue()->Value()->Hash(), "body-5");

    TapTab(2);  // colours: six items
    EXPECT_EQ(content.OffsetMax().y, top) << "a category is shown from the top";
    const float before = content.OffsetMax().y;
    Tap(Cells()[3]->GetGameObject());
    // Six items are not more than six, so the selection changes but the content stays.
    h.RunFor(0.3f);
    EXPECT_EQ(content.OffsetMax().y, before);
    EXPECT_EQ(view->SelectedItem(), Cells()[3]);
}

TEST_F(ShopViewTest, LockedCellsIgnoreTaps) {
    Open();
    int selected = 0;
    // Listens on the view itself, so a tap on a locked cell is shown to stop before any selection
    // is raised.
    view->OnItemSelected.Add([&](framework::ShopData::Categories&, ShopItemView&) { ++selected; });
    Tap(Cells()[3]->GetGameObject());
    EXPECT_EQ(selected, 0);
    EXPECT_EQ(view->SelectedItem(), Cells()[0]);
    EXPECT_EQ(Category(0).CategoriesValue()->Value()->Hash(), "body-1");
}

TEST_F(ShopViewTest, TabSwitchesKeepTheCellsAndReselectTheChosenSkin) {
    data->Save("body-3", true);
    Open();
    Tap(Cells()[2]->GetGameObject());
    h.RunFor(0.3f);
    // Copies the cell pointers, so the later comparison proves that the very same objects come
    // back, not equal new ones.
    const std::vector<ShopItemView*> bodies = Cells();
    TapTab(1);
    EXPECT_TRUE(topBar->Items()[1]->IsActive());
    EXPECT_FALSE(topBar->Items()[0]->IsActive());
    EXPECT_EQ(Cells().size(), 4u);
    for (ShopItemView* cell : bodies) EXPECT_FALSE(cell->GetGameObject().ActiveSelf());
    TapTab(0);
    EXPECT_EQ(Cells(), bodies) << "made once, kept";
    for (ShopItemView* cell : bodies) EXPECT_TRUE(cell->GetGameObject().ActiveSelf());
    EXPECT_EQ(view->SelectedItem(), bodies[2]) << "the chosen skin again";
    // Content holds 8 + 4 = 12 cells. The third category has not been shown, and no cells exist
    // for it yet.
    EXPECT_EQ(Cells().size() + view->CellsOf(Category(1)).size(), static_cast<std::size_t>(Find("Content").Children().size()));

    h.RunFor(0.3f);  // the reselected skin scrolls its row up
    const float top = Content().OffsetMax().y;
    EXPECT_NEAR(top, 20.0f, 1e-3f);
    TapTab(0);  // the tab already shown
    h.RunFor(0.3f);
    EXPECT_EQ(Content().OffsetMax().y, top);
    EXPECT_EQ(Cells(), bodies);
}

TEST_F(ShopViewTest, ASeededPickAmongFourFlashesTwelveTimesTenthsApartAndUnlocksTheLastOne) {
    // With the default and colour-2 purchased, the last four of six colours are locked, and a
    // count of 2 makes the price exactly the 200 coins.
    data->Save("colour-2", true);
    SetCoins(200);
    Open();
    TapTab(2);
    const std::vector<ShopItemView*> cells = Cells();
    const std::vector<ShopItemView*> locked(cells.begin() + 2, cells.end());
    ASSERT_EQ(locked.size(), 4u);
    // The draws the pick makes from the same seed.
    Random::InitState(20240611);
    std::vector<int> expected;
    for (int pass = 0; pass < 3; ++pass) {
        // Each of the three passes starts again from a previous id of 0, and within a pass each
        // draw avoids the one before. That makes 3 x 4 = 12 flashes.
        int previous = 0;
        for (int step = 0; step < 4; ++step) expected.push_back(previous = ShopView::GetRandomItemId(4, previous));
    }
    // The same seed again, so the view repeats the draws made above. Any other use of Random
    // between here and the pick would shift the sequence.
    Random::InitState(20240611);
    // Invoked directly because a tap would step two frames and the first flash would be missed.
    Unlock().OnClick().Invoke();
    EXPECT_EQ(currency->Value().Coins, 0) << "paid first";
    EXPECT_EQ(animation, (std::vector<bool>{true}));
    for (std::size_t k = 0; k < expected.size(); ++k) {
        ShopItemView* flashed = locked[static_cast<std::size_t>(expected[k])];
        const float before = flashed->Outline()->Color().a;
        h.Step();
        EXPECT_GT(flashed->Outline()->Color().a, before) << "flash " << k;
        // One frame was stepped above, so this fills up the tenth of a second. The flashes start
        // at 0, 0.1 and so on up to 1.1 s, and nothing is waited after the last one.
        if (k + 1 < expected.size()) h.RunFor(0.1f - engine::testing::Harness::kFrame);
    }
    EXPECT_EQ(animation, (std::vector<bool>{true})) << "still picking after 1.1 s";
    // Passes the end of the last tenth, at 1.2 s, with a small margin.
    h.RunFor(0.12f);
    EXPECT_EQ(animation, (std::vector<bool>{true, false}));
    ShopItemView* last = locked[static_cast<std::size_t>(expected.back())];
    for (ShopItemView* cell : locked) EXPECT_EQ(cell->IsPurchased(), cell == last);
    EXPECT_TRUE(ShopSaver::GetValueByHash(last->Hash())) << "saved through the controller";
    EXPECT_EQ(view->SelectedItem(), last);
    EXPECT_EQ(Category(2).CategoriesValue()->Value(), last->ItemSkin());
    EXPECT_EQ(Price(), "250");
}

TEST_F(ShopViewTest, APickCutShortGivesThePriceBack) {
    SetCoins(500);
    Open();
    Unlock().OnClick().Invoke();
    EXPECT_EQ(currency->Value().Coins, 400);
    h.RunFor(0.3f);
    // Deactivating the panel ends the pick within the call: the 100 coins are back and the end is
    // announced before another frame runs.
    panel->SetActive(false);
    EXPECT_EQ(currency->Value().Coins, 500);
    EXPECT_EQ(animation, (std::vector<bool>{true, false}));
    EXPECT_EQ(Category(0).GetCountPurchasedItemsInCategorie(), 1);

    panel->SetActive(true);
    Unlock().OnClick().Invoke();
    h.RunFor(0.3f);
    // The second way to cut a pick short. A frame is stepped after Destroy before the refund is
    // checked.
    Destroy(*panel);
    h.Step();
    EXPECT_EQ(currency->Value().Coins, 500);
    EXPECT_EQ(Category(0).GetCountPurchasedItemsInCategorie(), 1);
}

TEST_F(ShopViewTest, DisposingTheControllerRemovesItsHandlers) {
    Open();
    EXPECT_EQ(view->OnItemSelected.HandlerCount(), 1u);
    EXPECT_EQ(topBar->OnCategoriesClicked.HandlerCount(), 1u);
    // The view and the tab bar live on; only the controller's handlers go.
    controller->OnDispose();
    EXPECT_EQ(view->OnItemSelected.HandlerCount(), 0u);
    EXPECT_EQ(view->OnPurchasedClick.HandlerCount(), 0u);
    EXPECT_EQ(view->OnAnimationValueChanged.HandlerCount(), 0u);
    EXPECT_EQ(view->OnGetCoinsClick.HandlerCount(), 0u);
    EXPECT_EQ(topBar->OnCategoriesClicked.HandlerCount(), 0u);
    // The tab click reaches the view through the controller, so after disposal the first category
    // stays.
    TapTab(1);
    EXPECT_EQ(view->ShownCategory(), &Category(0));
}

// Needs no panel or harness, since the draws are passed in as a function.
TEST(ShopRandomPick, TheIdAvoidsThePreviousOneWithScriptedDraws) {
    struct Case {
        int count;
        int previous;
        std::vector<int> draws;
        int expected;
        std::size_t used;
    };
    // Draws alternate: first an id, then after each clash a smaller count and a new id below it.
    // For count 4 and previous 1, the draws 1, 3, 1, 2, 0 mean id 1 clashes, count 3, id 1
    // clashes, count 2, id 0 is taken.
    const Case cases[] = {
        {5, 3, {2}, 2, 1},               // no clash
        {4, 0, {0, 3, 2}, 2, 3},         // a clash: a smaller count, a new draw
        {4, 1, {1, 3, 1, 2, 0}, 0, 5},   // clashes until it differs
        {4, 1, {1, 1, 0}, 0, 3},         // the count fell below two: the loop ends
        {4, 0, {0, 1, 0}, 0, 3},         // ...even when the draw still equals the previous one
        {4, 2, {2, 0, 0}, 0, 3},         // a count of zero draws its minimum
        {1, 0, {0}, 0, 1},               // a single item is always picked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count * 100 + c.previous);
        std::size_t next = 0;
        const int id = ShopView::GetRandomItemId(c.count, c.previous, [&](int min, int max) {
            // at() throws when more draws are asked for than the case scripts; the check of next
            // after the call catches fewer.
            const int draw = c.draws.at(next++);
            EXPECT_GE(draw, min);
            // The upper bound is exclusive, except that an empty range still yields its minimum:
            // for 0 to 0 the draw 0 is accepted.
            EXPECT_LT(draw, std::max(max, min + 1));
            return draw;
        });
        EXPECT_EQ(id, c.expected);
        EXPECT_EQ(next, c.used);
        EXPECT_LT(id, c.count);
    }
}

}  // namespace
