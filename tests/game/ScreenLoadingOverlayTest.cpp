// The game's loading overlay: what each toggle shows, hides and enters, from the fixture's overlay template
// with a state machine on the fixture's holder (which lists every state but ResultState).
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "fixtures/GameTestSupport.h"
#include "framework/state_machine/ScriptableState.h"
#include "game/ui/LoadingScreen.h"
#include "support/Harness.h"

using game::LoadingScreen;
using State = LoadingScreen::StateNames;

namespace {

// Tests add this to a wait that must outlast a tween, so that a last step landing just past the
// nominal time is still run.
constexpr float kFrame = engine::testing::Harness::kFrame;

// What the player sees of the overlay.
struct Look {
    bool on;  // the container
    float alpha;
    bool blocks;  // touches

    // Alpha is compared exactly, so whole looks suit settled states; a look taken during a fade is
    // checked field by field with a tolerance.
    bool operator==(const Look&) const = default;
};
// Alpha is 1 even though the container is off, so this differs from the look after a finished
// hide, which is {false, 0, false}.
constexpr Look kHidden{false, 1.0f, false};  // as authored, before the first show
constexpr Look kShown{true, 1.0f, true};

// Found by argument-dependent lookup when an EXPECT_EQ on two looks fails, so the message shows
// their fields instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Look& look) {
    return out << "{on " << look.on << ", alpha " << look.alpha << ", blocks " << look.blocks << "}";
}

// GoogleTest builds a new fixture for each test, so the machine starts with no current state and
// the overlay starts as authored.
class ScreenLoadingOverlayTest : public ::testing::Test {
protected:
    // The asset root has to be set before the first Load, which takes paths relative to it. A
    // failed ASSERT here keeps the test body from running on null pointers.
    void SetUp() override {
        engine::AssetDatabase::SetRoot(gametest::FixtureRoot());
        holder =
            engine::Resources::Load<framework::StateTransitionHolder>("Infrastructure/StateTransitionHolder");
        ASSERT_NE(holder, nullptr);
        machine = std::make_unique<framework::StateMachine>(*holder);

        const auto* source = engine::Resources::Load<engine::Template>("Overlay");
        ASSERT_NE(source, nullptr);
        overlay = &engine::Instantiate(*source);
        // The overlay gets the same machine the tests read, which is why Current() sees the states
        // it enters.
        overlay->GetComponent<LoadingScreen>()->Initialize(*machine);  // what the container's injection calls
        group = overlay->GetComponent<engine::CanvasGroup>();
        blocker =
            overlay->GetTransform().Find("Container/Blocker")->GetGameObject().GetComponent<engine::Image>();
    }

    // States are looked up by the name of the enum value, so enum and asset names must match. The
    // reference cast throws std::bad_cast for a state of another type.
    framework::ScriptableState& StateAsset(State state) {
        return dynamic_cast<framework::ScriptableState&>(machine->GetState(engine::EnumToString(state)));
    }
    // Goes through the static event, as a caller in the game would, so an exception from the
    // overlay's handler comes back out of here.
    void Toggle(bool show, State state) { LoadingScreen::OnLoadingScreenToggled.Raise(show, state); }
    // The three parts come from different objects: the container is child 0, alpha is on the
    // root's canvas group, and touches depend on the blocker image.
    Look Seen() const {
        return {overlay->GetTransform().GetChild(0)->GetGameObject().ActiveSelf(), group->Alpha(),
                blocker->RaycastTarget()};
    }
    std::string Current() const { return machine->currentState() ? machine->currentState()->Name() : "none"; }
    // This name is kept by the overlay, not by the machine, and is empty until a toggle has left
    // some state.
    const std::string& Previous() const { return overlay->GetComponent<LoadingScreen>()->previousState(); }

    // Declared first, so it is built before the machine and destroyed after it.
    engine::testing::Harness h;
    framework::StateTransitionHolder* holder = nullptr;
    std::unique_ptr<framework::StateMachine> machine;
    engine::GameObject* overlay = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::Image* blocker = nullptr;
};

