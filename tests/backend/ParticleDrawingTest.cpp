// Particles as the window draws them: one camera-facing soft dot per particle, of its size, at its place, in
// its colour over life; and the shipped scanner's sparks in Level_1, small dots and not the squares of old.
#include <algorithm>
#include <vector>

#include "WindowFixture.h"
#include "backends/sdl_gl/DrawListBuilder.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/ParticleSystem.h"
#include "game/fixtures/levels/GameSession.h"

using namespace engine;
using namespace engine::testing;

namespace {

// The quad batches drawn with the particles' soft dot.
std::vector<const backend::QuadBatch*> ParticleBatches(const backend::DrawList& list, int softDot) {
    std::vector<const backend::QuadBatch*> found;
    for (const auto& c : list.commands)
        if (c.kind == backend::DrawCommand::Kind::Quads && list.batches[c.index].texture == softDot)
            found.push_back(&list.batches[c.index]);
    return found;
}

TEST(ParticleDrawList, EachParticleIsOneCameraFacingQuadOfItsSizeAtItsPlaceInItsColour) {
    Harness h;
    h.GetRuntime().GetScreen().width = 540;
    h.GetRuntime().GetScreen().height = 960;
    GameObject& eye = h.Create("Camera");
    eye.GetTransform().SetPosition({2, 1, -6});
    eye.GetTransform().LookAt({0, 0, 0});
    eye.AddComponent<Camera>();

    GameObject& emitter = h.Create("Sparks");
    emitter.GetTransform().SetPosition({0.5f, 0, 0});
    auto& sparks = emitter.AddComponent<ParticleSystem>();
    sparks.SetPlayOnAwake(false);
    sparks.SetRandomSeed(11);
    sparks.SetRateOverTime(0);
    sparks.SetStartLifetime(1.0f);
    sparks.SetStartSize({0.05f, 0.2f});
    sparks.SetStartSpeed({0.5f, 2.0f});
    sparks.SetSizeOverLifetime({1.0f, 0.5f});
    sparks.ColorOverLifetime() = {{0.0f, {1, 1, 1, 1}}, {1.0f, {0, 0.5f, 1, 0}}};
    sparks.Play();
    sparks.Emit(12);
    h.Step(10);  // flown apart, shrunk and faded a little
    ASSERT_EQ(sparks.ParticleCount(), 12);

    backend::DrawListBuilder builder;
    backend::DrawList list;
    builder.Build(h.GetRuntime(), list);
    const auto batches = ParticleBatches(list, builder.Textures().SoftDot());
    ASSERT_EQ(batches.size(), 1u) << "one batch for the system";
    ASSERT_EQ(batches[0]->vertexCount, 6 * 12);
    const auto& pass = list.passes.at(0);
    const auto& material = list.materials[static_cast<std::size_t>(batches[0]->material)];
    EXPECT_TRUE(material.blend);
    EXPECT_FALSE(material.additive);

    for (int i = 0; i < 12; ++i) {
        const ParticleLook look = sparks.Look(sparks.Particles()[static_cast<std::size_t>(i)]);
        const backend::QuadVertex* v =
            &list.vertices[static_cast<std::size_t>(batches[0]->firstVertex + 6 * i)];
        glm::vec3 centre(0.0f);
        for (int k = 0; k < 6; ++k) centre += v[k].position / 6.0f;
        // Corners 0 and 2 are opposite: the quad's diagonal lies along the camera's right and up.
        const glm::vec3 diagonal = v[2].position - v[0].position;
        EXPECT_NEAR(glm::distance(centre, look.position), 0.0f, 1e-4f) << i;
        EXPECT_NEAR(glm::dot(diagonal, pass.right), look.size, 1e-4f) << i;
        EXPECT_NEAR(glm::dot(diagonal, pass.up), look.size, 1e-4f) << i;
        EXPECT_GT(glm::distance(centre, emitter.GetTransform().Position()), 0.05f) << i << " has flown";
        EXPECT_EQ(v[0].color, backend::PackColor(look.color)) << i;
        EXPECT_EQ(v[0].uv, glm::vec2(0, 0));
        EXPECT_EQ(v[2].uv, glm::vec2(1, 1));
    }

    sparks.SetBlendMode(ParticleSystemBlendMode::Additive);
    builder.Build(h.GetRuntime(), list);
    const auto additive = ParticleBatches(list, builder.Textures().SoftDot());
    ASSERT_EQ(additive.size(), 1u);
    EXPECT_TRUE(list.materials[static_cast<std::size_t>(additive[0]->material)].additive);
}

class ParticleWindowTest : public WindowTest {
protected:
    // What particles add to the frame: the frame as drawn, against it drawn again without the systems.
    struct ParticlePixels {
        int dots = 0;          // patches of touching changed pixels
        int largestSolid = 0;  // side of the largest square of changed pixels: what one quad fills
    };
    ParticlePixels Measure(const std::vector<ParticleSystem*>& systems) {
        constexpr int kW = 540, kH = 960;
        const auto with = window->Renderer().ReadPixels(0, 0, kW, kH);
        for (ParticleSystem* s : systems) s->SetEnabled(false);
        window->RenderFrame();
        const auto without = window->Renderer().ReadPixels(0, 0, kW, kH);
        for (ParticleSystem* s : systems) s->SetEnabled(true);

        std::vector<std::uint8_t> changed(kW * kH, 0);
        for (std::size_t i = 0; i < changed.size(); ++i)
            for (std::size_t c = 0; c < 3; ++c)
                if (std::abs(int(with[i * 4 + c]) - int(without[i * 4 + c])) > 24) changed[i] = 1;
        ParticlePixels m;
        // The largest all-changed square ending at each pixel, from its three neighbours'.
        std::vector<int> square(kW * kH, 0);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const int i = y * kW + x;
                if (!changed[static_cast<std::size_t>(i)]) continue;
                const int up = y ? square[static_cast<std::size_t>(i - kW)] : 0,
                          left = x ? square[static_cast<std::size_t>(i - 1)] : 0;
                const int corner = x && y ? square[static_cast<std::size_t>(i - kW - 1)] : 0;
                square[static_cast<std::size_t>(i)] = 1 + std::min({up, left, corner});
                m.largestSolid = std::max(m.largestSolid, square[static_cast<std::size_t>(i)]);
            }
        std::vector<int> stack;
        for (int start = 0; start < kW * kH; ++start) {
            if (!changed[static_cast<std::size_t>(start)]) continue;
            ++m.dots;
            changed[static_cast<std::size_t>(start)] = 0;
            stack.assign(1, start);
            while (!stack.empty()) {
                const int at = stack.back();
                stack.pop_back();
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int x = at % kW + dx, y = at / kW + dy;
                        if (x < 0 || y < 0 || x >= kW || y >= kH) continue;
                        auto& c = changed[static_cast<std::size_t>(y * kW + x)];
                        if (c) c = 0, stack.push_back(y * kW + x);
                    }
            }
        }
        return m;
    }
};

