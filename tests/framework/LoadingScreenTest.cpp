// The shipped overlay template, driven by the shipped loading state.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "framework/infrastructure/CoroutineRunner.h"
#include "framework/level_module/LoadingScreen.h"
#include "framework/state_machine/StateMachine.h"
#include "support/Harness.h"

using namespace engine;
using framework::LevelModule::LoadingScreen;

namespace {

// Builds the state machine and the overlay anew for each test and samples the fade material at
// each end of frame. The machine is declared after the harness, so it is destroyed before the
// runtime that owns its coroutine runner.
class LoadingScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        holder = Resources::Load<framework::StateTransitionHolder>(framework::StateMachine::StateTransitionHolderPath);
        ASSERT_NE(holder, nullptr);
        // The machine has its runner before the overlay exists, so a state entered from then on
        // can already start coroutines.
        machine = std::make_unique<framework::StateMachine>(*holder);
        machine->SetCoroutineRunner(&h.Create("Runner").AddComponent<framework::CoroutineRunner>());
        auto* source = Resources::Load<Template>(LoadingScreen::LoadingScreenPath);
        ASSERT_NE(source, nullptr);
        material().SetFloat(LoadingScreen::Scale, 0.3f);  // ForceHide at creation must reset it
        overlay = Instantiate(*source).GetComponent<LoadingScreen>();
        ASSERT_NE(overlay, nullptr);
        // What the last end of frame left behind, frame by frame.
        hook = h.GetRuntime().AddPhaseHook(FramePhase::FrameEnd, [this] {
            scales.push_back(Scale());
            backgroundShown.push_back(BackgroundShown());
        });
    }
    // The hook captures this fixture and writes to its vectors, which are destroyed before the
    // harness, so it has to be gone by then.
    void TearDown() override { h.GetRuntime().RemovePhaseHook(hook); }

    Material& material() { return *Resources::Load<Material>("Infrastructure/LoadingScreenFade"); }
    float Scale() { return material().GetFloat(LoadingScreen::Scale); }
    bool BackgroundShown() const { return overlay->BackgroundImage->GetGameObject().ActiveSelf(); }
    bool FadeShown() const { return overlay->FadeImage->GetGameObject().ActiveSelf(); }
    framework::ScriptableState& State(const char* name) {
        // The cast is to a reference, so a state of another type throws std::bad_cast instead of
        // giving null.
        return dynamic_cast<framework::ScriptableState&>(machine->GetState(name));
    }

    engine::testing::Harness h;
    framework::StateTransitionHolder* holder = nullptr;
    std::unique_ptr<framework::StateMachine> machine;
    LoadingScreen* overlay = nullptr;
    int hook = 0;
    std::vector<float> scales;
    std::vector<bool> backgroundShown;
};

TEST_F(LoadingScreenTest, StartsHidden) {
    EXPECT_FALSE(BackgroundShown());
    EXPECT_FALSE(FadeShown());
    EXPECT_EQ(Scale(), 0.0f);
    // The overlay was instantiated without naming a scene, yet it sits among the objects that
    // scene changes leave alone.
    EXPECT_EQ(overlay->GetGameObject().GetScene(), &h.GetRuntime().DontDestroyOnLoadScene());
}

