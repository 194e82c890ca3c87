/*
 * Checks how a camera maps points between world, viewport and screen space, and how the static
 * camera list picks its order and its main camera. The tests build cameras through a fixture that
 * owns a fresh engine harness, then compare results with values worked out by hand. The
 * conversions depend on the shared screen size, so the fixture sets it before each test. The
 * selection test changes cameras step by step and expects the list and the main camera to follow
 * without a frame step, except after a destroy.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "support/Harness.h"

using namespace engine;

namespace {

void ExpectVecNear(glm::vec3 expected, glm::vec3 actual, float tol = 1e-3f) {
    EXPECT_NEAR(expected.x, actual.x, tol);
    EXPECT_NEAR(expected.y, actual.y, tol);
    EXPECT_NEAR(expected.z, actual.z, tol);
}

class RenderCameraTest : public ::testing::Test {
protected:
    // The screen size is static and one test leaves it at 800 by 600, so it is reset here for the
    // next.
    void SetUp() override { Screen::Set(1280, 720); }

    Camera& MakeCamera(const char* name, float depth, const char* tag = "Untagged") {
        auto& o = h.Create(name);
        o.SetTag(tag);
        auto& c = o.AddComponent<Camera>();
        c.SetDepth(depth);
        return c;
    }

    engine::testing::Harness h;
};

}  // namespace

TEST_F(RenderCameraTest, PerspectiveConversionsUseTheScreenAndTheCameraRect) {
    Camera& cam = MakeCamera("Cam", 0);
    cam.SetFieldOfView(90.0f);
    const float aspect = 1280.0f / 720.0f;

    ExpectVecNear({640, 360, 10}, cam.WorldToScreenPoint({0, 0, 10}));
    ExpectVecNear({0.5f, 0.5f, 10}, cam.WorldToViewportPoint({0, 0, 10}));
    // Half the view height at depth 10 is 10 (tan 45); the width is that times the aspect.
    ExpectVecNear({0.5f, 1.0f, 10}, cam.WorldToViewportPoint({0, 10, 10}));
    ExpectVecNear({1.0f, 0.5f, 10}, cam.WorldToViewportPoint({10 * aspect, 0, 10}));
    ExpectVecNear({0, 10, 10}, cam.ViewportToWorldPoint({0.5f, 1.0f, 10}));
    ExpectVecNear({0, 10, 10}, cam.ScreenToWorldPoint({640, 720, 10}));

    const Ray ray = cam.ScreenPointToRay({640, 720, 0});
    ExpectVecNear(glm::normalize(glm::vec3(0, 1, 1)), ray.direction);
    // At 90 degrees the top edge rises one unit per unit of depth, so 0.3 in front of the camera
    // it is 0.3 up.
    ExpectVecNear({0, 0.3f, 0.3f}, ray.origin);  // on the near plane

    // Turned to face +x from (5, 0, 0), the centre of the view is along +x.
    cam.GetTransform().SetPosition({5, 0, 0});
    cam.GetTransform().SetEulerAngles({0, 90, 0});
    ExpectVecNear({640, 360, 3}, cam.WorldToScreenPoint({8, 0, 0}));
    ExpectVecNear({1, 0, 0}, cam.ScreenPointToRay({640, 360, 0}).direction);

    // The right half of the screen: viewport coordinates run across the rect alone.
    cam.SetRect({0.5f, 0, 0.5f, 1});
    ExpectVecNear({0.5f, 0.5f, 4}, cam.ScreenToViewportPoint({960, 360, 4}));
    ExpectVecNear({0.0f, 0.5f, 4}, cam.ScreenToViewportPoint({640, 360, 4}));
    EXPECT_EQ(cam.PixelWidth(), 640);
    EXPECT_NEAR(cam.Aspect(), 640.0f / 720.0f, 1e-5f);
    // The point is straight ahead, so it lands in the middle of the rect: 640 + 320 = 960.
    ExpectVecNear({960, 360, 3}, cam.WorldToScreenPoint({8, 0, 0}));

    // A new screen size takes effect at once.
    Screen::Set(800, 600);
    ExpectVecNear({600, 300, 3}, cam.WorldToScreenPoint({8, 0, 0}));
}

TEST_F(RenderCameraTest, OrthographicRaysRunParallel) {
    Camera& cam = MakeCamera("Ortho", 0);
    cam.SetOrthographic(true);
    cam.SetOrthographicSize(5.0f);
    ExpectVecNear({0.5f, 1.0f, 2}, cam.WorldToViewportPoint({0, 5, 2}));
    const Ray top = cam.ViewportPointToRay({0.5f, 1.0f, 0});
    const Ray corner = cam.ViewportPointToRay({0, 0, 0});
    ExpectVecNear({0, 0, 1}, top.direction);
    ExpectVecNear({0, 0, 1}, corner.direction);
    ExpectVecNear({0, 5, 0.3f}, top.origin);
    // Half the width is 5 * 1280 / 720, about 8.89, so the corner ray starts that far left and 5
    // down.
    ExpectVecNear({-5 * 1280.0f / 720.0f, -5, 0.3f}, corner.origin);
}

TEST_F(RenderCameraTest, MainIsTheFirstEnabledMainCameraAndAllCamerasGoByDepthThenCreation) {
    Camera& a = MakeCamera("A", 0, "MainCamera");
    Camera& b = MakeCamera("B", -1);
    Camera& c = MakeCamera("C", 0, "MainCamera");
    Camera& d = MakeCamera("D", -5, "MainCamera");
    d.SetEnabled(false);

    // B leads with depth -1, A and C tie at 0 and keep creation order, and the disabled D is left
    // out.
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{&b, &a, &c}));
    EXPECT_EQ(Camera::AllCamerasCount(), 3);
    EXPECT_EQ(Camera::Main(), &a);

    a.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &c);
    a.SetEnabled(true);  // back in its creation place, not at the end
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{&b, &a, &c}));

    c.SetDepth(-2);
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{&c, &b, &a}));
    EXPECT_EQ(Camera::Main(), &c);

    c.GetGameObject().SetActive(false);
    a.GetGameObject().SetTag("Untagged");
    EXPECT_EQ(Camera::Main(), nullptr);
    // Losing the tag only stops A from being main; it stays in the list.
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{&b, &a}));

    d.SetEnabled(true);
    EXPECT_EQ(Camera::Main(), &d);
    Destroy(&d.GetGameObject());
    h.Step();
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_EQ(Camera::AllCamerasCount(), 2);
}