TEST_F(ParticleWindowTest, ASoftDotIsBrightInTheMiddleAndFadesToItsRim) {
    Camera& camera = MakeCamera({0, 0, -10}, {0, 0, 0}, {0, 0, 0, 1});
    GameObject& o = h.Create("Glow");
    auto& glow = o.AddComponent<ParticleSystem>();
    glow.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    glow.SetRateOverTime(0);
    glow.SetStartSpeed(0.0f);
    glow.SetStartSize(2.0f);  // about 170 pixels across
    glow.SetStartColor({1, 0.5f, 0.25f, 1});
    glow.Play();
    glow.Emit(1);
    Frame();
    const glm::ivec3 centre = Pixel(camera, {0, 0, 0});
    EXPECT_GT(centre.r, 240);
    EXPECT_NEAR(centre.g, 128, 8) << "its colour";
    const int half = Pixel(camera, {0.55f, 0, 0}).r, rim = Pixel(camera, {0.9f, 0, 0}).r;
    EXPECT_LT(half, centre.r - 40);
    EXPECT_GT(half, rim + 40);
    EXPECT_LT(rim, 40);
    EXPECT_EQ(Pixel(camera, {0.95f, 0.95f, 0}).r, 0)
        << "the quad's corner shows nothing: a dot, not a square";

    // Additive: its colour adds to what is behind, a glow over a grey wall.
    Primitive("Quad", {0, 0, 1}, glm::vec3(6), {&NewMaterial({0.4f, 0.4f, 0.4f, 1}, "Unlit/Color")});
    glow.SetBlendMode(ParticleSystemBlendMode::Additive);
    Frame();
    const glm::ivec3 added = Pixel(camera, {0, 0, 0});
    EXPECT_GT(added.r, 250);
    EXPECT_NEAR(added.g, 102 + 128, 10);
}

// The shipped game, as a player holds the scanner on the crowd: its sparks are small dots, a few pixels each.
TEST_F(ParticleWindowTest, TheShippedScannersSparksAreSmallDotsNotSquares) {
    leveltest::GameSession game(h.GetRuntime());
    ASSERT_TRUE(game.WaitForLevel("Level_1"));
    ASSERT_TRUE(game.StartPlay());
    ASSERT_TRUE(game.WaitForControl());
    game::Scanner* scanner = game.EquippedScanner();
    ASSERT_NE(scanner, nullptr);
    const auto sparks = scanner->GetGameObject().GetComponentsInChildren<ParticleSystem>(false);
    ASSERT_FALSE(sparks.empty());

    InputSimulator::Press(glm::vec2(270, 480));  // on the crowd: the scanner turns on, its sparks fly
    game.RunFor(0.6f);
    ASSERT_TRUE(sparks[0]->IsEmitting());
    const int softDot = window->Builder().Textures().SoftDot();
    const Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    int dots = 0, quads = 0, largestSolid = 0;
    float largestQuad = 0.0f;
    for (int sample = 0; sample < 8; ++sample) {
        game.Step(7);
        // The quads as drawn: each one's diagonal, in pixels.
        const auto& list = window->LastDrawList();
        for (const backend::QuadBatch* batch : ParticleBatches(list, softDot))
            for (int v = batch->firstVertex; v < batch->firstVertex + batch->vertexCount; v += 6) {
                const glm::vec2 a(
                    camera->WorldToScreenPoint(list.vertices[static_cast<std::size_t>(v)].position));
                const glm::vec2 c(
                    camera->WorldToScreenPoint(list.vertices[static_cast<std::size_t>(v + 2)].position));
                largestQuad = std::max({largestQuad, std::abs(c.x - a.x), std::abs(c.y - a.y)});
                ++quads;
            }
        // And as seen. Sparks just born overlap, so a patch may hold several; no spark fills a big square.
        const ParticlePixels seen = Measure(sparks);
        dots += seen.dots;
        largestSolid = std::max(largestSolid, seen.largestSolid);
    }
    InputSimulator::Release();
    game.Step(2);
    EXPECT_GT(quads, 8 * 6) << "the sparks are drawn";
    EXPECT_GT(dots, 8 * 4) << "and seen";
    EXPECT_LE(largestQuad, 6.0f) << "pixels across the largest spark's quad";
    EXPECT_LE(largestSolid, 6) << "pixels across the largest square a spark fills";
}

}  // namespace
