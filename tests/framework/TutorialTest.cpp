// The tutorial module: the manager's starts and ends, stages and their exits, the pointer's animations, the
// tutorial popup's placement and the cut-out's material.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/data/GameEvent.h"
#include "engine/data/StringEvent.h"
#include "engine/render/Camera.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HoleMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "FrameworkTestSupport.h"
#include "framework/tutorial/CutoutMaskUI.h"
#include "framework/tutorial/Pointer.h"
#include "framework/tutorial/PointerAnimations.h"
#include "framework/tutorial/TutorialManager.h"
#include "framework/tutorial/TutorialPopup.h"
#include "framework/tutorial/TutorialUtils.h"
#include "framework/tutorial/UnmaskController.h"
#include "support/Harness.h"

using namespace engine;
using framework::RelativePosition;
using framework::Utils;
using frameworktest::Configure;
using frameworktest::HasLine;

namespace {

// Ends in a slash, so asset names are appended as they are.
constexpr const char* kTutorial = "resources/Framework/Tutorial/";

// The nested braces build a one-key object: nlohmann reads a list of pairs that begin with a
// string as an object, not as an array.
nlohmann::json Anim(const std::string& name) { return {{"asset", std::string(kTutorial) + "Animations/" + name}}; }
nlohmann::json Asset(const std::string& name) { return {{"asset", std::string(kTutorial) + name}}; }

// Builds the tutorial's stage by hand: a canvas with two targets, the cut-out with its hole, the
// pointer and the popup. A test then passes its tutorials as JSON to Manager and drives them with
// Start and Exit, which raise event assets instead of calling the manager. Results are read from
// the pointer, the hole, the popup and `endedIds`.
class TutorialTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Later expectations count on this size, such as the screen centre at (540, 960).
        Screen::Set(1080, 1920);
        GameObject& canvasGo = h.Create("Overlay");
        canvasGo.AddComponent<RectTransform>();
        canvas = &canvasGo.AddComponent<Canvas>();
        a = &Ui("A", {-250, 150});
        b = &Ui("B", {250, -250});

        GameObject& unmaskGo = Ui("Unmask", {0, 0});
        // Kept inactive while the component is added and configured, so its references are in
        // place before it is switched on. The pointer and the manager are built in the same order.
        unmaskGo.SetActive(false);
        GameObject& cutoutGo = Ui("Cutout", {0, 0}, &unmaskGo.GetTransform());
        cutout = &cutoutGo.AddComponent<framework::CutoutMaskUI>();
        GameObject& holeGo = Ui("Hole", {0, 0}, &cutoutGo.GetTransform());
        hole = &holeGo.AddComponent<HoleMask>();
        unmask = &unmaskGo.AddComponent<framework::UnmaskController>();
        // A "ref" value is a key into the map passed as the last argument, which ties the JSON to
        // live objects.
        Configure(*unmask, {{"_unmask", {{"ref", "hole"}}}, {"_bgImage", {{"ref", "cutout"}}}},
                  {{"hole", &holeGo}, {"cutout", &cutoutGo}});
        unmaskGo.SetActive(true);

        GameObject& pointerGo = Ui("Pointer", {0, 0});
        pointerGo.SetActive(false);
        pointerGo.AddComponent<Image>();
        pointer = &pointerGo.AddComponent<framework::Pointer>();
        Configure(*pointer, {{"_image", {{"ref", "pointer"}}},
                             {"_pointerHold", {{"asset", "resources/Framework/Sprites/HandHold"}}},
                             {"_pointerRelease", {{"asset", "resources/Framework/Sprites/HandRelease"}}}},
                  {{"pointer", &pointerGo}});
        pointerGo.SetActive(true);

