// The screen loader over the fixture's keyed screens: caching, overlapping loads, the fades and their timing,
// the UI camera, and the failures.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/KeyedAssetLoader.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "fixtures/GameTestSupport.h"
#include "game/controllers/ScreenLoadController.h"
#include "game/ui/UIScreen.h"
#include "support/Harness.h"

using engine::LogLevel;
using game::IUIScreen;
using game::ScreenLoadController;
using game::UIScreen;
using ScreenType = ScreenLoadController::ScreenType;

namespace {

// Game time moves in whole frames, so the timing checks below allow for a frame or two.
constexpr float kFrame = engine::testing::Harness::kFrame;

// Sets up a main and a UI camera, a loader with an empty cache, and counters for the loader's
// shown and hidden announcements.
class ScreenLoadControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AssetDatabase::SetRoot(gametest::FixtureRoot());
        h.Create("Main Camera").AddComponent<engine::Camera>();
        uiCamera = &h.Create("UI Camera").AddComponent<engine::Camera>();
        // The greater depth sets the UI camera apart from the main one. The first test expects the
        // screen's canvas to be tied to this camera.
        uiCamera->SetDepth(1);
    }

    template <class T>
    T Finish(const engine::Task<T>& task) {
        EXPECT_TRUE(h.RunUntil([&] { return task.IsDone(); }));
        // Rethrows if the load failed, so tests that expect a failure wait for the task themselves
        // instead of calling this.
        return task.Result();
    }
    // A screen that has finished its fade-in.
    UIScreen& LoadShown(ScreenType type) {
        auto* screen = dynamic_cast<UIScreen*>(Finish(loader.LoadScreen(type)));
        EXPECT_NE(screen, nullptr);
        // The load task ends before the fade does; the extra 0.1 s makes sure that the screen is
        // opaque and takes input.
        h.RunFor(ScreenLoadController::kFadeSeconds + 0.1f);
        return *screen;
    }
    double Now() { return h.GetRuntime().GetTime().time; }
    int ChangesTo(bool value) const { return value ? shownChanges : hiddenChanges; }

    engine::testing::Harness h;
    engine::Camera* uiCamera = nullptr;
    ScreenLoadController loader;
    int shownChanges = 0;
    int hiddenChanges = 0;
    gametest::Subscription<bool> changes{ScreenLoadController::OnScreenChange,
                                         [this](bool shown) { ++(shown ? shownChanges : hiddenChanges); }};
};

