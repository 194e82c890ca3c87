/*
 * Checks the camera math on plain values, with no engine running: world points are projected to
 * viewport or screen and back, and viewport or screen points are turned into rays. The
 * parameterised tests put one moved and tilted camera through perspective and orthographic
 * projection, each with a full-screen and an inset rect. The plain tests use simpler cameras whose
 * answers can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/math/CameraMath.h"
#include "engine/math/MathUtil.h"

using namespace engine;

namespace {

// Compares axis by axis, so a failure shows which one is off; the label tells which point of a
// loop it was.
void ExpectVecNear(glm::vec3 expected, glm::vec3 actual, float tol, const std::string& what = "") {
    EXPECT_NEAR(expected.x, actual.x, tol) << what;
    EXPECT_NEAR(expected.y, actual.y, tol) << what;
    EXPECT_NEAR(expected.z, actual.z, tol) << what;
}

std::string Name(glm::vec3 v) {
    return std::to_string(v.x) + "," + std::to_string(v.y) + "," + std::to_string(v.z);
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores. The rect is x, y, width and height as fractions of the screen.
struct Setup {
    const char* name;
    bool orthographic;
    glm::vec4 rect;
};

class CameraMathTest : public ::testing::TestWithParam<Setup> {
protected:
    CameraView MakeView() const {
        CameraView v;
        // Position and all three angles are non-zero, so a dropped translation or a swapped axis
        // changes the results.
        v.position = {3, 2, -10};
        v.rotation = EulerToQuat({15, 30, 5});
        v.params.orthographic = GetParam().orthographic;
        v.params.fieldOfView = 50.0f;
        v.params.orthographicSize = 4.0f;
        v.params.nearClip = 0.5f;
        v.params.farClip = 200.0f;
        v.params.viewportRect = GetParam().rect;
        v.screenSize = {1280, 720};
        return v;
    }

    // Points on the view axis, off it, close to the camera and far away. New ones must stay off
    // the plane through the eye: perspective divides by depth, and a point at depth zero has no
    // screen position to come back from.
    std::vector<glm::vec3> WorldPoints(const CameraView& v) const {
        const glm::vec3 f = v.rotation * glm::vec3(0, 0, 1);
        return {v.position + f * 5.0f, v.position + f * 20.0f + glm::vec3(1, -2, 3),
                v.position + f * 1.0f + glm::vec3(0.2f, 0.3f, 0), glm::vec3(0, 0, 0), glm::vec3(10, 5, 30)};
    }
};

}  // namespace

TEST_P(CameraMathTest, WorldToScreenAndBackIsTheSamePoint) {
    const CameraView v = MakeView();
    for (const glm::vec3 p : WorldPoints(v)) {
        // The trip can be undone because the projected z keeps the distance along forward, which a
        // flat screen position would lose.
        ExpectVecNear(p, ScreenToWorldPoint(v, WorldToScreenPoint(v, p)), 1e-4f, Name(p));
        ExpectVecNear(p, ViewportToWorldPoint(v, WorldToViewportPoint(v, p)), 1e-4f, Name(p));
    }
}

TEST_P(CameraMathTest, ViewportPointMatchesTheRenderersMatrices) {
    const CameraView v = MakeView();
    // A second route to the same answer, so that picking and drawing cannot drift apart.
    const glm::mat4 viewProj = ProjectionMatrix(v) * ViewMatrix(v);
    for (const glm::vec3 p : WorldPoints(v)) {
        const glm::vec4 clip = viewProj * glm::vec4(p, 1.0f);
        // Orthographic projection leaves w at 1, so the same divide serves both kinds of camera.
        const glm::vec3 ndc = glm::vec3(clip) / clip.w;
        const glm::vec3 vp = WorldToViewportPoint(v, p);
        // Clip coordinates run from -1 to 1 and the viewport from 0 to 1: -1 maps to 0, and 0 maps
        // to 0.5.
        EXPECT_NEAR(ndc.x * 0.5f + 0.5f, vp.x, 1e-4f) << Name(p);
        EXPECT_NEAR(ndc.y * 0.5f + 0.5f, vp.y, 1e-4f) << Name(p);
        // z is the distance along forward, which is minus the GL eye-space z.
        const glm::vec4 eye = ViewMatrix(v) * glm::vec4(p, 1.0f);
        EXPECT_NEAR(-eye.z, vp.z, 1e-4f) << Name(p);
    }
}

TEST_P(CameraMathTest, RaysPassThroughTheirScreenPoints) {
    const CameraView v = MakeView();
    const glm::vec3 forward = v.rotation * glm::vec3(0, 0, 1);
    for (const glm::vec2 vp : {glm::vec2(0.5f), glm::vec2(0, 0), glm::vec2(1, 1), glm::vec2(0.2f, 0.9f)}) {
        // The z of 123 must have no effect: the origin is expected on the near plane whatever is
        // passed.
        const Ray ray = ViewportPointToRay(v, {vp, 123.0f});
        const std::string what = std::to_string(vp.x) + "," + std::to_string(vp.y);
        EXPECT_NEAR(1.0f, glm::length(ray.direction), 1e-5f) << what;
        // Starts on the near plane, and every point along it projects back to the same viewport point.
        ExpectVecNear({vp, v.params.nearClip}, WorldToViewportPoint(v, ray.origin), 1e-4f, what);
        // Only x and y are compared, since depth grows along the ray.
        const glm::vec3 far = WorldToViewportPoint(v, ray.GetPoint(40.0f));
        EXPECT_NEAR(vp.x, far.x, 1e-4f) << what;
        EXPECT_NEAR(vp.y, far.y, 1e-4f) << what;
        // Orthographic rays are all parallel to forward; perspective ones fan out from the eye.
        if (v.params.orthographic) {
            ExpectVecNear(forward, ray.direction, 1e-5f, what);
        }

        // The same point given in pixels must produce the same ray.
        const glm::vec3 screen = ViewportToScreenPoint(v, {vp, 0.0f});
        const Ray fromScreen = ScreenPointToRay(v, screen);
        ExpectVecNear(ray.origin, fromScreen.origin, 1e-4f, what);
        ExpectVecNear(ray.direction, fromScreen.direction, 1e-5f, what);
    }
}

TEST_P(CameraMathTest, CentreOfTheRectLooksStraightAhead) {
    const CameraView v = MakeView();
    const glm::vec4 px = PixelRect(v);
    // The middle of the camera's rect, not of the screen. PerspectiveInset covers 640 by 288
    // pixels from (320, 72), so its centre is (640, 216), while the screen's is (640, 360).
    const Ray ray = ScreenPointToRay(v, {px.x + px.z * 0.5f, px.y + px.w * 0.5f, 0.0f});
    const glm::vec3 forward = v.rotation * glm::vec3(0, 0, 1);
    ExpectVecNear(forward, ray.direction, 1e-5f);
    ExpectVecNear(v.position + forward * v.params.nearClip, ray.origin, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Cameras, CameraMathTest,
                         ::testing::Values(Setup{"Perspective", false, {0, 0, 1, 1}},
                                           Setup{"Orthographic", true, {0, 0, 1, 1}},
                                           Setup{"PerspectiveInset", false, {0.25f, 0.1f, 0.5f, 0.4f}},
                                           Setup{"OrthographicInset", true, {0.6f, 0.5f, 0.4f, 0.5f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CameraMath, ViewportAndScreenFollowTheCameraRect) {
    CameraView v;
    v.screenSize = {1000, 500};
    v.params.viewportRect = {0.5f, 0.2f, 0.5f, 0.6f};
    // 0.5 * 1000 = 500 and 0.2 * 500 = 100 for the corner, then 500 by 300 for the size.
    EXPECT_EQ(glm::vec4(500, 100, 500, 300), PixelRect(v));
    // The aspect comes from the rect, 5:3, and not from the 2:1 screen.
    EXPECT_FLOAT_EQ(500.0f / 300.0f, Aspect(v));
    // The rect's corner at (500, 100) is the viewport's origin, and z passes through unchanged.
    ExpectVecNear({0, 0, 7}, ScreenToViewportPoint(v, {500, 100, 7}), 1e-6f);
    ExpectVecNear({1, 1, 7}, ScreenToViewportPoint(v, {1000, 400, 7}), 1e-6f);
    ExpectVecNear({750, 250, 2}, ViewportToScreenPoint(v, {0.5f, 0.5f, 2}), 1e-4f);
    // A rect hanging off the screen is clipped to it.
    v.params.viewportRect = {0.8f, -0.5f, 0.5f, 1.0f};
    // Across, 0.8 to 1.3 is cut at 1, leaving 200 pixels; in height, -0.5 to 0.5 is cut at 0,
    // leaving 250.
    EXPECT_EQ(glm::vec4(800, 0, 200, 250), PixelRect(v));
}

TEST(CameraMath, FrustumEdgesSitAtHalfTheFieldOfView) {
    // The expected values rely on a default view that sits at the origin, looks along +z and fills
    // the screen.
    CameraView v;
    v.params.fieldOfView = 60.0f;
    v.screenSize = {800, 400};
    // Top edge at distance 10: half height 10 * tan(30).
    const float h = 10.0f * std::tan(glm::radians(30.0f));
    ExpectVecNear({0, h, 10}, ViewportToWorldPoint(v, {0.5f, 1, 10}), 1e-5f);
    // The field of view is vertical, and the 800 by 400 screen makes the half width twice the half
    // height: about 11.55 against 5.77.
    ExpectVecNear({2 * h, -h, 10}, ViewportToWorldPoint(v, {1, 0, 10}), 1e-5f);
    EXPECT_NEAR(30.0f, Angle({0, 0, 1}, ViewportPointToRay(v, {0.5f, 1, 0}).direction), 1e-4f);
    // A zero near plane puts every ray's origin at the eye; the direction must still be defined.
    v.params.nearClip = 0.0f;
    // A direction taken from the eye to the ray's origin would have zero length here and could not
    // be normalised.
    EXPECT_NEAR(30.0f, Angle({0, 0, 1}, ViewportPointToRay(v, {0.5f, 1, 0}).direction), 1e-4f);

    v.params.orthographic = true;
    v.params.orthographicSize = 3.0f;
    // The orthographic size is half the height, so the corner is at 3 up and 3 * 2 = 6 across; the
    // next check finds the same extent at depth 0.3.
    ExpectVecNear({6, 3, 10}, ViewportToWorldPoint(v, {1, 1, 10}), 1e-5f);
    ExpectVecNear({-6, 3, 0.3f}, ViewportToWorldPoint(v, {0, 1, 0.3f}), 1e-5f);
}

TEST(CameraMath, ViewMatrixTurnsOurForwardIntoGlsMinusZ) {
    const glm::quat rot = EulerToQuat({20, 120, 0});
    const glm::vec3 pos{1, 2, 3};
    const glm::mat4 view = ViewMatrix(pos, rot);
    // A w of 1 applies the translation, which takes the camera's own position to the origin; the
    // directions below use 0 and are only turned.
    ExpectVecNear({0, 0, 0}, glm::vec3(view * glm::vec4(pos, 1)), 1e-5f);
    ExpectVecNear({0, 0, -1}, glm::vec3(view * glm::vec4(rot * glm::vec3(0, 0, 1), 0)), 1e-5f);
    // Right and up keep their signs while forward flips, so the matrix mirrors as well as rotates
    // and changes handedness.
    ExpectVecNear({1, 0, 0}, glm::vec3(view * glm::vec4(rot * glm::vec3(1, 0, 0), 0)), 1e-5f);
    ExpectVecNear({0, 1, 0}, glm::vec3(view * glm::vec4(rot * glm::vec3(0, 1, 0), 0)), 1e-5f);
}

TEST(CameraMath, ProjectionMapsNearAndFarToTheClipRange) {
    for (const bool ortho : {false, true}) {
        CameraParams p;
        p.orthographic = ortho;
        p.nearClip = 0.5f;
        p.farClip = 100.0f;
        const glm::mat4 proj = ProjectionMatrix(p, 16.0f / 9.0f);
        // These points are already in eye space, where forward is -z, hence the negative
        // distances.
        const glm::vec4 n = proj * glm::vec4(0, 0, -0.5f, 1);
        const glm::vec4 f = proj * glm::vec4(0, 0, -100.0f, 1);
        // The near plane must land on -1 and the far plane on 1, the GL depth range, for both
        // kinds of projection.
        EXPECT_NEAR(-1.0f, n.z / n.w, 1e-5f) << ortho;
        EXPECT_NEAR(1.0f, f.z / f.w, 1e-4f) << ortho;
    }
}