        // The shipped template is used here, so its real size and text object take part in the
        // placement tests.
        GameObject& popupGo = Instantiate(*AssetDatabase::Current().Load<Template>("templates/Framework/Popups/TutorialPopup"),
                                          &canvas->GetTransform());
        popup = popupGo.GetComponent<framework::TutorialPopup>();
        // The manager gets the same event asset in its configuration; a stage shows the popup by
        // raising it, without a pointer to the popup.
        popup->Init(Event<framework::TutorialPopupEvent>("DefaultShowTutorialPopup"));
        ended = Event<StringEvent>("OnTutorialEndedEvent")->AddListener([this](const std::string& id) { endedIds.push_back(id); });
    }
    // The event is an asset and the handler captures this fixture, so the handler is taken off
    // before the fixture goes.
    void TearDown() override { Event<StringEvent>("OnTutorialEndedEvent")->RemoveListener(ended); }

    // Without a parent the element goes directly under the canvas. The position is an anchored
    // one, not a world position.
    GameObject& Ui(const std::string& name, glm::vec2 position, Transform* parent = nullptr) {
        GameObject& go = h.Create(name, parent ? parent : &canvas->GetTransform());
        auto& rect = go.AddComponent<RectTransform>();
        rect.SetSizeDelta({200, 200});
        rect.SetAnchoredPosition(position);
        return go;
    }
    // The fixture depends on repeated loads of one path giving the same event: a raise through one
    // load has to reach the handlers that were added through another.
    template <class T>
    T* Event(const std::string& name) {
        return AssetDatabase::Current().Load<T>(std::string(kTutorial) + name);
    }
    // Targets in the JSON may use the refs "a" and "b", which are resolved here. Two live managers
    // would both answer the shared start and exit events, so a test that builds a second one first
    // destroys the first.
    framework::TutorialManager& Manager(const nlohmann::json& tutorials) {
        GameObject& go = h.Create("TutorialManager");
        go.SetActive(false);
        auto& manager = go.AddComponent<framework::TutorialManager>();
        Configure(manager,
                  {{"OnTutorialEndedEvent", Asset("OnTutorialEndedEvent")}, {"ExitStage", Asset("ExitStage")},
                   {"StartTutorial", Asset("StartTutorial")}, {"ForceExitTutorial", Asset("ForceExitTutorial")},
                   {"DefaultShowTutorialPopup", Asset("DefaultShowTutorialPopup")},
                   {"CloseTutorialPopup", Asset("CloseTutorialPopup")}, {"Pointer", {{"ref", "pointer"}}},
                   {"UnmaskController", {{"ref", "unmask"}}}, {"Tutorials", tutorials}},
                  {{"pointer", pointer}, {"unmask", unmask}, {"a", a}, {"b", b}});
        go.SetActive(true);
        return manager;
    }
    void Start(const std::string& id) { Event<StringEvent>("StartTutorial")->Raise(id); }
    void Exit(const std::string& id) { Event<StringEvent>("ExitStage")->Raise(id); }
    float PointerAlpha() const { return pointer->GetImage().Color().a; }
    // Compares with full alpha exactly, so a popup that is still fading in or out does not count
    // as shown.
    bool PopupShown() const { return popup->GetComponent<CanvasGroup>()->Alpha() == 1.0f; }
    std::string PopupText() const { return popup->GetComponentInChildren<Text>()->GetText(); }

    engine::testing::Harness h;
    Canvas* canvas = nullptr;
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    framework::CutoutMaskUI* cutout = nullptr;
    HoleMask* hole = nullptr;
    framework::UnmaskController* unmask = nullptr;
    framework::Pointer* pointer = nullptr;
    framework::TutorialPopup* popup = nullptr;
    HandlerId ended;
    std::vector<std::string> endedIds;
};

// Move to A and click, then to B and click until told; a last stage that only shows a popup.
const nlohmann::json kTwoButtons = nlohmann::json::array({{{"Id", "demo"},
    {"Stages", {
        {{"Id", "a"}, {"AutoNext", true}, {"EnableUnmask", true}, {"EnablePopup", true},
         {"PointerActions", {{{"Target", {{"ref", "a"}}}, {"ScriptableAnimation", Anim("MoveTo")}},
                             {{"Target", {{"ref", "a"}}}, {"ScriptableAnimation", Anim("Click")}}}},
         {"PopupStageAction", {{"RelativePosition", "Up"}, {"Padding", 150}, {"PopupText", "Tap here"},
                               {"OriginPostion", {{"ref", "a"}}}}}},
        {{"Id", "b"}, {"EnableUnmask", true},
         {"PointerActions", {{{"Target", {{"ref", "b"}}}, {"ScriptableAnimation", Anim("MoveTo")}},
                             {{"Target", {{"ref", "b"}}}, {"ScriptableAnimation", Anim("ClickAndHold")}}}}},
        {{"Id", "c"}, {"AutoNext", true}, {"EnablePopup", true},
         {"PopupStageAction", {{"RelativePosition", "Down"}, {"PopupText", "All done!"}}}}}}}});

