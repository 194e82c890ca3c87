// The scanner's see-through skin: the screen writes a stencil mask, inner skins draw only inside it
// ("_StencilComp" 3), outer skins only outside (6), and the screen's glass at queue 4000 draws last.
#include <array>

#include "WindowFixture.h"
#include "backends/sdl_gl/ShaderNames.h"

using namespace engine;
using namespace engine::testing;

namespace {

constexpr glm::vec4 kSkin{0.90f, 0.68f, 0.52f, 1};
constexpr glm::vec4 kAlien{0.20f, 0.85f, 0.25f, 1};
constexpr glm::vec3 kEye{0, 1.5f, -6};

class SeeThroughSkinTest : public WindowTest {
protected:
    struct Body {
        GameObject* outer;
        Material* inner;
    };

    void SetUp() override {
        WindowTest::SetUp();
        if (!window) return;
        camera = &MakeCamera(kEye, {0, 1, 0});
        Primitive("Plane", {0, 0, 0}, {2, 1, 2}, {&NewMaterial({0.35f, 0.35f, 0.38f, 1})});
        alien = Humanoid({-1.2f, 1, 0}, kAlien, NewMaterial(kSkin, std::string(backend::shader_names::kOuterSkin)));
        Material& humanOuter = NewMaterial(kSkin);  // any shader, told to stay out of the mask
        humanOuter.SetInt("_StencilComp", static_cast<int>(CompareFunction::NotEqual));
        human = Humanoid({1.2f, 1, 0}, kSkin, humanOuter);

        // The scanner's screen writes the mask and is the glass the revealed bodies show through, drawn at
        // the overlay queue (the scanner's screen component sets it).
        Material& glass = NewMaterial({0.6f, 0.8f, 1.0f, 0.15f}, std::string(backend::shader_names::kScannerScreen));
        glass.SetRenderQueue(RenderQueue::Overlay);
        screen = &Primitive("Quad", {0, 0, 0}, {0.3f, 0.3f, 1}, {&glass});
    }

    // Outer and inner skin in one place, as a humanoid's two skeletons stand.
    Body Humanoid(glm::vec3 at, glm::vec4 innerColor, Material& outer) {
        Material& inner = NewMaterial(innerColor, "Custom/InnerSkin");
        inner.SetInt("_StencilComp", static_cast<int>(CompareFunction::Equal));
        // The inner body sits inside the outer one: only a mask-aware outer skin lets it be seen.
        GameObject& o = Primitive("Capsule", at, glm::vec3(0.8f, 1, 0.8f), {&outer});
        Primitive("Capsule", at, glm::vec3(0.7f, 0.95f, 0.7f), {&inner});
        return {&o, &inner};
    }

    // Holds the screen halfway between the eye and `target`.
    void HoldScannerOver(glm::vec3 target) {
        screen->GetTransform().SetPosition(glm::mix(kEye, target, 0.5f));
        screen->GetTransform().LookAt(kEye);
        screen->GetTransform().Rotate({0, 180, 0});  // the quad faces -z: turn its face to the eye
    }

    // The screen's rectangle in pixels, a little grown.
    glm::vec4 ScreenRect() const {
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (glm::vec2 c : {glm::vec2(-0.5f, -0.5f), glm::vec2(0.5f, -0.5f), glm::vec2(0.5f, 0.5f), glm::vec2(-0.5f, 0.5f)}) {
            const glm::vec2 p(camera->WorldToScreenPoint(screen->GetTransform().TransformPoint({c, 0})));
            lo = glm::min(lo, p), hi = glm::max(hi, p);
        }
        return {lo - 3.0f, hi + 3.0f};
    }

    // Green pixels on a 6-pixel grid, inside and outside the screen's rectangle.
    std::array<int, 2> GreenInsideAndOutside() const {
        const glm::vec4 r = ScreenRect();
        const auto pixels = window->Renderer().ReadPixels(0, 0, 540, 960);
        std::array<int, 2> counts{0, 0};
        for (int y = 0; y < 960; y += 6)
            for (int x = 0; x < 540; x += 6) {
                const std::size_t i = (static_cast<std::size_t>(959 - y) * 540 + static_cast<std::size_t>(x)) * 4;
                if (!IsGreen({pixels[i], pixels[i + 1], pixels[i + 2]})) continue;
                const bool inside = x >= r.x && x <= r.z && y >= r.y && y <= r.w;
                ++counts[inside ? 0 : 1];
            }
        return counts;
    }

