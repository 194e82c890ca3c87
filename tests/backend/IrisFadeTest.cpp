// The bands a fade is drawn in, against the test its shader makes for every pixel.
#include <gtest/gtest.h>

#include <cmath>

#include "backends/sdl_gl/IrisFade.h"

using namespace engine::backend;

namespace {

// The quad shader's own test, in floats as it runs: is the fragment at this centre discarded?
bool Discarded(glm::vec2 fragCoord, glm::vec4 viewport, float scale) {
    // The viewport maps to -0.5..0.5 on both axes and x is then stretched by the aspect, so
    // distances are in viewport heights and the opening stays a circle.
    glm::vec2 p = (fragCoord - glm::vec2(viewport.x, viewport.y)) / glm::vec2(viewport.z, viewport.w) - 0.5f;
    const float aspect = viewport.z / viewport.w;
    p.x *= aspect;
    const float r = glm::length(p) / glm::length(glm::vec2(0.5f * aspect, 0.5f));
    // r is 1 at the corners, so the threshold falls from 1 at scale 0 to 0 at scale 0.5. With a
    // NaN scale the comparison is false and the fragment is kept.
    return r < 1.0f - 2.0f * scale;
}

// The far edges are left out, so two bands that share an edge do not both claim a pixel.
bool Contains(const glm::ivec4& r, int x, int y) { return x >= r.x && x < r.x + r.z && y >= r.y && y < r.y + r.w; }

TEST(IrisFadeTest, EveryPixelOutsideTheBandsIsOneTheShaderDiscards) {
    struct Case { glm::ivec4 viewport; float scale; };
    for (const Case& c : {Case{{0, 0, 540, 960}, 0.0f}, Case{{0, 0, 540, 960}, 0.1f}, Case{{0, 0, 540, 960}, 0.3f},
                          Case{{0, 0, 540, 960}, 0.49f}, Case{{0, 0, 960, 540}, 0.05f}, Case{{17, 40, 301, 99}, 0.0f},
                          Case{{17, 40, 301, 99}, 0.2f}, Case{{3, 5, 2, 3}, 0.0f}, Case{{0, 0, 1, 1}, 0.0f}}) {
        const IrisBands bands = VisibleIrisBands(c.viewport, c.scale);
        const glm::ivec4& v = c.viewport;
        long drawn = 0, lost = 0, twice = 0;
        for (int y = v.y; y < v.y + v.w; ++y)
            for (int x = v.x; x < v.x + v.z; ++x) {
                int in = 0;
                for (int i = 0; i < bands.count; ++i) in += Contains(bands.rects[static_cast<std::size_t>(i)], x, y);
                drawn += in > 0;
                twice += in > 1;
                // A pixel is lost when no band covers it and the shader would have kept it. The
                // reverse, a covered pixel the shader discards, is allowed. Adding 0.5 tests the
                // pixel's centre.
                lost += in == 0 && !Discarded({x + 0.5f, y + 0.5f}, glm::vec4(v), c.scale);
            }
        EXPECT_EQ(lost, 0) << "viewport " << v.z << "x" << v.w << " scale " << c.scale;
        EXPECT_EQ(twice, 0) << "viewport " << v.z << "x" << v.w << " scale " << c.scale;
        for (int i = 0; i < bands.count; ++i) {
            const glm::ivec4& r = bands.rects[static_cast<std::size_t>(i)];
            EXPECT_TRUE(r.z > 0 && r.w > 0 && r.x >= v.x && r.y >= v.y && r.x + r.z <= v.x + v.z && r.y + r.w <= v.y + v.w);
        }
        // One percent of 540 x 960 is 5184 pixels.
        if (c.viewport == glm::ivec4(0, 0, 540, 960) && c.scale == 0.0f) {
            EXPECT_LT(drawn, 540 * 960 / 100) << "an open iris leaves next to nothing to draw";
        }
    }
}

TEST(IrisFadeTest, AClosedOrSwitchedOffIrisDrawsTheWholeViewport) {
    // The discard threshold is 0 at 0.5 and -0.5 at 0.75, and no distance is below either.
    for (const float scale : {0.5f, 0.75f, NAN}) {
        const IrisBands bands = VisibleIrisBands({10, 20, 300, 400}, scale);
        ASSERT_EQ(bands.count, 1) << scale;
        EXPECT_EQ(bands.rects[0], glm::ivec4(10, 20, 300, 400));
    }
}

}  // namespace