TEST_F(TutorialTest, AnUnknownIdAndABusyManagerAreReportedAndChangeNothing) {
    auto& manager = Manager(kTwoButtons);
    // SetUp switched the object on, so being inactive here shows that it was turned off during
    // start-up.
    EXPECT_FALSE(unmask->GetGameObject().ActiveSelf()) << "the cut-out starts off";
    Start("nope");
    EXPECT_TRUE(HasLine(h.Log(), LogLevel::Error, "Cant find tutorial with id nope"));
    EXPECT_EQ(manager.CurrentTutorial(), nullptr);
    Start("demo");
    // A running tutorial refuses even its own id, which is why the message names "demo" twice, and
    // the stage index stays where it was.
    Start("demo");
    EXPECT_TRUE(HasLine(h.Log(), LogLevel::Error,
                        "Your trying pla tutorial with id: demo while another tutorial with id: demo is active"));
    EXPECT_EQ(manager.CurrentTutorial()->StageIndex(), 0);
}

TEST_F(TutorialTest, AnAutoNextStageExitsOnceWhenItsTwoAnimationsHavePlayed) {
    auto& manager = Manager(kTwoButtons);
    int aExits = 0;
    // Handlers go straight onto the stage data that was read from the JSON, before the tutorial
    // starts.
    manager.Tutorials[0].Stages[0].Events.OnStageExit.AddListener([&] { ++aExits; });
    Start("demo");
    // Read before a frame has run: the start shows the pointer and the cut-out at once, while the
    // popup needs time to fade in.
    EXPECT_EQ(PointerAlpha(), 1.0f);
    EXPECT_TRUE(unmask->GetGameObject().ActiveSelf());
    h.RunFor(0.7f);
    EXPECT_TRUE(PopupShown());
    EXPECT_EQ(PopupText(), "Tap here");
    h.RunFor(1.4f);
    // 2.1 s have passed, just beyond the 2 s move, so the pointer rests on A while the click is
    // still playing.
    EXPECT_NEAR(glm::distance(pointer->GetTransform().Position(), a->GetTransform().Position()), 0.0f, 1e-2f);
    EXPECT_NEAR(glm::distance(hole->GetTransform().Position(), a->GetTransform().Position()), 0.0f, 1e-2f)
        << "the hole follows the pointer";
    EXPECT_EQ(manager.CurrentTutorial()->StageIndex(), 0);
    // That makes 3.2 s, beyond the 2 s move plus the 1.1 s click, so the stage has moved on.
    h.RunFor(1.1f);  // the click: 0.1 s, the release, 1 s
    EXPECT_EQ(manager.CurrentTutorial()->StageIndex(), 1);
    EXPECT_EQ(aExits, 1);
    // The second stage plays on through these four seconds; its animations must not trigger the
    // first stage's exit again.
    h.RunFor(4.0f);
    EXPECT_EQ(aExits, 1);
}

TEST_F(TutorialTest, ALoopingStageLeavesOnlyOnItsIdOrTheKeyword) {
    for (const std::string& exit : {std::string("b"), std::string("-1")}) {
        SCOPED_TRACE(exit);
        auto& manager = Manager(kTwoButtons);
        Start("demo");
        // A stage can be left by its id before its animations are over, even one that would
        // advance by itself.
        Exit("a");
        ASSERT_EQ(manager.CurrentTutorial()->StageIndex(), 1) << "the first stage took \"a\"";
        int presses = 0;
        Sprite* hold = pointer->HoldSprite();
        bool wasHeld = false;
        // With 60 steps to a second this is 8 s. One round is a 2 s move and a 1.6 s click whose
        // press starts 0.1 s in, so presses fall near 2.1 s and 5.7 s, and a third would come near
        // 9.3 s.
        for (int i = 0; i < 60 * 8; ++i) {
            h.Step();
            const bool held = pointer->GetImage().GetSprite() == hold;
            // Counts the change from released to held, not the frames in which the hand is held.
            presses += held && !wasHeld ? 1 : 0;
            wasHeld = held;
        }
        EXPECT_EQ(presses, 2) << "the chain starts again";
        // Neither id matches the running stage: "a" is already over and "c" has not begun.
        Exit("a");
        Exit("c");
        EXPECT_EQ(manager.CurrentTutorial()->StageIndex(), 1);
        Exit(exit);
        EXPECT_EQ(manager.CurrentTutorial()->StageIndex(), 2);
        // The last stage does not enable the mask, so entering it turns the cut-out off.
        EXPECT_FALSE(unmask->GetGameObject().ActiveSelf());
        // The next pass builds its own manager on the same events, so this one is ended and
        // destroyed, with a frame for the destruction to take effect.
        manager.ForceEndTutorial();
        Destroy(manager.GetGameObject());
        h.Step();
    }
}

