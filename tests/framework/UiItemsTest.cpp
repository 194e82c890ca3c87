// The UI items: level label, pop-in scale, settings button, shop badge, reward button, stars, safe area.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/data/Variable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "FrameworkTestSupport.h"
#include "framework/currency/Currency.h"
#include "framework/shop/ShopSaver.h"
#include "framework/tween_components/TweenAnimation.h"
#include "framework/ui/RewardShineAnimation.h"
#include "framework/ui/TweenAnimationPlayer.h"
#include "framework/ui/items/LevelNumberIndicator.h"
#include "framework/ui/items/SafeArea.h"
#include "framework/ui/items/ScaleAnimation.h"
#include "framework/ui/items/SettingsButton.h"
#include "framework/ui/items/ShopButtonView.h"
#include "framework/ui/items/ShopRewardButton.h"
#include "framework/ui/items/Star.h"
#include "framework/ui/items/StarContainer.h"
#include "support/Harness.h"

using namespace engine;
using frameworktest::Configure;

namespace {

class UiItemsTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject& c = h.Create("Canvas");
        c.AddComponent<RectTransform>();
        canvas = &c.AddComponent<Canvas>();
    }
    // A switched-off UI object under the canvas (or `parent`), to be configured before it wakes.
    GameObject& Ui(const std::string& name, Transform* parent = nullptr) {
        // A null parent means the canvas. The object is switched off before its components are
        // added, so the caller has to switch it on once Configure has filled the fields.
        GameObject& go = h.Create(name, parent ? parent : &canvas->GetTransform());
        go.SetActive(false);
        go.AddComponent<RectTransform>();
        return go;
    }

    engine::testing::Harness h;
    Canvas* canvas = nullptr;
};

TEST_F(UiItemsTest, TheLevelLabelShowsTheIndexPlusOne) {
    IntVariable level;
    GameObject& go = Ui("Level");
    Text& text = go.AddComponent<Text>();
    auto& indicator = go.AddComponent<framework::LevelNumberIndicator>();
    // Each ref is a key into the map that follows. The label field is given the whole GameObject
    // and ends up with the Text on it, so one entry can serve fields of different component types.
    Configure(indicator, {{"_levelNumber", {{"ref", "go"}}}, {"_levelVariable", {{"ref", "level"}}}},
              {{"go", &go}, {"level", &level}});
    go.SetActive(true);
    h.Step();
    EXPECT_EQ(text.GetText(), "1");
    // No frame is stepped before the check: the label listens to the variable and rewrites its
    // text inside SetValue. This is also why it has to unsubscribe when destroyed, as the variable
    // lives on.
    level.SetValue(4);
    EXPECT_EQ(text.GetText(), "5");
    Destroy(go);
    h.Step();
    EXPECT_EQ(level.OnValueChanged.HandlerCount(), 0u);
}

TEST_F(UiItemsTest, AScaleAnimationStartsHiddenAndItsHideStopsNoRunningShow) {
    GameObject& go = Ui("Badge");
    // Set before waking, because the component remembers this scale as the size to grow to and
    // then sets the scale to 0. The last check expects 2 again, not 1.
    go.GetTransform().SetLocalScale(glm::vec3(2.0f));
    auto& scale = go.AddComponent<framework::ScaleAnimation>();
    Configure(scale, {{"_duration", 0.4}, {"_delay", 0.1}});
    go.SetActive(true);
    EXPECT_FALSE(go.ActiveSelf());
    EXPECT_EQ(go.GetTransform().LocalScale(), glm::vec3(0.0f));
    scale.Show();
    EXPECT_TRUE(go.ActiveSelf());
    h.RunFor(0.1f);
    EXPECT_EQ(go.GetTransform().LocalScale(), glm::vec3(0.0f)) << "its delay";
    // At 0.3 s the show is halfway: 0.1 s of delay, then 0.2 s of 0.4 s. Hide only switches the
    // object off, so the tween goes on and reaches full size at 0.5 s, before the last check at
    // 0.6 s.
    h.RunFor(0.2f);
    scale.Hide();
    EXPECT_FALSE(go.ActiveSelf());
    h.RunFor(0.3f);
    EXPECT_NEAR(go.GetTransform().LocalScale().x, 2.0f, 1e-3f) << "the show ran on";
}

