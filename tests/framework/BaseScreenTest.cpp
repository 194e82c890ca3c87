// The base screen's fades and events, its animation companions, and the button that waits for its press.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/InputSimulator.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "FrameworkTestSupport.h"
#include "framework/state_machine/IntPayloadState.h"
#include "framework/state_machine/ScriptableState.h"
#include "framework/tween_components/TweenAnimation.h"
#include "framework/ui/AppearAllItemsAnim.h"
#include "framework/ui/AutoPlayAnimItem.h"
#include "framework/ui/BaseScreen.h"
#include "framework/ui/TweenAnimationPlayer.h"
#include "framework/ui/UIButton.h"
#include "support/Harness.h"

using namespace engine;
using frameworktest::Configure;

namespace {

// Says what happens, and whether the canvas was on at that moment.
class RecordingScreen final : public framework::BaseScreen {
public:
    // Keeps only the address, so the state has to outlive the screen. It must be set before the
    // object is activated, because the screen looks for its state then.
    void SetState(framework::ExitableState& state) { _exitableState = &state; }
    std::vector<std::string>* log = nullptr;

protected:
    void OnShown() override { Note("shown"); }
    void OnHidden() override { Note("hidden"); }

public:
    // The canvas is read at the moment of the call, so each entry fixes the order of an event
    // against the canvas being switched on or off. A missing canvas counts as off.
    void Note(const std::string& what) {
        if (log) log->push_back(what + (_canvas && _canvas->IsEnabled() ? " (canvas on)" : " (canvas off)"));
    }
};

class BaseScreenTest : public ::testing::Test {
protected:
    // Builds the screen on an inactive object and activates it last, so state, canvas, group,
    // handlers and items are all in place when the components wake. The fixture's canvas and group
    // pointers then refer to the latest screen.
    RecordingScreen& MakeScreen(framework::ExitableState& state, int items = 0) {
        GameObject& go = h.Create("Screen");
        go.SetActive(false);
        go.AddComponent<RectTransform>();
        canvas = &go.AddComponent<Canvas>();
        group = &go.AddComponent<CanvasGroup>();
        auto& screen = go.AddComponent<RecordingScreen>();
        screen.SetState(state);
        screen.log = &log;
        screen.OnShowStarted.Add([&] { screen.Note("show started"); });
        screen.OnHideStarted.Add([&] { screen.Note("hide started"); });
        screen.OnShowFinished.Add([&] { screen.Note("show finished"); });
        screen.OnHideFinished.Add([&] { screen.Note("hide finished"); });
        if (items > 0) {
            nlohmann::json list = nlohmann::json::array();
            std::map<std::string, Object*> refs;
            for (int i = 0; i < items; ++i) {
                GameObject& item = h.Create("Item" + std::to_string(i), &go.GetTransform());
                // The scale of 2 differs from the usual 1, which lets a test tell an item's own
                // size from a reset to 1.
                item.AddComponent<RectTransform>().SetLocalScale(glm::vec3(2.0f));
                refs["i" + std::to_string(i)] = &item.GetTransform();
                list.push_back({{"ref", "i" + std::to_string(i)}});
                itemTransforms.push_back(&item.GetTransform());
            }
            appear = &go.AddComponent<framework::AppearAllItemsAnim>();
            Configure(*appear, {{"_objects", list}}, refs);
        }
        go.SetActive(true);
        return screen;
    }