TEST_F(TutorialTest, TheEndResetsThePointerRaisesTheIdOnceAndFreesTheManager) {
    auto& manager = Manager(kTwoButtons);
    Start("demo");
    h.RunFor(1.0f);
    // Leaves stage "a" halfway through its 2 s move, so the reset below has to undo an unfinished
    // animation.
    Exit("a");
    h.RunFor(1.0f);
    Exit("b");
    EXPECT_EQ(PointerAlpha(), 0.0f) << "the last stage has no pointer";
    // The last stage advances by itself and has no animation to wait for, so a tenth of a second
    // is enough to finish it.
    h.RunFor(0.1f);
    EXPECT_EQ(endedIds, (std::vector<std::string>{"demo"}));
    EXPECT_EQ(manager.CurrentTutorial(), nullptr);
    EXPECT_EQ(PointerAlpha(), 0.0f);
    // The origin is where the fixture created the pointer, so this is a return to its resting
    // place.
    EXPECT_EQ(pointer->GetComponent<RectTransform>()->AnchoredPosition(), glm::vec2(0, 0));
    EXPECT_EQ(pointer->GetImage().GetSprite(), pointer->ReleaseSprite());
    Start("demo");
    EXPECT_NE(manager.CurrentTutorial(), nullptr) << "a new tutorial can start";
}

TEST_F(TutorialTest, AStageWithAutoNextAndNoAnimationsExitsAfterItsPopupHasShown) {
    const nlohmann::json tutorials = nlohmann::json::array({{{"Id", "quick"},
        {"Stages", {{{"Id", "only"}, {"AutoNext", true}, {"EnablePopup", true},
                     {"PopupStageAction", {{"PopupText", "Hello"}}}}}}}});
    Manager(tutorials);
    std::vector<std::string> order;
    // Joins the popup's own subscription on the event, so the order of showing and closing can be
    // recorded.
    Event<framework::TutorialPopupEvent>("DefaultShowTutorialPopup")->AddListener(
        [&](const framework::TutorialPopupData& d) { order.push_back("show " + d.Text); });
    Event<GameEvent>("CloseTutorialPopup")->AddListener([&] { order.push_back("close"); });
    Start("quick");
    // The show is raised inside Start itself, while the exit waits for the next step. That keeps
    // the two from happening in the same call.
    EXPECT_EQ(order, (std::vector<std::string>{"show Hello"}));
    EXPECT_TRUE(endedIds.empty());
    h.Step();
    EXPECT_EQ(order, (std::vector<std::string>{"show Hello", "close"})) << "on the next tween update";
    EXPECT_EQ(endedIds, (std::vector<std::string>{"quick"}));
    // The handlers refer to the local `order`, so they must be off the events before the test body
    // returns.
    Event<framework::TutorialPopupEvent>("DefaultShowTutorialPopup")->RemoveAllListeners();
    Event<GameEvent>("CloseTutorialPopup")->RemoveAllListeners();
}