class SettingsButtonTest : public UiItemsTest {
protected:
    void SetUp() override {
        UiItemsTest::SetUp();
        // The fixture owns the sprites, while the component and the refs map only hold plain
        // pointers to them.
        off = std::make_unique<Sprite>("off.png", glm::vec4(0, 0, 8, 8));
        on = std::make_unique<Sprite>("on.png", glm::vec4(0, 0, 8, 8));
        root = &Ui("Settings");
        root->AddComponent<Image>();
        mainButton = &root->AddComponent<Button>();
        GameObject& container = Ui("Elements", &root->GetTransform());
        // The height matters: the closed panel sits exactly this far up, so the 360 expected by
        // the test comes from here.
        container.GetComponent<RectTransform>()->SetSizeDelta({120, 360});
        container.AddComponent<VerticalLayoutGroup>();
        std::map<std::string, Object*> refs{{"container", &container}, {"off", off.get()}, {"on", on.get()}};
        nlohmann::json fields{{"_elementsContainer", {{"ref", "container"}}}};
        // Each name serves three times: as the object's name, as the key in refs and as the field
        // of the component. The order also fixes the indices, so buttons[0] is the sound toggle.
        for (const char* name : {"_soundBtn", "_musicBtn", "_vibroBtn"}) {
            GameObject& toggle = Ui(name, &container.GetTransform());
            buttons.push_back(&toggle.AddComponent<Button>());
            logos.push_back(&toggle.AddComponent<Image>());
            refs[name] = &toggle;
            // Button and logo both refer to the same object, which carries both components. The
            // sprite order is the meaning: index 0 is shown when off and index 1 when on.
            fields[name] = {{"button", {{"ref", name}}}, {"Logo", {{"ref", name}}}, {"Sprites", {{{"ref", "off"}}, {{"ref", "on"}}}}};
            toggle.SetActive(true);
        }
        container.SetActive(true);
        // Added and configured while the root is still off. Switching on the root then wakes the
        // toggles, the container and this component with all references in place.
        settings = &root->AddComponent<framework::SettingsButton>();
        Configure(*settings, fields, refs);
        elements = container.GetComponent<RectTransform>();
        root->SetActive(true);
        h.Step();
    }

    std::unique_ptr<Sprite> off, on;
    GameObject* root = nullptr;
    Button* mainButton = nullptr;
    std::vector<Button*> buttons;
    std::vector<Image*> logos;
    RectTransform* elements = nullptr;
    framework::SettingsButton* settings = nullptr;
};

TEST_F(SettingsButtonTest, ItsTogglesStartOnAndTwoClicksOpenThenCloseThePanel) {
    EXPECT_EQ(elements->LocalPosition().y, 360.0f) << "closed: raised by its own height";
    for (Image* logo : logos) EXPECT_EQ(logo->GetSprite(), on.get());
    EXPECT_TRUE(settings->SoundButton().State);

    int opened = 0;
    // Raised for opening only: after one opening and one closing click the count is still 1.
    settings->OnAnimateButtons.AddListener([&] { ++opened; });
    mainButton->OnClick().Invoke();
    // The state flips with the click itself, while the panel needs the following 0.25 s to slide.
    // Open, it rests at y = 10 and not at 0.
    EXPECT_TRUE(settings->IsShown());
    h.RunFor(0.25f);
    EXPECT_NEAR(elements->LocalPosition().y, 10.0f, 1e-3f);
    mainButton->OnClick().Invoke();
    EXPECT_FALSE(settings->IsShown());
    h.RunFor(0.25f);
    EXPECT_NEAR(elements->LocalPosition().y, 360.0f, 1e-3f);
    EXPECT_EQ(opened, 1);

    buttons[0]->OnClick().Invoke();
    EXPECT_FALSE(settings->SoundButton().State);
    EXPECT_EQ(logos[0]->GetSprite(), off.get());
    EXPECT_TRUE(settings->MusicButton().State) << "each toggle flips only itself";
}

