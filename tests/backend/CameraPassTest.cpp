// Cameras in depth order with their rects, clears and culling masks; render queues and blending.
#include "WindowFixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

bool Near(glm::ivec3 p, glm::ivec3 want, int tolerance = 10) {
    return glm::all(glm::lessThanEqual(glm::abs(p - want), glm::ivec3(tolerance)));
}

class CameraPassTest : public WindowTest {};

TEST_F(CameraPassTest, CamerasDrawInDepthOrderEachInItsRectWithItsClear) {
    Camera& back = MakeCamera({0, 0, -10}, {0, 0, 0}, {1, 0, 0, 1});  // red, full screen
    Camera& front = MakeCamera({0, 0, -10}, {0, 0, 0}, {0, 0, 1, 1});
    front.SetRect({0.5f, 0, 0.5f, 1});  // blue, right half
    front.SetDepth(1);
    back.SetDepth(0);
    Frame();
    EXPECT_TRUE(Near(Pixel({100, 480}), {255, 0, 0}));
    EXPECT_TRUE(Near(Pixel({400, 480}), {0, 0, 255}));

    // Swapping the depths puts the full-screen camera last: it clears over the other.
    back.SetDepth(2);
    Frame();
    EXPECT_TRUE(Near(Pixel({400, 480}), {255, 0, 0}));

    // A depth-only camera draws over what is there without clearing it.
    back.SetDepth(0);
    front.SetClearFlags(CameraClearFlags::Depth);
    GameObject& cube = Primitive("Cube", {1, 0, 0}, glm::vec3(1), {&NewMaterial({0, 1, 0, 1}, "Unlit/Color")});
    cube.SetLayer(GameObject::NameToLayer("Humanoid"));  // only the front camera sees it
    back.SetCullingMask(~(1 << GameObject::NameToLayer("Humanoid")));
    Frame();
    EXPECT_TRUE(Near(Pixel({400, 900}), {255, 0, 0})) << "no clear in the right half";
    EXPECT_TRUE(Near(Pixel(front, {1, 0, -0.5f}), {0, 255, 0}));
}

// A camera that clears depth and draws nothing still clears it for the camera after it.
TEST_F(CameraPassTest, ADepthClearOfACameraThatDrawsNothingReachesTheNextCamera) {
    Camera& world = MakeCamera({0, 0, -10}, {0, 0, 0}, {0, 0, 0, 1});
    Camera& empty = MakeCamera({0, 0, -10}, {0, 0, 0});
    Camera& last = MakeCamera({0, 0, -10}, {0, 0, 0});
    empty.SetDepth(1);
    empty.SetClearFlags(CameraClearFlags::Depth);
    empty.SetCullingMask(0);
    last.SetDepth(2);
    last.SetClearFlags(CameraClearFlags::Nothing);
    const int humanoid = GameObject::NameToLayer("Humanoid");
    world.SetCullingMask(~(1 << humanoid));
    last.SetCullingMask(1 << humanoid);
    Primitive("Quad", {0, 0, 0}, glm::vec3(4), {&NewMaterial({1, 0, 0, 1}, "Unlit/Color")});
    Primitive("Quad", {0, 0, 3}, glm::vec3(4), {&NewMaterial({0, 1, 0, 1}, "Unlit/Color")}).SetLayer(humanoid);
    Frame();
    EXPECT_TRUE(Near(Pixel(world, {0, 0, 0}), {0, 255, 0})) << "the farther quad, drawn after the depth clear";
    empty.SetClearFlags(CameraClearFlags::Nothing);
    Frame();
    EXPECT_TRUE(Near(Pixel(world, {0, 0, 0}), {255, 0, 0})) << "without it the nearer quad hides the farther";
}

TEST_F(CameraPassTest, ACameraSeesOnlyTheLayersOfItsCullingMask) {
    Camera& camera = MakeCamera({0, 0, -10}, {0, 0, 0});
    GameObject& cube = Primitive("Cube", {0, 0, 0}, glm::vec3(2), {&NewMaterial({1, 1, 0, 1}, "Unlit/Color")});
    cube.SetLayer(GameObject::NameToLayer("Humanoid"));
    Frame();
    EXPECT_TRUE(Near(Pixel({270, 480}), {255, 255, 0}));
    camera.SetCullingMask(~(1 << GameObject::NameToLayer("Humanoid")));
    Frame();
    EXPECT_TRUE(Near(Pixel({270, 480}), {13, 13, 13}));
}

TEST_F(CameraPassTest, RenderQueuesDecideTheOrderAndBlendedColoursMix) {
    Camera& camera = MakeCamera({0, 0, -10}, {0, 0, 0}, {0, 0, 0, 1});
    // Opaque red behind; half-transparent blue in front: purple.
    Primitive("Quad", {0, 0, 1}, glm::vec3(4), {&NewMaterial({1, 0, 0, 1}, "Unlit/Color")});
    Primitive("Quad", {0, 0, 0}, glm::vec3(2), {&NewMaterial({0, 0, 1, 0.5f}, "Unlit/Transparent")});
    Frame();
    EXPECT_TRUE(Near(Pixel(camera, {0, 0, 0}), {128, 0, 128}, 6));
    EXPECT_TRUE(Near(Pixel(camera, {1.5f, 1.5f, 1}), {255, 0, 0}));

    // Two overlapping opaque quads at the same depth: the later queue draws last and wins.
    Material& early = NewMaterial({0, 1, 0, 1}, "Unlit/Color");
    Material& late = NewMaterial({1, 1, 1, 1}, "Unlit/Color");
    late.SetRenderQueue(RenderQueue::Geometry + 10);
    early.SetRenderQueue(RenderQueue::Geometry);
    Primitive("Quad", {-1.5f, -1.5f, -1}, glm::vec3(1), {&late});
    Primitive("Quad", {-1.5f, -1.5f, -1}, glm::vec3(1), {&early});
    Frame();
    EXPECT_TRUE(Near(Pixel(camera, {-1.5f, -1.5f, -1}), {255, 255, 255}));
    late.SetRenderQueue(RenderQueue::Geometry - 10);
    Frame();
    EXPECT_TRUE(Near(Pixel(camera, {-1.5f, -1.5f, -1}), {0, 255, 0}));
}

TEST_F(CameraPassTest, TheFrameIsWrittenToAPngScreenshot) {
    MakeCamera({0, 0, -10}, {0, 0, 0}, {0, 0.5f, 1, 1});
    Frame();
    const auto file = h.DataFolder() / "shot.png";
    ASSERT_TRUE(window->SaveScreenshot(file));
    int w = 0, hgt = 0;
    std::vector<std::uint8_t> rgba;
    std::string error;
    ASSERT_TRUE(backend::ReadImageRgba(file, w, hgt, rgba, error)) << error;
    EXPECT_EQ(w, 540);
    EXPECT_EQ(hgt, 960);
    EXPECT_TRUE(Near({rgba[0], rgba[1], rgba[2]}, {0, 128, 255}, 2));
}

}  // namespace