// Leaving the loading state plays one hide fade of about 2 seconds from 0.5 down to exactly 0, with the
// background up all along, then switches both images off.
TEST_F(LoadingScreenTest, LeavingTheLoadingStateFadesOutOnce) {
    State("LoadingState").Enter();
    // Entering the loading state by itself shows nothing; it is leaving it that raises the overlay
    // at half scale and fades it out.
    h.Step(1);
    EXPECT_FALSE(BackgroundShown());
    State("MenuState").Enter();
    EXPECT_EQ(Scale(), 0.5f);  // the first value, written at once
    EXPECT_TRUE(BackgroundShown());
    EXPECT_TRUE(FadeShown());
    // Drops the samples taken before the fade, so that the vector sizes below count its frames
    // alone.
    scales.clear();
    backgroundShown.clear();

    ASSERT_TRUE(h.RunUntil([&] { return !BackgroundShown(); }, 3.0f));
    EXPECT_FALSE(FadeShown());
    // One sample is taken per end of frame, so the count times the frame length is the duration in
    // seconds.
    const std::size_t frames = scales.size();
    EXPECT_GE(frames * engine::testing::Harness::kFrame, 2.0f);
    EXPECT_LE(frames * engine::testing::Harness::kFrame, 2.1f);
    for (std::size_t i = 1; i < frames; ++i) EXPECT_LE(scales[i], scales[i - 1]) << "frame " << i;
    EXPECT_EQ(scales.back(), 0.0f);
    // Exactly 0 was first written two ends of frame before the images went off.
    ASSERT_GE(frames, 3u);
    // With 10 samples, 7, 8 and 9 are 0 and 6 is still above it. The images go off in the frame of
    // sample 9, so the screen shows the finished fade before they vanish.
    EXPECT_EQ(scales[frames - 3], 0.0f);
    EXPECT_GT(scales[frames - 4], 0.0f);
    // The last sample is left out because it already sees the background switched off.
    for (std::size_t i = 0; i + 1 < frames; ++i) EXPECT_TRUE(backgroundShown[i]) << "frame " << i;
    // A fade coroutine still running here could write the scale again after the overlay is hidden.
    EXPECT_EQ(h.GetRuntime().Coroutines().RunningCount(), 0u);
}

// The last write is the target itself, even where start + (target - start) * 1 misses it in floats.
TEST_F(LoadingScreenTest, AFadeEndsExactlyOnItsTarget) {
    int ended = 0;
    // The arguments are target, start, duration and completion: the scale jumps to 0.7 within the
    // call and then falls to 0.1.
    overlay->StartFade(0.1f, 0.7f, 0.5f, [&] { ++ended; });
    EXPECT_EQ(Scale(), 0.7f);
    ASSERT_TRUE(h.RunUntil([&] { return ended == 1; }, 1.0f));
    EXPECT_EQ(Scale(), 0.1f);
}

TEST_F(LoadingScreenTest, ADurationOfZeroOrLessJumpsToTheTarget) {
    // The target is written within the call, but the completion still waits for the second frame.
    // A caller can therefore rely on it not running before StartFade returns, whatever the
    // duration.
    for (float duration : {0.0f, -1.0f}) {
        SCOPED_TRACE(duration);
        int ended = 0;
        overlay->StartFade(0.25f, 0.5f, duration, [&] { ++ended; });
        EXPECT_EQ(Scale(), 0.25f);
        h.Step(1);
        EXPECT_EQ(ended, 0);
        h.Step(1);
        EXPECT_EQ(ended, 1);
    }
}

TEST_F(LoadingScreenTest, ShowingFadesInThenEntersTheLoadingState) {
    State("MenuState").Enter();
    std::vector<std::string> order;
    State("LoadingState").OnEnter.Add([&] { order.push_back("loading state"); });
    overlay->ShowLoading([&] { order.push_back("callback"); });
    // Showing runs the other way from hiding: it starts at 0 with the background already up and
    // climbs to 0.5.
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_TRUE(BackgroundShown());
    // The run stops at the first frame that leaves an entry, so finding both below means the
    // callback and the state change share a frame, callback first.
    ASSERT_TRUE(h.RunUntil([&] { return !order.empty(); }, 3.0f));
    EXPECT_EQ(order, (std::vector<std::string>{"callback", "loading state"}));
    EXPECT_EQ(machine->currentState()->Name(), "LoadingState");
    EXPECT_EQ(Scale(), 0.5f);
    EXPECT_TRUE(BackgroundShown());
    // The listener holds a reference to the local vector, so it may not stay on the state once
    // this test returns.
    State("LoadingState").OnEnter.Clear();
}

}  // namespace
