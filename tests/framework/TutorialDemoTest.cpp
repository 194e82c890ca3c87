// The shipped tutorial demo, played by taps: the tutorial's three stages over the two buttons, with the
// cut-out letting taps through only where it is open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/data/StringEvent.h"
#include "engine/input/InputSimulator.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "FrameworkTestSupport.h"
#include "framework/tutorial/TutorialManager.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// Each test plays in a freshly loaded scene. Handlers on the manager's end event and on four
// buttons record ids and clicks in order, so a tap that the overlay swallows shows up as a missing
// entry.
class TutorialDemoTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto load = SceneManager::Current().LoadSceneAsync("TutorialDemo");
        ASSERT_NE(load, nullptr);
        // Loading completes over several frames, so the harness steps until it is done, for at
        // most one second.
        ASSERT_TRUE(h.RunUntil([&] { return load->IsDone(); }, 1.0f));
        h.Step();
        manager = GameObject::Find("TutorialManager")->GetComponent<framework::TutorialManager>();
        ended = manager->OnTutorialEndedEvent->AddListener([this](const std::string& id) { endedIds.push_back(id); });
        for (const char* name : {"ButtonA", "ButtonB", "StartButton", "PopupsButton"})
            GameObject::Find(name)->GetComponent<Button>()->OnClick().AddListener([this, name] { clicks.push_back(name); });
    }
    void TearDown() override {
        // `manager` is still null if an assertion stopped SetUp early, since TearDown runs even
        // then. The handler captures this fixture and must not outlive it.
        if (manager) manager->OnTutorialEndedEvent->RemoveListener(ended);
    }
    void Tap(const char* name) {
        // The tap goes through simulated input instead of invoking OnClick, so whatever lies on
        // top of the button can take it.
        InputSimulator::TapUi(*GameObject::Find(name));
        h.Step(2);
    }
    std::string PopupText() { return GameObject::Find("TutorialPopup(Clone)")->GetComponentInChildren<Text>()->GetText(); }
    // Relies on Find returning null while the overlay is switched off.
    bool OverlayOn() { return GameObject::Find("Unmask") != nullptr; }

    engine::testing::Harness h;
    framework::TutorialManager* manager = nullptr;
    HandlerId ended;
    std::vector<std::string> endedIds;
    std::vector<std::string> clicks;
};

TEST_F(TutorialDemoTest, TheTutorialGuidesThroughBothButtonsAndEnds) {
    EXPECT_FALSE(OverlayOn());
    Tap("StartButton");
    ASSERT_NE(manager->CurrentTutorial(), nullptr);
    EXPECT_TRUE(OverlayOn());
    h.RunFor(2.1f);
    // Stage "a": the pointer and the hole over A, the popup above it.
    const glm::vec3 buttonA = GameObject::Find("ButtonA")->GetTransform().Position();
    EXPECT_LT(glm::distance(GameObject::Find("Pointer")->GetTransform().Position(), buttonA), 1.0f);
    EXPECT_LT(glm::distance(GameObject::Find("Hole")->GetTransform().Position(), buttonA), 1.0f);
    EXPECT_EQ(PopupText(), "Tap here");
    EXPECT_GT(GameObject::Find("TutorialPopup(Clone)")->GetTransform().Position().y, buttonA.y);
    Tap("ButtonA");
    // The hole is over A, so this tap lands on the overlay and adds no click.
    Tap("PopupsButton");
    EXPECT_EQ(clicks, (std::vector<std::string>{"StartButton", "ButtonA"})) << "the dark overlay takes the taps outside its hole";

    // Stage "b" repeats until B is tapped.
    ASSERT_TRUE(h.RunUntil([&] { return manager->CurrentTutorial()->StageIndex() == 1; }, 2.0f));
    // Time alone must not end this stage; six seconds leave room for its pointer animations to run
    // out and start over.
    h.RunFor(6.0f);
    EXPECT_EQ(manager->CurrentTutorial()->StageIndex(), 1);
    EXPECT_EQ(PopupText(), "Now tap B");
    // The stage ends within the two frames of the tap, with no wait for the running animation.
    Tap("ButtonB");
    EXPECT_EQ(manager->CurrentTutorial()->StageIndex(), 2);
    EXPECT_FALSE(OverlayOn());
    // The last stage ends by itself: 0.7 s in its popup is up and no end has been raised, and 0.5
    // s later it has.
    h.RunFor(0.7f);
    EXPECT_EQ(PopupText(), "All done!");
    EXPECT_TRUE(endedIds.empty());
    h.RunFor(0.5f);
    EXPECT_EQ(endedIds, (std::vector<std::string>{"demo"}));
    EXPECT_EQ(manager->CurrentTutorial(), nullptr);
    // Time for the popup to fade out, since it closes with an animation after the tutorial has
    // ended.
    h.RunFor(0.6f);
    EXPECT_EQ(GameObject::Find("TutorialPopup(Clone)")->GetComponent<CanvasGroup>()->Alpha(), 0.0f);
    EXPECT_TRUE(h.Log().Errors().empty()) << frameworktest::ErrorText(h.Log());
}

TEST_F(TutorialDemoTest, TheEventsDriveItToo) {
    auto* start = AssetDatabase::Current().Load<StringEvent>("resources/Framework/Tutorial/StartTutorial");
    auto* exit = AssetDatabase::Current().Load<StringEvent>("resources/Framework/Tutorial/ExitStage");
    start->Raise("demo");
    // The tutorial is at stage 0 and no frame has run, so the event moves it to stage 1
    // synchronously.
    exit->Raise("-1");
    EXPECT_EQ(manager->CurrentTutorial()->StageIndex(), 1) << "\"-1\" ends the running stage";
    // Names the running stage by its own id, which leads to the last stage, and that one ends
    // unaided.
    exit->Raise("b");
    h.RunFor(1.1f);
    EXPECT_EQ(endedIds, (std::vector<std::string>{"demo"}));
    // And the popup chain opens from its button.
    Tap("PopupsButton");
    h.RunFor(0.6f);
    EXPECT_EQ(GameObject::Find("SettingsPopup(Clone)")->GetComponent<CanvasGroup>()->Alpha(), 1.0f);
}

}  // namespace
