// The shipped framework demo in the window, judged by pixels read back: the menu, the win screen with its
// swinging wheel, the skin shop with the chosen body drawn into its preview window, and the lose screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "WindowFixture.h"
#include "engine/di/ProjectContext.h"
#include "engine/input/InputSimulator.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/infrastructure/BootInstaller.h"
#include "framework/shop/ShopSaver.h"

namespace engine::testing {

class FrameworkDemoDrawTest : public WindowTest {
protected:
    void TearDown() override {
        framework::ShopSaver::ResetState();
        WindowTest::TearDown();
    }
    void Start() {
        framework::BootInstaller::InstallProjectContext(di::ProjectContext::Of(h.GetRuntime()));
        auto load = SceneManager::Current().LoadSceneAsync("FrameworkDemo");
        ASSERT_NE(load, nullptr);
        ASSERT_TRUE(h.RunUntil([&] { return load->IsDone(); }, 2.0f));
        h.RunFor(1.0f);  // the toolkit has started and the menu has faded in
    }
    void Tap(const char* name) {
        InputSimulator::TapUi(*GameObject::Find(name));
        h.Step(3);
    }
    glm::vec2 ScreenOf(const char* object) const {
        return RectTransformUtility::ScreenCenterOf(*GameObject::Find(object)->GetComponent<RectTransform>());
    }
    // A pixel of the object, `offset` reference pixels (1080 wide) from its centre.
    glm::ivec3 Centre(const char* object, glm::vec2 offset = {0, 0}) {
        const float scale = static_cast<float>(h.GetRuntime().GetScreen().width) / 1080.0f;
        return Pixel(ScreenOf(object) + offset * scale);
    }
    static bool IsOrange(glm::ivec3 p) { return p.r > 200 && p.g > 110 && p.g < 190 && p.b < 90; }
    static bool IsGold(glm::ivec3 p) { return p.r > 200 && p.g > 150 && p.b < 130; }
    void Snapshot(const std::string& name) const {
        if (const char* folder = std::getenv("ALIENHUNT_TEST_SHOTS"))
            window->SaveScreenshot(std::filesystem::path(folder) / (name + ".png"));
    }
};

TEST_F(FrameworkDemoDrawTest, TheScreensDrawTheirPartsAndTheShopShowsThePreview) {
    Start();
    Frame();
    Snapshot("framework_menu");
    EXPECT_TRUE(IsOrange(Centre("ShopButton", {-150, 0}))) << "the shop button";

    InputSimulator::Tap({270, 600});
    h.RunFor(1.0f);
    Tap("WinButton");
    h.RunFor(1.5f);
    Snapshot("framework_win");
    const glm::vec2 first = ScreenOf("Pointer");
    EXPECT_TRUE(IsGold(Pixel(first))) << "the wheel's pointer";
    h.RunFor(0.3f);
    EXPECT_GT(glm::distance(ScreenOf("Pointer"), first), 10.0f) << "it swings";
    EXPECT_TRUE(IsGreen(Centre("CollectButton", {200, 0})));

    Tap("MenuButton");
    h.RunFor(1.0f);
    Tap("ShopButton");
    h.RunFor(1.5f);
    Snapshot("framework_shop");
    // The preview camera draws the chosen body (red shirt and trousers) into the window over the header.
    const glm::ivec3 body = Centre("PreviewWindow", {0, -60});
    EXPECT_GT(body.r, 150) << "the body";
    EXPECT_LT(body.g, 120);
    const glm::ivec3 beside = Centre("PreviewWindow", {-330, 0});
    EXPECT_LT(beside.r, 90) << "the header beside it";

    Tap("MenuButton");
    h.RunFor(1.0f);
    InputSimulator::Tap({270, 600});
    h.RunFor(1.0f);
    Tap("LoseButton");
    h.RunFor(2.0f);
    Snapshot("framework_lose");
    EXPECT_TRUE(IsGreen(Centre("RetryButton", {-150, 0}))) << "the retry button has popped in";
    EXPECT_TRUE(h.Log().Errors().empty());
}

}  // namespace engine::testing