TEST_F(ScreenLoadControllerTest, AScreenFadesInThroughTheUiCameraAndTakesInputOnlyOnceTheFadeEnded) {
    auto* screen = dynamic_cast<UIScreen*>(Finish(loader.LoadScreen(ScreenType::MainScreen)));
    ASSERT_NE(screen, nullptr);
    engine::Transform& content = *screen->GetTransform().GetChild(0);
    EXPECT_EQ(screen->canvas()->WorldCamera(), uiCamera);
    // The screen is announced as shown when its load ends, while it is still fading in.
    EXPECT_EQ(ChangesTo(true), 1);
    EXPECT_TRUE(loader.additionalScreenIsActive());

    // Half of the 0.4 s fade: the alpha is near 0.5, and the content is still shrinking from 1.2
    // towards its normal size.
    h.RunFor(0.2f);
    EXPECT_FALSE(screen->IsActive());
    EXPECT_NEAR(screen->canvasGroup()->Alpha(), 0.5f, 0.05f);
    EXPECT_GT(content.LocalScale().x, 1.0f);
    EXPECT_LT(content.LocalScale().x, 1.2f);

    // One frame more than the second half, since the fade ends on a frame boundary.
    h.RunFor(0.2f + kFrame);
    EXPECT_TRUE(screen->IsActive());
    EXPECT_FLOAT_EQ(screen->canvasGroup()->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(content.LocalScale().x, 1.0f);
}

TEST_F(ScreenLoadControllerTest, ACachedScreenComesBackAtOnceWithoutAFade) {
    UIScreen& screen = LoadShown(ScreenType::MainScreen);
    auto again = loader.LoadScreen(ScreenType::MainScreen);
    // Done without a single frame in between, which is what tells a cached screen from a new load.
    ASSERT_TRUE(again.IsDone());
    EXPECT_EQ(again.Result(), &screen);
    h.Step();
    EXPECT_FLOAT_EQ(screen.canvasGroup()->Alpha(), 1.0f);
    EXPECT_TRUE(screen.IsActive());
    // Still the one announcement from the first load; taking a screen from the cache does not
    // announce it again.
    EXPECT_EQ(ChangesTo(true), 1);
}

TEST_F(ScreenLoadControllerTest, OverlappingLoadsOfOneTypeLeaveTheLaterScreenCachedAndReleaseTheEarlier) {
    // Both asked for before either has finished: the first one in finishes first.
    auto first = loader.LoadScreen(ScreenType::MainScreen);
    auto second = loader.LoadScreen(ScreenType::MainScreen);
    // Held as a Ref and not as a plain pointer, because the earlier screen is about to be
    // destroyed and the Ref can tell.
    engine::Ref<IUIScreen> earlier = Finish(first);
    engine::Ref<IUIScreen> later = Finish(second);
    ASSERT_TRUE(earlier && later);
    ASSERT_NE(earlier.Get(), later.Get());

    // Longer than the fade, so the earlier screen has had time to go and the later one to become
    // fully visible.
    h.RunFor(0.5f);
    EXPECT_TRUE(earlier.WasDestroyed());
    EXPECT_TRUE(gametest::HasLine(h.Log(), LogLevel::Info, "Release: MainScreen(Clone)"));
    ASSERT_TRUE(later);
    EXPECT_TRUE(dynamic_cast<UIScreen*>(later.Get())->IsActive());
    EXPECT_FLOAT_EQ(later->canvasGroup()->Alpha(), 1.0f);
    // A third load returns the later screen, which shows that the cache holds that one and not the
    // one being released.
    EXPECT_EQ(Finish(loader.LoadScreen(ScreenType::MainScreen)), later.Get());
}

TEST_F(ScreenLoadControllerTest, UnloadCompletesAfter100MillisecondsAndReleasesWhenTheFadeEnds) {
    EXPECT_TRUE(loader.UnloadScreen(ScreenType::ResultScreen).IsCompletedSuccessfully());  // nothing cached

    UIScreen& screen = LoadShown(ScreenType::MainScreen);
    engine::Ref<UIScreen> alive(screen);
    const double start = Now();
    auto unload = loader.UnloadScreen(ScreenType::MainScreen);
    // Input is cut off as soon as the unload is asked for, before the fade has moved.
    EXPECT_FALSE(screen.IsActive());

    ASSERT_TRUE(h.RunUntil([&] { return unload.IsDone(); }));
    // The lower bound allows for rounding in the summed time, and the upper one for the frames on
    // which the wait can end.
    EXPECT_GE(Now() - start, 0.1 - 1e-6);
    EXPECT_LT(Now() - start, 0.1 + 2 * kFrame);
    // The end of the task does not mean that the screen is gone. It lives on until its fade ends,
    // about 0.4 s after the call, so a caller must not take the finished task as proof of release.
    EXPECT_TRUE(alive);

    ASSERT_TRUE(h.RunUntil([&] { return alive.WasDestroyed(); }));
    EXPECT_GE(Now() - start, ScreenLoadController::kFadeSeconds - 1e-6);
    EXPECT_LT(Now() - start, ScreenLoadController::kFadeSeconds + 2 * kFrame);
    EXPECT_EQ(ChangesTo(false), 1);
    EXPECT_FALSE(loader.additionalScreenIsActive());
}

TEST_F(ScreenLoadControllerTest, SimpleUnloadForgetsTheScreenAndLeavesItShown) {
    UIScreen& screen = LoadShown(ScreenType::ResultScreen);
    engine::Ref<UIScreen> alive(screen);
    auto drop = loader.SimpleUnloadScreen(ScreenType::ResultScreen);
    EXPECT_FALSE(drop.IsDone());
    Finish(drop);
    // Well beyond the length of a fade, so a fade or release started by mistake would be over by
    // now and seen below.
    h.RunFor(1.0f);

    ASSERT_TRUE(alive);
    EXPECT_TRUE(screen.IsActive());
    EXPECT_FLOAT_EQ(screen.canvasGroup()->Alpha(), 1.0f);
    // The old screen is still there, but the loader no longer knows it and makes a second one.
    // Removing the first is up to the caller.
    EXPECT_NE(Finish(loader.LoadScreen(ScreenType::ResultScreen)), &screen);
}

TEST_F(ScreenLoadControllerTest, WithOneCameraTheScreenLoadsAndTheMissingUiCameraIsLogged) {
    // A camera on an inactive object does not count, which leaves the main camera alone. The load
    // still succeeds, with no camera on the canvas and a warning in the log.
    uiCamera->GetGameObject().SetActive(false);
    IUIScreen* screen = Finish(loader.LoadScreen(ScreenType::MainScreen));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->canvas()->WorldCamera(), nullptr);
    EXPECT_TRUE(gametest::HasLine(h.Log(), LogLevel::Warning, "<color=red>No UI camera</color>"));
}

