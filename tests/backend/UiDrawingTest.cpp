// Canvases drawn where the event system finds them: images with their fills, canvas-group alpha, text
// with rich colours, camera-mode canvases, and the mouse as the finger.
#include <SDL2/SDL.h>

#include "WindowFixture.h"
#include "engine/input/InputSimulator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace engine::testing;

namespace {

constexpr glm::vec4 kRed{0.9f, 0.1f, 0.1f, 1};
constexpr glm::vec4 kBlue{0.1f, 0.2f, 0.9f, 1};

// Compares red, green and blue separately and ignores alpha. Adding 0.5 rounds to the nearest
// byte, so 0.5 becomes 128 and, at the default tolerance, 116 to 140 pass.
bool Near(glm::ivec3 p, glm::vec4 c, int tolerance = 12) {
    const glm::ivec3 want(glm::vec3(c) * 255.0f + 0.5f);
    return glm::all(glm::lessThanEqual(glm::abs(p - want), glm::ivec3(tolerance)));
}

class UiDrawingTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // A skip in the base SetUp returns only from that function, so this line is still reached
        // without a window. The black background is what the tests expect wherever nothing is
        // drawn.
        if (window) MakeCamera({0, 0, -10}, {0, 0, 0}, {0, 0, 0, 1});
    }
};

TEST_F(UiDrawingTest, AButtonIsDrawnWhereTheEventSystemFindsItAndTheMouseClicksIt) {
    Canvas& canvas = OverlayCanvas();
    // This panel fills the 540 x 960 window, so a point just off the button reads grey instead of
    // the camera's black.
    Panel(canvas, {0, 0}, {540, 960}, {0.2f, 0.2f, 0.2f, 1}, "Background");
    Image& image = Panel(canvas, {120, -250}, {160, 70}, kRed, "Play");
    Button& button = image.GetGameObject().AddComponent<Button>();
    int clicks = 0;
    button.OnClick().AddListener([&] { ++clicks; });
    Frame();

    const glm::vec2 centre = InputSimulator::ScreenPointOf(image.GetGameObject());
    auto hits = EventSystem::Current().RaycastAll(centre);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject, &image.GetGameObject());
    EXPECT_TRUE(Near(Pixel(centre), kRed)) << "drawn at the raycast point";
    // The button's half size is 80 by 35. An offset of (78, 33) is two pixels inside the corner,
    // while 84 across is four pixels past the edge.
    EXPECT_TRUE(Near(Pixel(centre + glm::vec2(78, 33)), kRed)) << "up to its corner";
    EXPECT_TRUE(Near(Pixel(centre + glm::vec2(84, 0)), {0.2f, 0.2f, 0.2f, 1})) << "and not beyond";

    // A real mouse press and release on the window, at the same place.
    auto mouse = [&](Uint32 type) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = window->Window().Id();
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(centre.x);
        // SDL counts rows down from the top, while screen points count up from the bottom. A
        // centre at y 230 becomes row 729.
        e.button.y = 960 - 1 - static_cast<int>(centre.y);
        // The event goes through SDL's queue instead of straight to HandleEvent, so it takes
        // effect only when a following frame collects it.
        SDL_PushEvent(&e);
    };
    mouse(SDL_MOUSEBUTTONDOWN);
    // A frame between press and release lets the button see them as two separate steps.
    Frame();
    mouse(SDL_MOUSEBUTTONUP);
    Frame(2);
    EXPECT_EQ(clicks, 1);
}

struct FillCase {
    const char* name;
    FillMethod method;
    // The meaning depends on the method: in these cases 0 and 1 are left and right for a
    // horizontal fill, while 0 and 2 are bottom and top for a radial one.
    int origin;
    bool clockwise;
    float amount;
    // A negative x means the case has no filled point to check, as when the amount is zero.
    glm::vec2 filled;  // points as fractions of the image (0..1 across, up), one inside the fill
    glm::vec2 empty;   // and one outside it
};

class ImageFillTest : public UiDrawingTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ImageFillTest, DrawsTheFilledPartOnly) {
    const FillCase& c = GetParam();
    Canvas& canvas = OverlayCanvas();
    Image& image = Panel(canvas, {0, 0}, {300, 300}, kBlue);
    image.SetType(ImageType::Filled);
    image.SetFillMethod(c.method);
    image.SetFillOrigin(c.origin);
    image.SetFillClockwise(c.clockwise);
    image.SetFillAmount(c.amount);
    Frame();
    // The lower left corner of the centred 300 pixel image, (120, 330). A fraction of (0.25, 0.5)
    // therefore reads the pixel at (195, 480).
    const glm::vec2 corner(270 - 150, 480 - 150);
    if (c.filled.x >= 0) {
        EXPECT_TRUE(Near(Pixel(corner + c.filled * 300.0f), kBlue));
    }
    EXPECT_TRUE(Near(Pixel(corner + c.empty * 300.0f), {0, 0, 0, 1}));
}