TEST_F(ScreenLoadingOverlayTest, AShowWithNoCurrentStateEntersItAndShowsAtOnce) {
    Toggle(true, State::LoadingState);
    EXPECT_EQ(Seen(), kShown);
    EXPECT_EQ(Current(), "LoadingState");
    EXPECT_EQ(Previous(), "");
}

TEST_F(ScreenLoadingOverlayTest, AToggleToTheCurrentStateChangesNothing) {
    // Entered directly on the machine, so the overlay records no previous state.
    machine->EnterState(StateAsset(State::MenuState));
    int ready = 0;
    gametest::Subscription<> readied(StateAsset(State::MenuState).OnReady, [&] { ++ready; });

    Toggle(false, State::MenuState);
    h.RunFor(1.0f);
    EXPECT_EQ(Seen(), kHidden);
    EXPECT_EQ(ready, 0);
    EXPECT_EQ(Previous(), "");
    // The direct EnterState above does not write this line either, so the whole log can be
    // searched without clearing it first.
    EXPECT_FALSE(h.Log().Contains("Enter:   MenuState"));
}

TEST_F(ScreenLoadingOverlayTest, AHideLetsTouchesThroughAndFadesOutOverHalfASecondAfterReadyingItsState) {
    machine->EnterState(StateAsset(State::MenuState));
    Toggle(true, State::LoadingState);
    EXPECT_EQ(Seen(), kShown);
    EXPECT_EQ(Previous(), "MenuState");

    int ready = 0;
    gametest::Subscription<> readied(StateAsset(State::MenuState).OnReady, [&] { ++ready; });
    Toggle(false, State::MenuState);
    // Checked before any frame runs: the state is readied within the toggle itself, not at the end
    // of the fade.
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(Current(), "MenuState");
    EXPECT_EQ(Previous(), "LoadingState");

    EXPECT_FALSE(Seen().blocks) << "the screen under the fading overlay takes taps at once";
    h.RunFor(0.25f);
    EXPECT_TRUE(Seen().on);
    EXPECT_NEAR(Seen().alpha, 0.5f, 0.05f);
    // The two waits add up to 0.5 s plus one frame, just past the fade. Alpha then stays at 0,
    // hence not kHidden.
    h.RunFor(0.25f + kFrame);
    EXPECT_EQ(Seen(), (Look{false, 0.0f, false}));
}

// A show soon after a hide: the fade still running must not switch the overlay off at its end.
TEST_F(ScreenLoadingOverlayTest, AShowDuringTheFadeOutStaysShown) {
    machine->EnterState(StateAsset(State::MenuState));
    Toggle(true, State::LoadingState);
    Toggle(false, State::MenuState);
    h.RunFor(0.2f);
    Toggle(true, State::LoadingState);
    EXPECT_EQ(Seen(), kShown);
    // Long enough for the 0.3 s left of the first fade to have run out, had it not been stopped.
    h.RunFor(1.0f);
    EXPECT_EQ(Seen(), kShown);
}

TEST_F(ScreenLoadingOverlayTest, AStateTheHolderDoesNotListThrowsToTheRaiserAndChangesNothing) {
    Toggle(true, State::LoadingState);
    EXPECT_THROW(Toggle(false, State::ResultState), std::out_of_range);
    // A fade begun before the failed lookup would show up within this second.
    h.RunFor(1.0f);
    EXPECT_EQ(Seen(), kShown);
    EXPECT_EQ(Current(), "LoadingState");
}

TEST_F(ScreenLoadingOverlayTest, TheIconPulsesBetweenItsSizeAndATenthMore) {
    engine::Transform& icon = *overlay->GetTransform().Find("Container/LoadingIcon");
    // No toggle is raised, so the icon pulses even while its container is off. One second up to
    // 1.1 and one back to 1.0 make a two-second cycle.
    h.RunFor(1.0f);
    EXPECT_NEAR(icon.LocalScale().x, 1.1f, 0.01f);
    h.RunFor(1.0f);
    EXPECT_NEAR(icon.LocalScale().x, 1.0f, 0.01f);
}

}  // namespace