TEST_F(TutorialTest, AForcedEndExitsTheStageWithoutAdvancingAndALaterKeywordChangesNothing) {
    auto& manager = Manager(kTwoButtons);
    int bEntered = 0;
    manager.Tutorials[0].Stages[1].Events.OnStageEnter.AddListener([&] { ++bEntered; });
    Start("demo");
    // One second is the middle of the first move, so the forced end has a live animation chain to
    // stop.
    h.RunFor(1.0f);
    Event<GameEvent>("ForceExitTutorial")->Raise();
    EXPECT_EQ(endedIds, (std::vector<std::string>{"demo"}));
    EXPECT_EQ(manager.CurrentTutorial(), nullptr);
    EXPECT_FALSE(unmask->GetGameObject().ActiveSelf());
    EXPECT_EQ(PointerAlpha(), 0.0f);
    EXPECT_EQ(pointer->GetComponent<RectTransform>()->AnchoredPosition(), glm::vec2(0, 0));
    // Taken after the reset, as the position that nothing may change from here on.
    const glm::vec3 rest = pointer->GetTransform().Position();
    h.RunFor(0.6f);
    EXPECT_FALSE(PopupShown()) << "closed";
    // No tutorial is running, so the keyword has no stage to end.
    Exit("-1");
    // The chain had about 2.1 s left when it was stopped, so three seconds would reveal a move, an
    // advance or a second end.
    h.RunFor(3.0f);
    EXPECT_EQ(bEntered, 0);
    EXPECT_EQ(endedIds.size(), 1u);
    // Exact equality is possible because nothing should write the position, so no tolerance is
    // needed.
    EXPECT_EQ(pointer->GetTransform().Position(), rest) << "the killed chain moves nothing";
}

TEST_F(TutorialTest, ATutorialWithoutStagesIsNotPlayedAndTheManagerStaysFree) {
    // The playable tutorial stands second, so the check at the end can tell which entry was
    // chosen.
    auto& manager = Manager(nlohmann::json::array({{{"Id", "empty"}}, kTwoButtons[0]}));
    Start("empty");
    EXPECT_TRUE(HasLine(h.Log(), LogLevel::Error, "The tutorial with id empty has no stages and cannot be played"));
    EXPECT_EQ(manager.CurrentTutorial(), nullptr);
    Start("demo");
    // Compares addresses: the current tutorial is the manager's own entry and not a copy of it.
    EXPECT_EQ(manager.CurrentTutorial(), &manager.Tutorials[1]);
}

TEST_F(TutorialTest, AChainPlaysItsMovesAndClickInTurn) {
    const nlohmann::json tutorials = nlohmann::json::array({{{"Id", "chain"},
        {"Stages", {{{"Id", "s"}, {"AutoNext", true},
                     {"PointerActions", {{{"Target", {{"ref", "a"}}}, {"ScriptableAnimation", Anim("MoveTo")}},
                                         {{"ScriptableAnimation", Anim("Click")}},
                                         {{"Target", {{"ref", "b"}}}, {"ScriptableAnimation", Anim("MoveTo")}}}}}}}}});
    Manager(tutorials);
    Start("chain");
    // A and B are set about 640 units apart, so a tolerance of one unit cannot mix them up, yet it
    // accepts a move that is almost over.
    auto at = [&](GameObject* target) {
        return glm::distance(pointer->GetTransform().Position(), target->GetTransform().Position()) < 1.0f;
    };
    // The chain takes 2 s to A, 1.1 s for the click and 2 s to B, 5.1 s together. The checks fall
    // at 2.0, 3.1, 3.2, 5.05 and 5.15 s. The click has no target of its own, so it plays where the
    // pointer stands.
    h.RunFor(2.0f);
    EXPECT_TRUE(at(a));
    h.RunFor(1.1f);
    EXPECT_TRUE(at(a)) << "the click does not move it";
    h.RunFor(0.1f);
    EXPECT_FALSE(at(a)) << "and the next move follows at once";
    h.RunFor(1.85f);  // 5.05 s of the chain's 5.1
    EXPECT_TRUE(at(b));
    EXPECT_TRUE(endedIds.empty());
    h.RunFor(0.1f);
    EXPECT_EQ(endedIds, (std::vector<std::string>{"chain"}));
}