// Each pair of points tells the right fill from its mirror image. Three quarters clockwise from
// the bottom sweeps through left, top and right, so (0.1, 0.9) is filled and the lower right
// quarter, with (0.9, 0.2), stays empty.
INSTANTIATE_TEST_SUITE_P(
    Fills, ImageFillTest,
    ::testing::Values(FillCase{"HorizontalFromLeft", FillMethod::Horizontal, 0, true, 0.5f, {0.25f, 0.5f}, {0.75f, 0.5f}},
                      FillCase{"HorizontalFromRight", FillMethod::Horizontal, 1, true, 0.3f, {0.9f, 0.5f}, {0.5f, 0.5f}},
                      FillCase{"VerticalFromBottom", FillMethod::Vertical, 0, true, 0.4f, {0.5f, 0.2f}, {0.5f, 0.6f}},
                      FillCase{"RadialQuarterClockwiseFromTop", FillMethod::Radial360, 2, true, 0.25f, {0.8f, 0.8f}, {0.2f, 0.8f}},
                      FillCase{"RadialQuarterCounterClockwiseFromTop", FillMethod::Radial360, 2, false, 0.25f, {0.2f, 0.8f}, {0.8f, 0.8f}},
                      FillCase{"RadialThreeQuartersFromBottom", FillMethod::Radial360, 0, true, 0.75f, {0.1f, 0.9f}, {0.9f, 0.2f}},
                      FillCase{"Nothing", FillMethod::Horizontal, 0, true, 0.0f, {-1, -1}, {0.5f, 0.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiDrawingTest, CanvasGroupAlphaFadesEverythingUnderIt) {
    Canvas& canvas = OverlayCanvas();
    Image& panel = Panel(canvas, {0, 0}, {200, 200}, {1, 1, 1, 1});
    Image& child = Panel(canvas, {0, 0}, {100, 100}, kRed);
    // The child has no group of its own; it fades only because it now sits below the panel that
    // carries one.
    child.GetTransform().SetParent(&panel.GetTransform(), false);
    auto& group = panel.GetGameObject().AddComponent<CanvasGroup>();
    group.SetAlpha(0.5f);
    Frame();
    // 70 pixels from the middle is inside the panel, whose half width is 100, but outside the
    // child, whose half width is 50. White at half alpha over black gives 0.5.
    EXPECT_TRUE(Near(Pixel({270 + 70, 480}), {0.5f, 0.5f, 0.5f, 1}));
    // The child blends at half over the half-faded white.
    EXPECT_TRUE(Near(Pixel({270, 480}), glm::vec4(0.25f, 0.25f, 0.25f, 1) + 0.5f * kRed * glm::vec4(1, 1, 1, 0)));
    group.SetAlpha(0.0f);
    Frame();
    EXPECT_TRUE(Near(Pixel({270, 480}), {0, 0, 0, 1}));
}

TEST_F(UiDrawingTest, TextIsDrawnInItsRectangleInItsRichTextColours) {
    Canvas& canvas = OverlayCanvas();
    GameObject& o = h.Create("Label", &canvas.GetTransform());
    auto& rt = o.AddComponent<RectTransform>();
    rt.SetSizeDelta({520, 120});
    Text& text = o.AddComponent<Text>();
    text.SetFontSize(44);
    text.SetAlignment(TextAlignment::Center);
    text.SetText("<color=#FF0000>MMMM</color> <color=#00FF00>MMMM</color>");
    Frame();

    const glm::ivec4 box(270 - 260, 480 - 60, 520, 120);
    const auto pixels = window->Renderer().ReadPixels(box.x, box.y, box.z, box.w);
    int red = 0, green = 0, redOnRight = 0, greenOnLeft = 0;
    for (int y = 0; y < box.w; ++y)
        for (int x = 0; x < box.z; ++x) {
            // Four bytes per pixel, in rows of 520 pixels, the width of the box read above.
            const std::size_t i = (static_cast<std::size_t>(y) * 520 + static_cast<std::size_t>(x)) * 4;
            // A strong channel must come with a weak other one, so dim, blended pixels at the
            // letter edges count as neither colour.
            const bool r = pixels[i] > 150 && pixels[i + 1] < 60, g = pixels[i + 1] > 150 && pixels[i] < 60;
            red += r, green += g;
            // Two words of equal length, centred, put the space between them at column 260. Red to
            // the right of it or green to the left would mean the colours were applied to the
            // wrong letters.
            redOnRight += r && x > 260, greenOnLeft += g && x < 260;
        }
    EXPECT_GT(red, 800);
    EXPECT_GT(green, 800);
    EXPECT_EQ(redOnRight + greenOnLeft, 0);
    // Nothing outside the rectangle.
    EXPECT_TRUE(Near(Pixel({box.x - 5, 480}), {0, 0, 0, 1}));
    EXPECT_TRUE(Near(Pixel({270, box.y + box.w + 5}), {0, 0, 0, 1}));
}

TEST_F(UiDrawingTest, ACameraCanvasIsDrawnInItsCameraWhereItsRaycastLands) {
    Camera& camera = *Camera::Main();
    GameObject& o = h.Create("WorldCanvas");
    o.AddComponent<RectTransform>();
    Canvas& canvas = o.AddComponent<Canvas>();
    canvas.SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&camera);
    // Places the canvas five units in front of the camera, which stands ten units from the origin.
    canvas.SetPlaneDistance(5);
    Image& image = Panel(canvas, {-100, 200}, {120, 120}, kBlue);
    Frame();

    const glm::vec2 centre = InputSimulator::ScreenPointOf(image.GetGameObject());
    auto hits = EventSystem::Current().RaycastAll(centre);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject, &image.GetGameObject());
    EXPECT_TRUE(Near(Pixel(centre), kBlue));
    // The window is 540 wide, so a panel 100 left of the centre should land at x 170, one canvas
    // unit per pixel.
    EXPECT_NEAR(centre.x, 270 - 100, 2);
    // Drawn by the camera: its pass has the canvas, and there is no overlay pass.
    ASSERT_EQ(window->LastDrawList().passes.size(), 1u);
    EXPECT_GE(window->LastDrawList().passes[0].commandCount, 1);
}

}  // namespace