    Camera* camera = nullptr;
    GameObject* screen = nullptr;
    Body alien{}, human{};
};

TEST_F(SeeThroughSkinTest, TheScannerOverAnAlienShowsItsAlienSkinOnlyInsideTheScreen) {
    HoldScannerOver({-1.2f, 1, 0});
    Frame();
    EXPECT_TRUE(IsGreen(Pixel(*camera, {-1.2f, 1, 0})));    // seen through the screen
    EXPECT_TRUE(IsSkin(Pixel(*camera, {-1.2f, 1.75f, 0}))); // its head, above the screen: human skin
    EXPECT_TRUE(IsSkin(Pixel(*camera, {1.2f, 1, 0})));      // the human beside it
    const auto [inside, outside] = GreenInsideAndOutside();
    EXPECT_GT(inside, 20);
    EXPECT_EQ(outside, 0);
}

TEST_F(SeeThroughSkinTest, TheScannerOverAHumanShowsNoAlienAnywhere) {
    HoldScannerOver({1.2f, 1, 0});
    Frame();
    EXPECT_TRUE(IsSkin(Pixel(*camera, {1.2f, 1, 0})));   // the human's inner skin looks human
    EXPECT_TRUE(IsSkin(Pixel(*camera, {-1.2f, 1, 0})));  // the alien, to the naked eye
    const auto [inside, outside] = GreenInsideAndOutside();
    EXPECT_EQ(inside + outside, 0);
}

TEST_F(SeeThroughSkinTest, ARevealedAlienShowsItsInnerSkinOutsideTheScreen) {
    // What the humanoid's switch to the inner skin does: outer skin hidden, comparison "not equal".
    alien.outer->SetActive(false);
    alien.inner->SetInt("_StencilComp", static_cast<int>(CompareFunction::NotEqual));
    HoldScannerOver({1.2f, 1, 0});
    Frame();
    EXPECT_TRUE(IsGreen(Pixel(*camera, {-1.2f, 1, 0})));
    EXPECT_TRUE(IsSkin(Pixel(*camera, {1.2f, 1, 0})));
}

TEST_F(SeeThroughSkinTest, WithTheScannerOffNothingIsRevealedAndTheMaskIsClearedEachFrame) {
    HoldScannerOver({-1.2f, 1, 0});
    Frame();
    ASSERT_TRUE(IsGreen(Pixel(*camera, {-1.2f, 1, 0})));
    screen->SetActive(false);  // the scanner's screen hides when it turns off
    Frame();
    EXPECT_TRUE(IsSkin(Pixel(*camera, {-1.2f, 1, 0})));
    EXPECT_EQ(GreenInsideAndOutside()[0] + GreenInsideAndOutside()[1], 0);
}

TEST_F(SeeThroughSkinTest, TheGlassAtTheOverlayQueueDrawsLastAndTintsWhatShowsThrough) {
    HoldScannerOver({-1.2f, 1, 0});
    Frame();
    const auto& list = window->LastDrawList();
    ASSERT_EQ(list.passes.size(), 1u);
    const auto& pass = list.passes[0];
    EXPECT_EQ(pass.maskCount, 1);
    const auto& last = list.commands[static_cast<std::size_t>(pass.firstCommand + pass.commandCount - 1)];
    ASSERT_EQ(last.kind, backend::DrawCommand::Kind::Mesh);
    EXPECT_EQ(list.materials[static_cast<std::size_t>(list.meshes[last.index].material)].queue, RenderQueue::Overlay);
    // The glass lifts the blue of what is behind it.
    const glm::ivec3 through = Pixel(*camera, {-1.2f, 1, 0});
    EXPECT_GT(through.b, static_cast<int>(kAlien.b * 255 * 0.45f) + 10);
}

TEST_F(SeeThroughSkinTest, AMaskOnlyMaterialWritesTheMaskAndDrawsNothing) {
    screen->GetComponent<MeshRenderer>()->SetSharedMaterial(&NewMaterial(glm::vec4(1), std::string(backend::shader_names::kStencilMask)));
    HoldScannerOver({-1.2f, 1, 0});
    Frame();
    const auto& pass = window->LastDrawList().passes.at(0);
    EXPECT_EQ(pass.maskCount, 1);
    EXPECT_TRUE(IsGreen(Pixel(*camera, {-1.2f, 1, 0})));
    for (int i = 0; i < pass.commandCount; ++i) {
        const auto& c = window->LastDrawList().commands[static_cast<std::size_t>(pass.firstCommand + i)];
        EXPECT_NE(window->LastDrawList().meshes[c.index].mesh, Mesh::Builtin("Quad"));
    }
}

}  // namespace