TEST_F(TutorialTest, AHeldClickShowsThePressedHandFromATenthToSixTenthsOfItsSecondsAndAHalf) {
    auto* click = AssetDatabase::Current().Load<framework::ClickAnimation>(std::string(kTutorial) + "Animations/ClickAndHold");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->HoldDuration, 0.5f);
    {
        // Played without a manager, and with no target, because a click does not move the pointer.
        framework::AnimationTween tween = click->GetAnimation(*pointer, nullptr);
        // Frames of a hundredth of a second keep the measurement fine; the tolerance of 0.015
        // allows one and a half of them.
        const float frame = 0.01f;
        float pressedFrom = -1, pressedTo = -1, t = 0;
        // The limit of 3 s ends the loop even if the tween never finishes.
        while (tween.IsActive() && t < 3.0f) {
            h.Step(1, frame);
            t += frame;
            const bool pressed = pointer->GetImage().GetSprite() == pointer->HoldSprite();
            // -1 means not seen yet, so the first press and the first release after it are kept,
            // and later changes are ignored.
            if (pressed && pressedFrom < 0) pressedFrom = t;
            if (!pressed && pressedFrom >= 0 && pressedTo < 0) pressedTo = t;
        }
        EXPECT_NEAR(pressedFrom, 0.1f, 0.015f);
        // The press at 0.1 s plus the hold of 0.5 s gives 0.6 s; one more second completes the 1.6
        // s.
        EXPECT_NEAR(pressedTo, 0.6f, 0.015f);
        EXPECT_NEAR(t, 1.6f, 0.02f) << "its length";
    }
}

TEST_F(TutorialTest, AMoveShowsThePointerAtOnceAndAimsAtAUiElementOrAnObjectOnScreen) {
    auto* move = AssetDatabase::Current().Load<framework::MoToAnimation>(std::string(kTutorial) + "Animations/MoveTo");
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->Duration, 2.0f);
    GameObject& cameraGo = h.Create("Main Camera");
    // The animation receives no camera, so the scene needs a tagged main camera for the projection
    // of an object in the world.
    cameraGo.SetTag("MainCamera");
    cameraGo.GetTransform().SetPosition({0, 0, -10});
    cameraGo.GetTransform().LookAt({0, 0, 0});
    auto& camera = cameraGo.AddComponent<Camera>();
    Transform& cube = h.Create("Cube").GetTransform();
    cube.SetPosition({1, 2, 0});
    EXPECT_EQ(PointerAlpha(), 0.0f);
    // The cube has no RectTransform, so its position must be projected to the screen before the
    // pointer can aim at it.
    framework::AnimationTween tween = move->GetAnimation(*pointer, &cube);
    EXPECT_EQ(PointerAlpha(), 1.0f) << "before the move starts";
    h.RunFor(2.05f);
    const glm::vec3 screen = camera.WorldToScreenPoint(cube.Position());
    // x and y alone are compared, because the z of a projected point is its depth and not a place
    // on the screen.
    EXPECT_NEAR(pointer->GetTransform().Position().x, screen.x, 1e-2f);
    EXPECT_NEAR(pointer->GetTransform().Position().y, screen.y, 1e-2f);
    // B lies on the canvas, so its position is used directly, and all three coordinates can be
    // compared.
    move->GetAnimation(*pointer, &b->GetTransform());
    h.RunFor(2.05f);
    EXPECT_NEAR(glm::distance(pointer->GetTransform().Position(), b->GetTransform().Position()), 0.0f, 1e-2f);
}

TEST_F(TutorialTest, RelativePositionsAreUnitDirectionsAndAnythingElseIsARangeError) {
    // One over the square root of two: diagonals are scaled to length 1, so a padding reaches
    // equally far in all eight directions.
    const float d = 0.70710677f;
    const std::pair<RelativePosition, glm::vec3> cases[] = {
        {RelativePosition::Up, {0, 1, 0}},     {RelativePosition::Down, {0, -1, 0}},    {RelativePosition::Left, {-1, 0, 0}},
        {RelativePosition::Right, {1, 0, 0}},  {RelativePosition::UpRight, {d, d, 0}},  {RelativePosition::UpLeft, {-d, d, 0}},
        {RelativePosition::DownRight, {d, -d, 0}}, {RelativePosition::DownLeft, {-d, -d, 0}}};
    for (auto [relative, expected] : cases) {
        const glm::vec3 v = Utils::RelativeToVector(relative);
        EXPECT_NEAR(glm::distance(v, expected), 0.0f, 1e-6f) << static_cast<int>(relative);
    }
    try {
        // 8 matches none of the directions above, and the call must throw instead of returning a
        // zero vector.
        Utils::RelativeToVector(static_cast<RelativePosition>(8));
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& e) {
        // rfind with position 0 returns 0 only if the text begins with "relative", so the rest of
        // the message is left open.
        EXPECT_EQ(std::string(e.what()).rfind("relative", 0), 0u) << e.what();
    }
    EXPECT_EQ(Utils::GetScreenCenter(), glm::vec3(540, 960, 0));
}