    engine::testing::Harness h;
    framework::ScriptableState menu;
    std::vector<std::string> log;
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    framework::AppearAllItemsAnim* appear = nullptr;
    std::vector<Transform*> itemTransforms;
};

TEST_F(BaseScreenTest, ItStartsHiddenShowsOnItsStatesEnterAndHidesOnItsExitInOrder) {
    MakeScreen(menu);
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(canvas->IsEnabled());
    EXPECT_FALSE(group->Interactable());
    EXPECT_FALSE(group->BlocksRaycasts());

    menu.OnEnter.Raise();
    // Show started is raised before the canvas goes on, and both happen inside Raise: no frame
    // runs between it and these checks.
    EXPECT_EQ(log, (std::vector<std::string>{"show started (canvas off)"}));
    EXPECT_TRUE(canvas->IsEnabled());
    h.RunFor(0.3f);
    EXPECT_FALSE(group->Interactable()) << "no input while fading in";
    EXPECT_GT(group->Alpha(), 0.5f) << "the default ease starts fast";
    h.RunFor(0.25f);
    EXPECT_EQ(group->Alpha(), 1.0f);
    EXPECT_TRUE(group->Interactable());
    EXPECT_TRUE(group->BlocksRaycasts());

    log.clear();
    menu.OnExit.Raise();
    h.RunFor(0.3f);
    EXPECT_TRUE(group->Interactable()) << "input stays on while fading out";
    h.RunFor(0.25f);
    // The canvas goes off between the last two entries, so OnHidden still sees it enabled while
    // the OnHideFinished handlers do not.
    EXPECT_EQ(log, (std::vector<std::string>{"hide started (canvas on)", "hidden (canvas on)", "hide finished (canvas off)"}));
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(group->Interactable());
    EXPECT_FALSE(canvas->IsEnabled());
}

TEST_F(BaseScreenTest, ShowingRaisesStartedBeforeTheCanvasAndShownBeforeFinished) {
    MakeScreen(menu);
    menu.OnEnter.Raise();
    h.RunFor(0.55f);
    EXPECT_EQ(log, (std::vector<std::string>{"show started (canvas off)", "shown (canvas on)", "show finished (canvas on)"}));
}

TEST_F(BaseScreenTest, APayloadStateOnlyHidesTheScreen) {
    framework::IntPayloadState level;
    MakeScreen(level);
    // Entering with a payload leaves the screen hidden. The exit still runs a full hide on a
    // screen that was never shown, which is why its entries read canvas off throughout.
    level.OnEnter.Raise(3);
    h.RunFor(0.6f);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(canvas->IsEnabled());
    level.OnExit.Raise();
    h.RunFor(0.6f);
    EXPECT_EQ(log, (std::vector<std::string>{"hide started (canvas off)", "hidden (canvas off)", "hide finished (canvas off)"}));
}

TEST_F(BaseScreenTest, AStateReenteredWhileTheScreenFadesOutEndsVisible) {
    MakeScreen(menu);
    menu.OnEnter.Raise();
    h.RunFor(0.6f);
    menu.OnExit.Raise();
    h.RunFor(0.2f);
    log.clear();
    // The fade-out is 0.2 s old and unfinished here. Raise ends it on the spot, with its
    // callbacks, and only then starts the new show; no frame is stepped before the log is
    // compared.
    menu.OnEnter.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"hidden (canvas on)", "hide finished (canvas off)", "show started (canvas off)"}))
        << "the hide completes first";
    h.RunFor(1.0f);
    EXPECT_TRUE(canvas->IsEnabled());
    EXPECT_EQ(group->Alpha(), 1.0f);
    EXPECT_TRUE(group->Interactable());
}

TEST_F(BaseScreenTest, DestroyedItLeavesTheSharedStateWithoutItsHandlers) {
    RecordingScreen& screen = MakeScreen(menu);
    EXPECT_EQ(menu.OnEnter.HandlerCount(), 1u);
    EXPECT_EQ(menu.OnExit.HandlerCount(), 1u);
    menu.OnEnter.Raise();
    // Destroyed with its fade-in under way. The handlers are gone after one step, and the 0.6 s
    // that follow give a fade still running the time to log an error.
    Destroy(screen.GetGameObject());
    h.Step();
    EXPECT_EQ(menu.OnEnter.HandlerCount(), 0u);
    EXPECT_EQ(menu.OnExit.HandlerCount(), 0u);
    h.RunFor(0.6f);
    EXPECT_TRUE(h.Log().Errors().empty()) << frameworktest::ErrorText(h.Log());
}

TEST_F(BaseScreenTest, AScreenWithoutItsStateIsNotCreated) {
    GameObject& go = h.Create("Broken");
    go.SetActive(false);
    go.AddComponent<RectTransform>();
    go.AddComponent<Canvas>();
    go.AddComponent<CanvasGroup>();
    go.AddComponent<RecordingScreen>();
    // The missing state comes out on activation, as a logged exception rather than one thrown to
    // the caller.
    go.SetActive(true);
    EXPECT_TRUE(frameworktest::HasLine(h.Log(), LogLevel::Exception, "The screen 'Broken' needs its state (_exitableState)"));
}