// Each failure ends the load with a defined error, leaves nothing behind and keeps the cache as it was.
TEST_F(ScreenLoadControllerTest, ATemplateThatIsNoScreenFailsTheLoadWithADefinedError) {
    // Loaded first, so that the end of the test can show that the failures left this cached screen
    // in place.
    IUIScreen* menu = &LoadShown(ScreenType::MainScreen);
    engine::di::Container container;
    container.Build();

    struct Case {
        ScreenType type;
        engine::di::Container* container;
        const char* logged;
    };
    // GameScreen fails both with and without a container, each path with its own message. For
    // LoseScreen the template does produce an object, but not a screen, so that object has to be
    // released again.
    const Case cases[] = {
        {ScreenType::GameScreen, nullptr, "<color=red>Failed</color> GameScreen"},
        {ScreenType::GameScreen, &container, "Object creation failed GameScreen"},
        {ScreenType::LoseScreen, nullptr, "Release: NotAScreen(Clone)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        auto task = loader.LoadScreen(c.type, nullptr, c.container);
        ASSERT_TRUE(h.RunUntil([&] { return task.IsDone(); }));
        EXPECT_THROW(task.Result(), game::ScreenLoadError);
        EXPECT_TRUE(h.Log().Contains(c.logged));
    }
    h.Step();
    // The one instance left is the menu; a failed load that kept its object would raise the count.
    EXPECT_EQ(h.GetRuntime().GetModule<engine::KeyedAssetLoader>().InstanceCount(), 1u);
    EXPECT_EQ(Finish(loader.LoadScreen(ScreenType::MainScreen)), menu);
    // Just the menu was announced: a load that fails does not report a screen change.
    EXPECT_EQ(ChangesTo(true), 1);
}

// The level scene took the cached screen with it: the unload touches nothing; the next load makes a new one.
TEST_F(ScreenLoadControllerTest, AScreenGoneWithItsSceneIsANoOpToUnloadAndIsLoadedAgain) {
    engine::Runtime& runtime = h.GetRuntime();
    engine::Scene& test = h.GetScene();
    engine::Scene& level = runtime.CreateScene("Level_1", 1);
    // Made active before the load, so that the new screen is placed in the level and goes away
    // with it.
    runtime.SetActiveScene(level);
    engine::Ref<IUIScreen> screen = &LoadShown(ScreenType::MainScreen);
    ASSERT_EQ(screen->obj()->GetScene(), &level);
    // The active role goes back to the test scene before the level is closed.
    runtime.SetActiveScene(test);
    runtime.CloseScene(level);
    ASSERT_TRUE(screen.WasDestroyed());

    auto unload = loader.UnloadScreen(ScreenType::MainScreen);
    Finish(unload);
    h.RunFor(0.5f);
    // The object went with its scene, so the unload finds nothing to release. A second release of
    // it would show as this line.
    EXPECT_FALSE(h.Log().Contains("Release: "));
    EXPECT_TRUE(h.Log().Errors().empty()) << gametest::ErrorText(h.Log());

    IUIScreen* fresh = Finish(loader.LoadScreen(ScreenType::MainScreen));
    // The stale cache entry must not be handed out: the load has to return a live screen with an
    // object of its own.
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh->obj(), nullptr);
}

}  // namespace
