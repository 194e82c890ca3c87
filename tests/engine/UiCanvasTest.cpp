/*
 * Checks how a root canvas sizes, places and scales its rectangle for a screen or a camera, and
 * when it does so again. A CanvasScaler turns the screen size and a reference resolution into a
 * factor; the canvas applies it to its RectTransform, and the tests read the result back as
 * rectangles and world corners. Screen size is shared state, so the fixture sets it before each
 * test. After a later change, h.Step() runs the frame in which the canvas has to react.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "support/Harness.h"

using namespace engine;

TEST(UiCanvasScaler, ScaleFactorTable) {
    struct Case {
        const char* name;
        CanvasScaleMode mode;
        ScreenMatchMode match;
        float weight;
        glm::vec2 reference, screen;
        float expected;
    };
    // When matching, weight 0 takes the width ratio (1440 / 1080 = 4/3) and weight 1 the height
    // ratio (1920 / 1920 = 1). At 0.5, ratios 2 and 0.5 give 1, where a plain average would give
    // 1.25. Weight 3 counts as 1, leaving the height ratio 50 / 100. For 1600 x 900 against 800 x
    // 600 the ratios are 2 and 1.5, so Expand gives 1.5 and Shrink 2.
    const Case cases[] = {
        {"constant pixel size", CanvasScaleMode::ConstantPixelSize, ScreenMatchMode::MatchWidthOrHeight, 0, {1080, 1920}, {540, 960}, 1.0f},
        {"same as reference", CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0, {1080, 1920}, {1080, 1920}, 1.0f},
        {"half size, match width", CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0, {1080, 1920}, {540, 960}, 0.5f},
        {"wider phone, match width", CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0, {1080, 1920}, {1440, 1920}, 4.0f / 3.0f},
        {"wider phone, match height", CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 1, {1080, 1920}, {1440, 1920}, 1.0f},
        // Halfway in log space: the geometric mean of 2 and 0.5.
        {"match half, ratios 2 and 0.5", CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0.5f, {100, 100}, {200, 50}, 1.0f},
        {"match beyond 1 clamps", CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 3, {100, 100}, {200, 50}, 0.5f},
        {"expand takes the smaller", CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::Expand, 0, {800, 600}, {1600, 900}, 1.5f},
        {"shrink takes the larger", CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::Shrink, 0, {800, 600}, {1600, 900}, 2.0f},
    };
    for (const Case& c : cases) {
        engine::testing::Harness h;
        auto& scaler = h.Create("Canvas").AddComponent<CanvasScaler>();
        scaler.SetScaleMode(c.mode);
        scaler.SetMatchMode(c.match);
        scaler.SetMatchWidthOrHeight(c.weight);
        scaler.SetReferenceResolution(c.reference);
        EXPECT_NEAR(scaler.ComputeScaleFactor(c.screen), c.expected, 1e-5f) << c.name;
    }
}

namespace {

class UiCanvasTest : public ::testing::Test {
protected:
    // Runs for each test, which undoes a size that an earlier test left in Screen.
    UiCanvasTest() { Screen::Set(1080, 1920); }

    // The default reference is half the screen on both axes, so the factor is 2 however width and
    // height are matched. The scaler is set up before the Canvas is added; callers read the layout
    // right after this call, with no frame in between.
    Canvas& MakeCanvas(glm::vec2 reference = {540, 960}) {
        auto& go = h.Create("Canvas");
        go.AddComponent<RectTransform>();
        auto& scaler = go.AddComponent<CanvasScaler>();
        scaler.SetScaleMode(CanvasScaleMode::ScaleWithScreenSize);
        scaler.SetReferenceResolution(reference);
        return go.AddComponent<Canvas>();
    }

    engine::testing::Harness h;
};

}  // namespace

TEST_F(UiCanvasTest, OverlayRootCoversTheScreenInScaledUnitsAndFollowsItsSize) {
    Canvas& canvas = MakeCanvas();
    RectTransform& rt = canvas.GetRectTransform();
    EXPECT_EQ(rt.Rect().Size(), glm::vec2(540, 960));
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 2.0f);
    std::array<glm::vec3, 4> c;
    rt.GetWorldCorners(c);
    EXPECT_EQ(glm::vec2(c[0]), glm::vec2(0, 0));
    EXPECT_EQ(glm::vec2(c[2]), glm::vec2(1080, 1920));

    // A child anchored to the top-right corner stays there through a screen change.
    auto& corner = h.Create("Corner", &rt).AddComponent<RectTransform>();
    // Anchors and pivot at (1, 1) with a zero offset pin the child's top-right corner to the
    // parent's, whatever the parent's size.
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetPivot({1, 1});
    corner.SetSizeDelta({50, 50});
    corner.SetAnchoredPosition({0, 0});

    Screen::Set(720, 1920);  // narrower: match width gives 720 / 540
    h.Step();
    EXPECT_NEAR(canvas.ScaleFactor(), 720.0f / 540.0f, 1e-5f);
    // The factor is now 4/3, so the height in canvas units grows from 960 to 1440, and the 50-unit
    // child covers about 66.7 pixels.
    EXPECT_NEAR(rt.Rect().height, 1920.0f / (720.0f / 540.0f), 1e-3f);
    corner.GetWorldCorners(c);
    EXPECT_NEAR(c[2].x, 720.0f, 1e-3f);
    EXPECT_NEAR(c[2].y, 1920.0f, 1e-3f);
    EXPECT_NEAR(c[2].x - c[0].x, 50.0f * 720.0f / 540.0f, 1e-3f) << "canvas units scale with the canvas";
}

TEST_F(UiCanvasTest, CameraCanvasFillsTheCamerasViewAtThePlaneDistance) {
    auto& camGo = h.Create("UiCamera");
    // Off the origin and turned, so a canvas that ignored the camera's position or rotation would
    // miss the corners checked below.
    camGo.GetTransform().SetPosition({5, 2, -3});
    camGo.GetTransform().SetEulerAngles({0, 30, 0});
    Camera& camera = camGo.AddComponent<Camera>();

    Canvas& canvas = MakeCanvas();
    canvas.SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas.SetPlaneDistance(10);
    canvas.SetWorldCamera(&camera);
    EXPECT_EQ(canvas.EventCamera(), &camera);

    std::array<glm::vec3, 4> c;
    canvas.GetRectTransform().GetWorldCorners(c);
    // Projected back through the camera, the canvas corners must land on the screen's corners,
    // with z the distance in front of the camera. No Step is needed after the setters.
    const glm::vec3 bottomLeft = camera.WorldToScreenPoint(c[0]);
    const glm::vec3 topRight = camera.WorldToScreenPoint(c[2]);
    EXPECT_NEAR(bottomLeft.x, 0, 1e-2f);
    EXPECT_NEAR(bottomLeft.y, 0, 1e-2f);
    EXPECT_NEAR(bottomLeft.z, 10, 1e-3f);
    EXPECT_NEAR(topRight.x, 1080, 1e-2f);
    EXPECT_NEAR(topRight.y, 1920, 1e-2f);
    EXPECT_EQ(canvas.GetRectTransform().Rect().Size(), glm::vec2(540, 960));

    // Without an enabled camera the canvas falls back to an overlay.
    camera.SetEnabled(false);
    h.Step();
    EXPECT_EQ(canvas.EventCamera(), nullptr);
    canvas.GetRectTransform().GetWorldCorners(c);
    EXPECT_NEAR(c[2].x, 1080, 1e-3f);
    EXPECT_NEAR(c[2].z, 0, 1e-3f);
}

TEST_F(UiCanvasTest, NestedCanvasesBelongToTheirRoot) {
    Canvas& root = MakeCanvas();
    root.SetSortingOrder(3);
    auto& panel = h.Create("Panel", &root.GetTransform());
    panel.AddComponent<RectTransform>();
    Canvas& nested = panel.AddComponent<Canvas>();
    EXPECT_FALSE(nested.IsRootCanvas());
    EXPECT_EQ(&nested.RootCanvas(), &root);
    EXPECT_EQ(&nested.SortingCanvas(), &root);
    EXPECT_FLOAT_EQ(nested.ScaleFactor(), 2.0f);
    nested.SetOverrideSorting(true);
    EXPECT_EQ(&nested.SortingCanvas(), &nested);

    root.SetEnabled(false);
    // The nested canvas itself is still enabled, so IsDrawing has to take the root into account.
    EXPECT_FALSE(nested.IsDrawing()) << "a disabled root hides nested canvases";
}

// A root canvas lays itself out again only when something it is made from changed; each such change must
// be seen by the next frame.
TEST_F(UiCanvasTest, ARootCanvasIsLaidOutAgainWhenAnythingItIsMadeFromChanges) {
    Canvas& canvas = MakeCanvas();
    RectTransform& rt = canvas.GetRectTransform();
    auto* scaler = canvas.GetComponent<CanvasScaler>();
    h.Step();
    ASSERT_EQ(rt.Rect().Size(), glm::vec2(540, 960));

    // Its rectangle moved, resized or turned by something else: put back.
    rt.SetSizeDelta({10, 10});
    rt.SetLocalPosition({3, 4, 5});
    rt.SetLocalScale(glm::vec3(7));
    h.Step();
    EXPECT_EQ(rt.Rect().Size(), glm::vec2(540, 960));
    // An overlay's world units are pixels and its pivot is its middle, so it sits at half of 1080
    // x 1920, with the factor 2 as its scale.
    EXPECT_EQ(rt.Position(), glm::vec3(540, 960, 0));
    EXPECT_EQ(rt.LocalScale(), glm::vec3(2));

    // The scaler's settings, and the scaler switched off (the canvas's own factor then counts).
    scaler->SetReferenceResolution({1080, 1920});
    h.Step();
    EXPECT_EQ(rt.Rect().Size(), glm::vec2(1080, 1920));
    // While the scaler is off the size is 1080 / 4 by 1920 / 4. Once it is on again, its factor of
    // 1 wins over the canvas's own 4.
    scaler->SetEnabled(false);
    canvas.SetScaleFactor(4.0f);
    h.Step();
    EXPECT_EQ(rt.Rect().Size(), glm::vec2(270, 480));
    scaler->SetEnabled(true);
    h.Step();
    EXPECT_EQ(rt.Rect().Size(), glm::vec2(1080, 1920));

    // A camera canvas follows its camera as it moves and as its lens changes.
    auto& camGo = h.Create("UiCamera");
    Camera& camera = camGo.AddComponent<Camera>();
    canvas.SetWorldCamera(&camera);
    canvas.SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas.SetPlaneDistance(10.0f);
    h.Step();
    // The camera looks along +z from the origin, so the canvas stands at z = 10; moving the camera
    // to z = 5 gives 15.
    EXPECT_NEAR(rt.Position().z, 10.0f, 1e-4f);
    camGo.GetTransform().SetPosition({0, 0, 5});
    h.Step();
    EXPECT_NEAR(rt.Position().z, 15.0f, 1e-4f);
    const float before = rt.LocalScale().x;
    camera.SetFieldOfView(90.0f);
    h.Step();
    // A wider lens sees more at the same distance, while the canvas keeps its size in units, so
    // each unit has to grow. With tan 45 = 1 at 90 degrees, the bound of 1.5 holds if the lens
    // before was narrower than about 67 degrees.
    EXPECT_GT(rt.LocalScale().x, before * 1.5f);

    // Put under another canvas it is no longer a root: the other one's layout is not forced on it.
    Canvas& outer = MakeCanvas();
    canvas.SetRenderMode(RenderMode::ScreenSpaceOverlay);
    canvas.GetTransform().SetParent(&outer.GetTransform());
    EXPECT_FALSE(canvas.IsRootCanvas());
    EXPECT_EQ(&canvas.RootCanvas(), &outer);
    // The same 10 x 10 that was put back above must now stay, since only a root is laid out.
    // Released from its parent, the canvas returns to 1080 x 1920 at factor 1.
    rt.SetSizeDelta({10, 10});
    h.Step();
    EXPECT_EQ(rt.SizeDelta(), glm::vec2(10, 10));
    canvas.GetTransform().SetParent(nullptr);
    h.Step();
    EXPECT_TRUE(canvas.IsRootCanvas());
    EXPECT_EQ(rt.Rect().Size(), glm::vec2(1080, 1920));
}

// An overlay that was laid out checks cheaply whether anything it is made from changed; every kind of change
// must still be seen by the next frame, however it was made.
TEST(UiCanvasLayout, AnOverlaySeesEveryChangeToWhatItIsMadeFromByTheNextFrame) {
    struct Scene {
        engine::testing::Harness& h;
        GameObject& outer;   // holds the holder
        GameObject& holder;  // the canvas's parent
        Canvas& canvas;
        CanvasScaler& scaler;
        RectTransform& rt() const { return canvas.GetRectTransform(); }
    };
    struct Case {
        const char* name;
        std::function<void(Scene&)> change;
        bool seenAtOnce = false;  // the change lays the canvas out itself
    };
    const Case cases[] = {
        {"parent moved", [](Scene& s) { s.holder.GetTransform().SetPosition({10, 20, 30}); }},
        {"parent's parent turned", [](Scene& s) { s.outer.GetTransform().SetEulerAngles({0, 0, 30}); }},
        {"parent turned after the canvas's matrix was read",
         [](Scene& s) {
             // Reading the matrix brings any cached copy up to date; the parent's turn right after
             // must make it stale again.
             s.rt().LocalToWorldMatrix();
             s.holder.GetTransform().SetLocalEulerAngles({10, 0, 0});
         }},
        // A set to the same place dirties the matrix without changing it: the move after must still count.
        {"parent put where it was, then moved a frame later",
         [](Scene& s) {
             s.holder.GetTransform().SetPosition(s.holder.GetTransform().Position());
             // This frame meets a dirty matrix with unchanged values; the canvas must still notice
             // the real move that follows.
             s.h.Step();
             s.holder.GetTransform().SetPosition({-5, 0, 0});
         }},
        {"parent replaced", [](Scene& s) {
             auto& other = s.h.Create("Other");
             other.GetTransform().SetPosition({7, 7, 7});
             s.canvas.GetTransform().SetParent(&other.GetTransform(), false);
         }},
        {"rectangle moved by its world position", [](Scene& s) { s.rt().SetPosition({1, 2, 3}); }},
        {"rectangle turned", [](Scene& s) { s.rt().SetLocalEulerAngles({0, 45, 0}); }},
        {"anchor max", [](Scene& s) { s.rt().SetAnchorMax({1, 1}); }},
        {"pivot", [](Scene& s) { s.rt().SetPivot({0, 0}); }},
        {"size through the upper offset", [](Scene& s) { s.rt().SetOffsetMax({5, 5}); }},
        {"scaler reference resolution", [](Scene& s) { s.scaler.SetReferenceResolution({1080, 1920}); }},
        {"scaler matches height", [](Scene& s) { s.scaler.SetMatchWidthOrHeight(1.0f); }},
        {"scaler expands", [](Scene& s) { s.scaler.SetMatchMode(ScreenMatchMode::Expand); }},
        {"scaler at a constant size",
         [](Scene& s) {
             s.scaler.SetScaleMode(CanvasScaleMode::ConstantPixelSize);
             s.scaler.SetScaleFactor(3.0f);
         }},
        {"scaler switched off", [](Scene& s) { s.scaler.SetEnabled(false); }},
        {"scaler destroyed", [](Scene& s) { Destroy(s.scaler); }},
        {"screen resized", [](Scene&) { Screen::Set(720, 1280); }},
        {"parent moved while the canvas was off",
         [](Scene& s) {
             // Switching the canvas on again lays it out on the spot, hence the true below, which
             // skips the out-of-place check.
             s.canvas.SetEnabled(false);
             s.holder.GetTransform().SetPosition({4, 4, 4});
             s.canvas.SetEnabled(true);
         },
         true},
    };
    for (const Case& c : cases) {
        engine::testing::Harness h;
        auto& outer = h.Create("Outer");
        auto& holder = h.Create("Holder", &outer.GetTransform());
        auto& go = h.Create("Canvas", &holder.GetTransform());
        go.AddComponent<RectTransform>();
        auto& scaler = go.AddComponent<CanvasScaler>();
        scaler.SetScaleMode(CanvasScaleMode::ScaleWithScreenSize);
        // The ratios differ so that matching height or Expand takes the factor from 2 to 1.5. With
        // equal ratios those cases would move nothing and fail the check that the change has an
        // effect.
        scaler.SetReferenceResolution({540, 1280});  // width ratio 2, height ratio 1.5 on 1080 x 1920
        Scene s{h, outer, holder, go.AddComponent<Canvas>(), scaler};
        // With two frames the canvas has already passed one in which nothing changed before the
        // change comes.
        h.Step(2);

        // Laid out for the screen: its corners on the screen's, its units the scaler's (or its own factor).
        auto laidOut = [&] {
            const glm::vec2 screen(Screen::Width(), Screen::Height());
            CanvasScaler* live = go.GetComponent<CanvasScaler>();
            // A scaler marked for destruction may still be found on the object, so it counts as
            // gone; the canvas's own factor, 1 here, then applies.
            const bool scaled = live && live->IsEnabled() && !live->IsDestroyPending();
            const float factor = scaled ? live->ComputeScaleFactor(screen) : 1.0f;
            std::array<glm::vec3, 4> corners;
            s.rt().GetWorldCorners(corners);
            return std::abs(s.canvas.ScaleFactor() - factor) < 1e-5f &&
                   glm::all(glm::lessThan(glm::abs(s.rt().Rect().Size() * factor - screen), glm::vec2(1e-2f))) &&
                   glm::length(corners[0]) < 1e-2f &&
                   glm::length(corners[2] - glm::vec3(screen, 0.0f)) < 1e-2f && s.rt().Pivot() == glm::vec2(0.5f) &&
                   s.rt().AnchorMin() == glm::vec2(0.0f) && s.rt().AnchorMax() == glm::vec2(0.0f);
        };
        ASSERT_TRUE(laidOut()) << c.name;
        c.change(s);
        if (!c.seenAtOnce) {
            // Without this check, a change that had no effect would pass the checks after the Step
            // without proving anything.
            ASSERT_FALSE(laidOut()) << c.name << ": the change must put the canvas out of place";
        }
        h.Step();
        EXPECT_TRUE(laidOut()) << c.name;
        h.Step();
        EXPECT_TRUE(laidOut()) << c.name << ", a frame later";
    }
}