TEST_F(UiItemsTest, TheShopBadgeShowsWhileTheCoinsCoverTheCheapestUnlock) {
    // The saver keeps its state outside the fixture, so it is reset before and after. Otherwise
    // unlocks from another test could change which item is the cheapest.
    framework::ShopSaver::ResetState();
    frameworktest::TestCatalogue catalogue({{"a1", "a2"}, {"b1", "b2", "b3"}});
    catalogue.data->Load();
    framework::Currency coins;
    // One coin short of the cheapest price of 100. OnLoaded puts this default in place, so adding
    // 1 lands exactly on the limit, where the badge must already show.
    coins.SetDefaultValue({99, nullptr});
    coins.OnLoaded();
    GameObject& marker = Ui("Marker");
    GameObject& go = Ui("ShopButton");
    auto& badge = go.AddComponent<framework::ShopButtonView>();
    Configure(badge, {{"_marker", {{"ref", "marker"}}}, {"_currency", {{"ref", "coins"}}}}, {{"marker", &marker}, {"coins", &coins}});
    go.SetActive(true);
    coins.AddToValue(1, nullptr);
    EXPECT_FALSE(marker.ActiveSelf()) << "no catalogue before Init";
    // Init evaluates the badge at once, with no change of the coins needed. From here on each
    // change is followed both ways: 99 hides the marker and 100 shows it again.
    badge.Init(*catalogue.data);
    EXPECT_TRUE(marker.ActiveSelf()) << "100 coins, and the cheapest unlock costs 100";
    coins.AddToValue(-1, nullptr);
    EXPECT_FALSE(marker.ActiveSelf());
    coins.AddToValue(1, nullptr);
    EXPECT_TRUE(marker.ActiveSelf());
    Destroy(go);
    h.Step();
    EXPECT_EQ(coins.OnValueChanged.HandlerCount(), 0u);
    framework::ShopSaver::ResetState();
}

TEST_F(UiItemsTest, TheRewardButtonBouncesAndShinesUntilStopped) {
    GameObject& go = Ui("Reward");
    go.AddComponent<Image>();
    auto& shine = go.AddComponent<ShineEffect>();
    auto& bounce = go.AddComponent<framework::TweenAnimation>();
    // Keeps waking from starting the bounce, so that only PlayBounce does. With -1 loops the tween
    // has no end of its own and goes on until StopBounce.
    bounce.Behaviour().playOnAwake = false;
    bounce.Settings().animation = framework::AnimationType::Scale;
    bounce.Settings().transformValue = &go.GetTransform();
    bounce.Settings().vector3Value = glm::vec3(1.2f);
    bounce.Settings().duration = 0.5f;
    bounce.Settings().loopsCount = -1;
    bounce.Settings().loopType = tween::LoopType::Yoyo;
    auto& player = go.AddComponent<framework::TweenAnimationPlayer>();
    auto& shineAnimation = go.AddComponent<framework::RewardShineAnimation>();
    auto& reward = go.AddComponent<framework::ShopRewardButton>();
    const std::map<std::string, Object*> refs{{"go", &go}};
    // The reward button reaches the bounce through the player and the shine through the shine
    // animation. All of these sit on one object, so a single entry in refs resolves every field by
    // its type.
    Configure(player, {{"_bounceAnimation", {{"ref", "go"}}}}, refs);
    Configure(shineAnimation, {{"_shineEffect", {{"ref", "go"}}}, {"_durationShine", 0.5}}, refs);
    Configure(reward, {{"_rewardShineAnimation", {{"ref", "go"}}}, {"tweenAnimationPlayer", {{"ref", "go"}}}}, refs);
    go.SetActive(true);

    // Counted first because other coroutines may already be running. Only the difference matters:
    // two plays in a row must add one.
    const std::size_t running = h.GetRuntime().Coroutines().RunningCount();
    reward.PlayBounce();
    reward.PlayBounce();  // the shop plays it on every refresh
    EXPECT_EQ(h.GetRuntime().Coroutines().RunningCount(), running + 1) << "one sweep, not one per play";
    // 0.3 s of 0.5 s takes the scale to about 1 + 0.2 * 0.6 = 1.12, clear of the 1.05 checked
    // below.
    h.RunFor(0.3f);
    EXPECT_TRUE(shine.IsPlaying());
    EXPECT_GT(shine.Location(), 0.0f);
    EXPECT_GT(go.GetTransform().LocalScale().x, 1.05f);
    // The shine stops and returns to 0 within this call, while the scale is read only after one
    // more frame.
    reward.StopBounce();
    EXPECT_FALSE(shine.IsPlaying());
    EXPECT_EQ(shine.Location(), 0.0f);
    h.Step();
    EXPECT_EQ(go.GetTransform().LocalScale(), glm::vec3(1.0f)) << "rewound";
}