TEST_F(BaseScreenTest, TheAppearTimeKeepsItsFormulaNegativeForFewItems) {
    // The expected values fit 0.24 * items - 1: 4 items give 0.96 - 1 = -0.04 and 5 give 1.2 - 1 =
    // 0.2. With too few items the time is negative and is not clamped to zero.
    for (auto [items, expected] : {std::pair{0, -1.0f}, {4, -0.04f}, {5, 0.2f}}) {
        SCOPED_TRACE(items);
        framework::ScriptableState state;
        MakeScreen(state, items);
        if (items == 0) {
            // MakeScreen adds no animation for zero items, so an empty one is added here.
            appear = &canvas->GetGameObject().AddComponent<framework::AppearAllItemsAnim>();
        }
        EXPECT_NEAR(appear->GetAnimationTime(), expected, 1e-5f);
        // The state is local to this pass, so the screen has to be destroyed and a step run before
        // it goes out of scope. The item pointers are dropped as well because they would dangle.
        Destroy(canvas->GetGameObject());
        h.Step();
        itemTransforms.clear();
    }
}

TEST_F(BaseScreenTest, ItemsPopInOneAfterAnotherOnceTheScreenHasFadedIn) {
    MakeScreen(menu, 3);
    double finishedAt = -1;
    // A value of -1 means not yet: the hook notes for each item the first frame end, after the
    // show finished, at which its scale is above zero.
    std::vector<double> startedAt(3, -1);
    const int hook = h.GetRuntime().AddPhaseHook(FramePhase::FrameEnd, [&] {
        for (std::size_t i = 0; i < 3; ++i)
            if (startedAt[i] < 0 && finishedAt >= 0 && itemTransforms[i]->LocalScale().x > 0)
                startedAt[i] = h.GetRuntime().GetTime().time;
    });
    canvas->GetGameObject().GetComponent<RecordingScreen>()->OnShowFinished.Add(
        [&] { finishedAt = h.GetRuntime().GetTime().time; });
    menu.OnEnter.Raise();
    h.Step();
    for (Transform* item : itemTransforms) EXPECT_EQ(item->LocalScale(), glm::vec3(0.0f)) << "hidden while showing";
    h.RunFor(1.2f);
    // The hook captures locals by reference, so it is removed ahead of the first ASSERT, which
    // could leave the test early.
    h.GetRuntime().RemovePhaseHook(hook);
    ASSERT_GE(finishedAt, 0);
    EXPECT_NEAR(startedAt[0] - finishedAt, 0.0, 0.02);
    EXPECT_NEAR(startedAt[1] - finishedAt, 0.1, 0.02);
    EXPECT_NEAR(startedAt[2] - finishedAt, 0.2, 0.02);
    for (Transform* item : itemTransforms) EXPECT_NEAR(item->LocalScale().x, 2.0f, 1e-3f) << "back to its own size";
}

TEST_F(BaseScreenTest, AnimationsOfAnAutoPlayItemRunWhileTheScreenIsShown) {
    RecordingScreen& screen = MakeScreen(menu);
    GameObject& badge = h.Create("Badge", &screen.GetTransform());
    badge.SetActive(false);
    Transform& badgeTransform = badge.AddComponent<RectTransform>();
    auto& bounce = badge.AddComponent<framework::TweenAnimation>();
    // With playing on awake turned off, the badge moves only when the player starts it, which is
    // what this test watches.
    bounce.Behaviour().playOnAwake = false;
    bounce.Settings().animation = framework::AnimationType::Scale;
    bounce.Settings().transformValue = &badgeTransform;
    bounce.Settings().vector3Value = glm::vec3(2.0f);
    bounce.Settings().duration = 1.0f;
    auto& player = badge.AddComponent<framework::TweenAnimationPlayer>();
    Configure(player, {{"_bounceAnimation", {{"ref", "badge"}}}}, {{"badge", &badge}});
    auto& item = badge.AddComponent<framework::AutoPlayAnimItem>();
    Configure(item, {{"_baseScreen", {{"ref", "screen"}}}}, {{"screen", &screen}});
    badge.SetActive(true);

    menu.OnEnter.Raise();
    h.RunFor(0.45f);
    // At 0.45 s the screen is still fading in, so the badge has its first scale; at 0.85 s the
    // one-second tween towards 2 is under way.
    EXPECT_EQ(badgeTransform.LocalScale(), glm::vec3(1.0f));
    h.RunFor(0.4f);
    EXPECT_GT(badgeTransform.LocalScale().x, 1.1f) << "played once the screen had shown";
    menu.OnExit.Raise();
    h.RunFor(0.6f);
    EXPECT_EQ(badgeTransform.LocalScale(), glm::vec3(1.0f)) << "rewound once it had hidden";
}

