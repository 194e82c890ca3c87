/*
 * Sends simulated pointer input through the event system to buttons, a recording handler and text
 * links on a scaled canvas. Input is queued through InputSimulator in screen pixels, the harness
 * then steps frames so that it is handled, and the test reads click counts, tints or the event
 * log. Sizes and anchored positions are in canvas units of two pixels each, so a point has to be
 * converted before it is compared with a rect.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputSimulator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// Shared by all recorders, so that the order of events across objects is kept. It outlives a
// single test, which is why the fixture clears it.
std::vector<std::string> g_events;

// Hears everything and writes down what it heard.
class PointerRecorder : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    void OnPointerDown(PointerEventData& e) override {
        g_events.push_back(GetGameObject().Name() + ".down");
        lastPress = e.pressPosition;
    }
    void OnPointerUp(PointerEventData&) override { g_events.push_back(GetGameObject().Name() + ".up"); }
    void OnPointerClick(PointerEventData& e) override {
        g_events.push_back(GetGameObject().Name() + ".click");
        // Keeps the object the press was given to, which can be an ancestor of the graphic that
        // was hit.
        pressedObject = e.pointerPress.Get();
    }
    glm::vec2 lastPress{0};
    GameObject* pressedObject = nullptr;
};

// Gives each test a fresh canvas on a 1080 x 1920 screen. Both axes are exactly twice the
// reference resolution, so the scale is 2 however width and height are weighed against each other.
class UiEventTest : public ::testing::Test {
protected:
    UiEventTest() {
        g_events.clear();
        Screen::Set(1080, 1920);
        auto& go = h.Create("Canvas");
        go.AddComponent<RectTransform>();
        auto& scaler = go.AddComponent<CanvasScaler>();
        scaler.SetScaleMode(CanvasScaleMode::ScaleWithScreenSize);
        scaler.SetReferenceResolution({540, 960});  // scale 2: canvas units are two pixels
        canvas = &go.AddComponent<Canvas>();
    }

    // Builds an object with an Image, so that it has a graphic for the pointer to hit. Size and
    // position are in canvas units: a size of {200, 80} covers 400 x 160 pixels.
    GameObject& MakeUi(const char* name, Transform& parent, glm::vec2 anchored, glm::vec2 size) {
        auto& go = h.Create(name, &parent);
        auto& rt = go.AddComponent<RectTransform>();
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(anchored);
        go.AddComponent<Image>();
        return go;
    }

    Button& MakeButton(const char* name, glm::vec2 anchored = {0, 0}) {
        GameObject& go = MakeUi(name, canvas->GetTransform(), anchored, {200, 80});
        return go.AddComponent<Button>();
    }

    // Steps two frames after the tap is sent, so the checks that follow see its outcome.
    void Tap(GameObject& target) {
        InputSimulator::TapUi(target);
        h.Step(2);
    }

    engine::testing::Harness h;
    Canvas* canvas = nullptr;
};

}  // namespace

TEST_F(UiEventTest, TappingAButtonRunsItsAuthoredActionsThenItsListeners) {
    Button& button = MakeButton("Play");
    auto& target = h.Create("Target");
    const TypeInfo* type = TypeRegistry::Instance().Find<GameObject>();
    ASSERT_NE(type, nullptr);
    ActionList::Action action;
    action.target = &target;
    action.type = type;
    // The command is looked up by name on the GameObject type and is called with false, so the
    // click deactivates the target.
    action.command = type->FindCommand("SetActive");
    action.arg.value = false;
    button.OnClick().AddAction(action);
    std::vector<bool> targetActiveAtListener;
    // Records the target's state at the moment the listener runs. A single false proves both that
    // the action came first and that the listener ran once.
    button.OnClick().AddListener([&] { targetActiveAtListener.push_back(target.ActiveSelf()); });

    // The centre of the button in pixels: the canvas centre (scale 2 does not move it).
    EXPECT_EQ(InputSimulator::ScreenPointOf(button.GetGameObject()), glm::vec2(540, 960));
    Tap(button.GetGameObject());

    EXPECT_FALSE(target.ActiveSelf());
    EXPECT_EQ(targetActiveAtListener, std::vector<bool>{false}) << "authored calls run before listeners, once";
}

TEST_F(UiEventTest, ClicksNeedPressAndReleaseOverTheSameHandler) {
    Button& button = MakeButton("Button", {0, 0});
    int clicks = 0;
    button.OnClick().AddListener([&] { ++clicks; });
    // A label child without handlers of its own: the click walks up to the button.
    GameObject& label = MakeUi("Label", button.GetTransform(), {0, 0}, {100, 40});
    // The label has an Image and a Text, so it is what the pointer hits, but neither of them takes
    // the click.
    label.AddComponent<Text>().SetText("Play");
    Tap(label);
    EXPECT_EQ(clicks, 1);

    // Pressed on the button, released off it: no click.
    InputSimulator::Press({540, 960});
    // The press shows in the button's state only after a frame has run.
    h.Step();
    EXPECT_TRUE(button.IsPressed());
    EXPECT_EQ(button.TargetGraphic()->TintColor(), button.Colors().pressedColor);
    // The button covers x 340 to 740 and y 880 to 1040 in pixels, so this point is well outside
    // it.
    InputSimulator::Move({100, 100});
    InputSimulator::Release();
    h.Step(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.IsPressed()) << "the pressed object hears the release anywhere";
    EXPECT_EQ(button.TargetGraphic()->TintColor(), button.Colors().normalColor);

    // Pressed off, released on: no click either.
    InputSimulator::Press({100, 100});
    h.Step();
    InputSimulator::Release({540, 960});
    h.Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventTest, HandlersAreFoundWalkingUpAndGetThePressData) {
    GameObject& panel = MakeUi("Panel", canvas->GetTransform(), {0, 0}, {400, 400});
    auto& recorder = panel.AddComponent<PointerRecorder>();
    // The icon is the graphic in front at the press point: it covers 100 x 100 pixels around (540,
    // 960). It has no handler, so its parent panel receives the events.
    GameObject& icon = MakeUi("Icon", panel.GetTransform(), {0, 0}, {50, 50});

    InputSimulator::Press({545, 965});
    h.Step();
    // pointerPress is the object whose handler took the press, while rawPointerPress is the
    // graphic that was actually hit.
    EXPECT_EQ(EventSystem::Current().CurrentPointer().pointerPress.Get(), &panel);
    EXPECT_EQ(EventSystem::Current().CurrentPointer().rawPointerPress.Get(), &icon);
    InputSimulator::Release({550, 970});
    h.Step();
    EXPECT_EQ(g_events, (std::vector<std::string>{"Panel.down", "Panel.up", "Panel.click"}));
    // The release came at (550, 970), so this value can only stem from the press. A move of 5
    // pixels on each axis does not cost the click.
    EXPECT_EQ(recorder.lastPress, glm::vec2(545, 965));
    EXPECT_EQ(recorder.pressedObject, &panel);

    // A disabled handler is skipped: the event goes on up (here: to nobody).
    g_events.clear();
    recorder.SetEnabled(false);
    InputSimulator::Tap({545, 965});
    h.Step(2);
    EXPECT_TRUE(g_events.empty());
}

TEST_F(UiEventTest, ANonInteractableButtonSwallowsTheTap) {
    Button& behind = MakeButton("Behind");
    // Same place and size as the first button; being the later sibling, it lies in front.
    Button& front = MakeButton("Front");
    int behindClicks = 0, frontClicks = 0;
    behind.OnClick().AddListener([&] { ++behindClicks; });
    front.OnClick().AddListener([&] { ++frontClicks; });

    front.SetInteractable(false);
    EXPECT_EQ(front.TargetGraphic()->TintColor(), front.Colors().disabledColor);
    Tap(front.GetGameObject());
    EXPECT_EQ(frontClicks, 0);
    EXPECT_EQ(behindClicks, 0) << "the front button still catches the pointer";

    front.SetInteractable(true);
    auto& group = front.GetGameObject().AddComponent<CanvasGroup>();
    // The button's own flag is on again, so here the group alone makes it non-interactable.
    group.SetInteractable(false);
    EXPECT_FALSE(front.IsInteractable());
    Tap(front.GetGameObject());
    EXPECT_EQ(frontClicks, 0);

    // The group is still non-interactable at this point; letting the pointer through is a separate
    // switch.
    group.SetBlocksRaycasts(false);
    Tap(front.GetGameObject());
    EXPECT_EQ(behindClicks, 1) << "with raycasts off the tap reaches the button behind";
    group.SetInteractable(true);
    group.SetBlocksRaycasts(true);
    Tap(front.GetGameObject());
    EXPECT_EQ(frontClicks, 1);
}

TEST_F(UiEventTest, LinksInATextAreFoundAtScreenPoints) {
    GameObject& go = MakeUi("Consent", canvas->GetTransform(), {0, 0}, {500, 200});
    Text& text = go.AddComponent<Text>();
    // Leaves the Text as the only enabled graphic on this object.
    go.GetComponent<Image>()->SetEnabled(false);
    text.SetFontSize(32);
    text.SetText("Read our <link=\"https://example.org/privacy\">privacy policy</link> and <link=terms>terms</link>.");

    ASSERT_EQ(text.LinkCount(), 2);
    EXPECT_EQ(text.LinkId(1), "terms");
    EXPECT_EQ(text.LinkText(0), "privacy policy");
    EXPECT_THROW(text.LinkId(2), std::out_of_range);

    // The centre of each link's first box, from layout space (top-left, y down, canvas units) to pixels.
    std::array<glm::vec3, 4> corners;
    text.GetRectTransform().GetWorldCorners(corners);
    // Corner 1 is the top-left one, the origin of the text's layout space.
    glm::vec2 topLeft(corners[1]);
    const float scale = canvas->ScaleFactor();
    auto screenOf = [&](const TextBox& b) {
        // Takes the middle of the box, flips y and scales to pixels. A box at (10, 0) sized 20 x
        // 10 has its centre at (20, 5), which at scale 2 lies 40 pixels right of the corner and 10
        // below it.
        return topLeft + glm::vec2(b.x + b.width * 0.5f, -(b.y + b.height * 0.5f)) * scale;
    };
    const auto& links = text.Layout().links;
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(text.FindIntersectingLink(screenOf(links[static_cast<std::size_t>(i)].boxes.front()), nullptr), i);
    EXPECT_EQ(text.FindIntersectingLink(topLeft + glm::vec2(4, -4), nullptr), -1) << "on \"Read\"";
    EXPECT_EQ(text.FindIntersectingLink(glm::vec2(5, 5), nullptr), -1) << "outside the text";

    // Narrower: the text wraps and the links move with it.
    text.GetRectTransform().SetSizeDelta({150, 300});
    text.GetRectTransform().GetWorldCorners(corners);
    // screenOf captures topLeft by reference, so assigning the new corner here is what keeps its
    // results right after the resize.
    topLeft = glm::vec2(corners[1]);
    const auto& wrapped = text.Layout().links;
    ASSERT_EQ(wrapped.size(), 2u);
    // A link that wraps can have several boxes; the last one is on its lowest line.
    const TextBox& last = wrapped[1].boxes.back();
    EXPECT_GT(last.y, 0.0f) << "the second link is on a later line now";
    EXPECT_EQ(text.FindIntersectingLink(screenOf(last), nullptr), 1);
}