class StarsTest : public UiItemsTest {
protected:
    void SetUp() override {
        UiItemsTest::SetUp();
        GameObject& row = Ui("Stars");
        nlohmann::json list = nlohmann::json::array();
        std::map<std::string, Object*> refs;
        for (int i = 0; i < 5; ++i) {
            const std::string id = std::to_string(i);
            GameObject& star = Ui("Star" + id, &row.GetTransform());
            GameObject& filled = Ui("Filled", &star.GetTransform());
            GameObject& blank = Ui("Blank", &star.GetTransform());
            filledImages.push_back(&filled.AddComponent<Image>());
            blank.AddComponent<Image>();
            // Both images start switched on, so the count of 0 at the start of the test shows that
            // the stars themselves hide the filled one when they wake.
            filled.SetActive(true);
            blank.SetActive(true);
            auto& component = star.AddComponent<framework::Star>();
            Configure(component, {{"_star", {{"ref", "f"}}}, {"_blank", {{"ref", "b"}}}}, {{"f", &filled}, {"b", &blank}});
            star.SetActive(true);
            refs["s" + id] = &star;
            // The order of this list is the order of filling, as the container goes through its
            // stars from first to last.
            list.push_back({{"ref", "s" + id}});
        }
        stars = &row.AddComponent<framework::StarContainer>();
        Configure(*stars, {{"_stars", list}}, refs);
        row.SetActive(true);
        h.Step();
    }
    // Counts a star as soon as its filled image is switched on, even while it is still fading in.
    // That is why the test checks alpha and scale separately at the end.
    int Filled() const {
        int n = 0;
        for (const Image* image : filledImages) n += image->GetGameObject().ActiveSelf() ? 1 : 0;
        return n;
    }

    std::vector<Image*> filledImages;
    framework::StarContainer* stars = nullptr;
};

TEST_F(StarsTest, StarsStartBlankAndFillOneAfterAnotherUpToTheirNumber) {
    EXPECT_EQ(Filled(), 0);
    stars->SetProgress(0);
    EXPECT_FALSE(stars->LastFill().IsActive()) << "nothing to fill builds no sequence";
    // More than the five stars there are: the number is capped, so the sequence ends with 5
    // filled.
    stars->SetProgress(10);
    h.Step();
    EXPECT_EQ(Filled(), 1);
    // Stars follow each other at 0.7 s. At 0.65 s only the first is on, and at 0.75 s the second
    // is too. The fifth starts at 4 * 0.7 = 2.8 s, which leaves it almost a second to finish
    // before the check at 3.75 s.
    h.RunFor(0.65f);
    EXPECT_EQ(Filled(), 1) << "the next one 0.7 s later";
    h.RunFor(0.1f);
    EXPECT_EQ(Filled(), 2);
    h.RunFor(3.0f);
    EXPECT_EQ(Filled(), 5);
    EXPECT_NEAR(filledImages[4]->Color().a, 1.0f, 1e-4f);
    EXPECT_NEAR(filledImages[4]->GetTransform().LocalScale().x, 1.0f, 1e-4f);
    EXPECT_FALSE(stars->LastFill().IsActive());
}

TEST_F(UiItemsTest, TheSafeAreaInsetsThePanelAndFollowsLaterChanges) {
    Screen::Set(1080, 1920);
    GameObject& parent = Ui("Parent");
    auto& parentRect = *parent.GetComponent<RectTransform>();
    // Half the screen in both directions, so every inset in screen pixels has to come out halved
    // in the panel's units.
    parentRect.SetSizeDelta({540, 960});
    GameObject& panel = Ui("Panel", &parent.GetTransform());
    auto& rect = *panel.GetComponent<RectTransform>();
    // Stretched over the whole parent with no size of its own, so the offsets are the insets
    // themselves: positive at the lower left, negative at the upper right.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    panel.AddComponent<framework::SafeArea>();
    // The rectangle is x, y, width, height from the bottom left. 100 pixels are lost at the
    // bottom, giving 50, and 100 + 1820 = 1920 reaches the top edge, so nothing is lost there.
    Screen::SetSafeArea({0, 100, 1080, 1820});
    parent.SetActive(true);
    panel.SetActive(true);
    h.Step();
    EXPECT_EQ(rect.OffsetMin(), glm::vec2(0, 50));
    EXPECT_EQ(rect.OffsetMax(), glm::vec2(0, 0));

    // Right: 1080 - 60 - 960 = 60, so -30. Top: 1920 - 100 - 1700 = 120, so -60. Had the panel
    // been measured by its own height, already down to 910, the lower inset would come out near 47
    // instead of 50.
    Screen::SetSafeArea({60, 100, 960, 1700});  // turned: notches on both sides
    h.Step();
    EXPECT_EQ(rect.OffsetMin(), glm::vec2(30, 50));
    EXPECT_EQ(rect.OffsetMax(), glm::vec2(-30, -60)) << "still measured on the parent";
}

}  // namespace