TEST_F(TutorialTest, ThePopupSitsAtItsOffsetForAZeroOriginAndIsMovedBackOntoTheScreen) {
    RectTransform& rect = *popup->GetComponent<RectTransform>();  // 560 x 150, centred
    // A zero origin counts as no origin: the offset becomes the anchored position, counted from
    // the anchor and not from the screen's corner.
    popup->SetupPosition({30, -40, 0}, {0, 0, 0});
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(30, -40)) << "placed by its offset alone";

    struct Case {
        const char* name;
        glm::vec3 origin;
        glm::vec3 expected;
    };
    // Half the popup is 280 by 75, so its centre may lie from 280 to 800 across and from 75 to
    // 1845 up. A centre at y = 45 is raised to 75, and one at x = 840 is pulled back to 800.
    const Case cases[] = {
        {"inside", {540, 960, 0}, {540, 960, 0}},
        {"30 below the bottom", {540, 75 - 30, 0}, {540, 75, 0}},
        {"40 past the right edge", {1080 - 280 + 40, 960, 0}, {1080 - 280, 960, 0}},
        {"past the left edge", {200, 960, 0}, {280, 960, 0}},
        {"past the top", {540, 1920 - 75 + 20, 0}, {540, 1920 - 75, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        popup->SetupPosition({0, 0, 0}, c.origin);
        EXPECT_NEAR(glm::distance(rect.Position(), c.expected), 0.0f, 1e-3f);
    }
    // Out at both the bottom and the top: only the bottom counts.
    rect.SetSizeDelta({560, 2000});
    // With a height of 2000 centred on 960 the popup spans -40 to 1960, out by 40 at both ends.
    // Correcting the bottom raises the centre to 1000, and the top is left out of view.
    popup->SetupPosition({0, 0, 0}, {540, 960, 0});
    EXPECT_NEAR(rect.Position().y, 1000.0f, 1e-3f);
}

TEST_F(TutorialTest, TheCutoutKeepsOneMaterialCopyUntilItsBaseChanges) {
    const Material* first = cutout->MaterialForRendering();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetInt("_StencilComp"), 6);
    for (int i = 0; i < 100; ++i) {
        h.Step();
        // Equal addresses show that the copy is cached; building one per call would create a
        // material in every frame.
        EXPECT_EQ(cutout->MaterialForRendering(), first);
    }
    Material base("UI/Custom");
    base.SetColor({1, 0, 0, 1});
    // A new base makes the cached copy stale, so the next request builds one that takes over the
    // new shader.
    cutout->SetMaterial(&base);
    const Material* copy = cutout->MaterialForRendering();
    EXPECT_NE(copy, &base);
    EXPECT_EQ(copy->Shader(), "UI/Custom");
    EXPECT_EQ(copy->GetInt("_StencilComp"), 6);
    // The stencil value goes into the copy alone, so other users of the base material are not
    // affected.
    EXPECT_EQ(base.GetInt("_StencilComp"), 0) << "the base is left as it is";
    EXPECT_EQ(cutout->MaterialForRendering(), copy);
}

TEST_F(TutorialTest, TheDebugOverlayIsPartlyVisible) {
    // Starts fully transparent, so the alpha read at the end must come from the debug setting.
    cutout->SetAlpha(0.0f);
    unmask->EnableDebug = true;
    unmask->GetGameObject().SetActive(false);
    // A second controller over the same cut-out has the flag set before it is switched on. The
    // first one is turned off beforehand, so the two are not active together.
    GameObject& again = h.Create("Unmask2", &canvas->GetTransform());
    again.SetActive(false);
    auto& debug = again.AddComponent<framework::UnmaskController>();
    Configure(debug, {{"EnableDebug", true}, {"_bgImage", {{"ref", "cutout"}}}, {"_unmask", {{"ref", "hole"}}}},
              {{"cutout", &cutout->GetGameObject()}, {"hole", &hole->GetGameObject()}});
    again.SetActive(true);
    h.Step();
    EXPECT_NEAR(cutout->Color().a, 0.3f, 1e-6f);
}

}  // namespace