// Counts two signals of a button: raised goes up with each accepted pointer click, delivered with
// the OnClick that may come later.
class UIButtonTest : public ::testing::Test {
protected:
    framework::UIButton& MakeButton(bool withClickTween, const char* name = "Button") {
        if (!canvas) {
            GameObject& c = h.Create("Canvas");
            c.AddComponent<RectTransform>();
            canvas = &c.AddComponent<Canvas>();
        }
        GameObject& go = h.Create(name, &canvas->GetTransform());
        go.SetActive(false);
        go.AddComponent<RectTransform>().SetSizeDelta({200, 100});
        go.AddComponent<Image>();
        if (withClickTween) {
            auto& tweens = go.AddComponent<tween::TweenAnimation>();
            tween::TweenAnimationEntry press;
            // The id links the entry to the button: without a "click" tween the button warns and
            // delivers at once. Autoplay is off below so that a click, not activation, starts the
            // press.
            press.id = "click";
            press.kind = tween::AnimationKind::Scale;
            press.endValue = glm::vec3(0.9f);
            press.duration = 0.3f;
            press.autoplay = false;
            tweens.AddEntry(press);
        }
        // Added after the tweens and while the object is inactive, so the entry is there when the
        // button wakes.
        auto& button = go.AddComponent<framework::UIButton>();
        go.SetActive(true);
        button.OnClick().AddListener([this] { ++delivered; });
        button.OnPointerClickedEvent().AddListener([this] { ++raised; });
        return button;
    }

    engine::testing::Harness h;
    Canvas* canvas = nullptr;
    int delivered = 0;
    int raised = 0;
};

TEST_F(UIButtonTest, ThreeClicksDuringOnePressDeliverOneClickWhenThePressEnds) {
    framework::UIButton& button = MakeButton(true);
    PointerEventData data;
    // The clicks come at 0, 0.05 and 0.1 s. At 0.15 s the 0.3 s press is still running, so nothing
    // is delivered; by 0.4 s it has ended and the three clicks count as one.
    for (int i = 0; i < 3; ++i) {
        button.OnPointerClick(data);
        h.RunFor(0.05f);
    }
    EXPECT_EQ(raised, 3);
    EXPECT_EQ(delivered, 0);
    h.RunFor(0.25f);
    EXPECT_EQ(delivered, 1);
    EXPECT_FALSE(button.IsClickAnimationPlaying());
    EXPECT_EQ(button.GetTransform().LocalScale(), glm::vec3(1.0f)) << "the press is rewound";

    // A real tap, later.
    InputSimulator::TapUi(button.GetGameObject());
    h.Step(2);
    // The finished press no longer holds clicks back: the tap raises a fourth event and, after a
    // press of its own, a second delivery.
    EXPECT_EQ(raised, 4);
    h.RunFor(0.35f);
    EXPECT_EQ(delivered, 2);
}

TEST_F(UIButtonTest, WithoutThePressAnimationTheClickIsDeliveredInTheSameCall) {
    framework::UIButton& button = MakeButton(true);
    // Turns the press off for this button although its click tween exists, so both signals fire
    // inside OnPointerClick, the event first.
    button.IsDefaultAnimationInteract = false;
    std::vector<std::string> order;
    button.OnPointerClickedEvent().AddListener([&] { order.push_back("event"); });
    button.OnClick().AddListener([&] { order.push_back("click"); });
    PointerEventData data;
    button.OnPointerClick(data);
    EXPECT_EQ(order, (std::vector<std::string>{"event", "click"}));

    button.SetInteractable(false);
    button.OnPointerClick(data);
    EXPECT_EQ(order.size(), 2u) << "a button that is not interactable raises nothing";
}

TEST_F(UIButtonTest, AButtonWithoutAClickTweenWarnsWhenCreatedAndDeliversAtOnce) {
    framework::UIButton& button = MakeButton(false, "Plain");
    EXPECT_TRUE(frameworktest::HasLine(h.Log(), LogLevel::Warning,
                                       "UIButton 'Plain' has no \"click\" press tween: its clicks are delivered at once"));
    PointerEventData data;
    // No step follows the click, so delivery has to happen within the call.
    button.OnPointerClick(data);
    EXPECT_EQ(delivered, 1);
    EXPECT_EQ(raised, 1);
}

}  // namespace
