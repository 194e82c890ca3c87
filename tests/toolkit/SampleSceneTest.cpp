// The toolkit's sample scene on a build whose first scene is "ToolkitExample": taps start and complete a level, the
// rewarded button turns cyan and then stops taking taps, and the rate-us popup opens by its rules over launches.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/InputSimulator.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fixtures/ToolkitFakes.h"
#include "fixtures/ToolkitTestSupport.h"
#include "toolkit/analytics/GameStatistic.h"
#include "toolkit/infrastructure/TorvexToolKit.h"
#include "toolkit/samples/ExampleObserverTest.h"

using namespace toolkit;

namespace {

// All launches in a test share one device folder, so what one launch saves is there for the next.
// The rule that counts launches depends on this. The harness is declared first because the asset
// tree and the runs are built from it.
class SampleScene : public ::testing::Test {
protected:
    SampleScene() {
        tree.CopyFolder("resources/ToolkitDataFiles").Copy("scenes/ToolkitExample.json");
        // copy_file without options fails if the target exists, so the folders copied above must
        // not bring a build.json of their own.
        std::filesystem::copy_file(toolkittest::ShippedAssets().parent_path() / "tests/toolkit/fixtures/example_build.json",
                                   tree.Root() / "build.json");
    }
    // A launch of the sample build: its first scene, loaded again once by the sample, and the frames after.
    engine::Runtime& Launch() {
        // Start comes first, then the asset root and screen size, and only then the scene load,
        // which needs all of them. References into an earlier runtime should not be used after
        // this.
        auto& runtime = runs.Start();
        engine::AssetDatabase::SetRoot(tree.Root());
        engine::Screen::Set(540, 960);
        engine::SceneManager::Current().LoadFirstScene();
        runs.Step(20);
        return runtime;
    }
    int Popups(engine::Runtime& runtime) {
        int n = 0;
        for (auto& root : runtime.DontDestroyOnLoadScene().RootObjects())
            n += root->Name() == "RateUsPopup(Clone)" && !root->IsDestroyPending();
        return n;
    }
    void Tap(glm::vec2 point) {
        // A tap only shows its effect once frames have run, so three are stepped before the caller
        // checks anything.
        engine::InputSimulator::Tap(point);
        runs.Step(3);
    }
    std::string LevelText() { return engine::GameObject::Find("LevelText")->GetComponent<engine::Text>()->GetText(); }

    engine::testing::Harness h;
    toolkittest::AssetTree tree{h};
    toolkittest::Runs runs{h.DataFolder() / "device"};
};

TEST_F(SampleScene, TapsDriveALevelAndTheRewardedButtonAndTheThirdLaunchOpensThePopup) {
    engine::Runtime& first = Launch();
    EXPECT_TRUE(first.GetLogger().Errors().empty()) << engine::testing::ErrorText(first.GetLogger());
    ASSERT_EQ(engine::SceneManager::Current().GetActiveScene()->Name(), "ToolkitExample");
    EXPECT_EQ(engine::SceneManager::Current().SceneCount(), 1) << "the sample loaded its scene again, alone";
    EXPECT_TRUE(TorvexToolKit::Instance().wasInitialized());
    EXPECT_EQ(Popups(first), 0);

    engine::GameObject& button = *engine::GameObject::Find("RewardedButton");
    // One tap has two effects: it works the rewarded button, and its release also counts as the
    // tap that starts level 1.
    engine::InputSimulator::TapUi(button);
    runs.Step(3);
    EXPECT_EQ(button.GetComponent<engine::Image>()->Color(), glm::vec4(0, 1, 1, 1)) << "cyan on close";
    EXPECT_FALSE(button.GetComponent<engine::Button>()->Interactable()) << "then no more taps on completion";
    EXPECT_EQ(LevelText(), "Level = 1") << "that tap's release also started level 1";
    EXPECT_EQ(TorvexToolKit::Instance().gameStatistic()->SessionLevel(), 1);

    runs.Step(10);
    Tap({270, 800});
    EXPECT_EQ(LevelText(), "Level completed = 1");
    // This popup comes from the first-level rule and not from the launch count, which is still at
    // one.
    EXPECT_EQ(Popups(first), 1) << "the rate-us popup opens on the first level's Win";

    Launch();
    EXPECT_EQ(Popups(runs.Current()), 0) << "second launch";
    // The launch rule needs three launches. The second showed none, and here the popup is open
    // without any tap having been made.
    engine::Runtime& third = Launch();
    EXPECT_EQ(Popups(third), 1) << "the third launch opens the popup during start-up";
    EXPECT_TRUE(third.GetLogger().Errors().empty()) << engine::testing::ErrorText(third.GetLogger());
}

}  // namespace
