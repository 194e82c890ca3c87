/*
 * Times ray queries against capsules, a box and a sphere. The three benchmarks share one lazily
 * built set of 64 rays and cycle through it, one ray per iteration; only the first also uses the
 * set's 100 capsules, testing each of them to find the nearest hit.
 */
#include <benchmark/benchmark.h>

#include <limits>
#include <random>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/math/Geometry.h"
#include "engine/math/MathUtil.h"

namespace {

struct Scene {
    std::vector<engine::CapsuleSegment> capsules;
    std::vector<engine::Ray> rays;
};

// 100 capsules scattered through a 20 m cube, rays from around it aimed into it: the shape of a
// pick or line-of-sight query over a crowd of characters.
const Scene& CapsuleScene() {
    static const Scene scene = [] {
        Scene s;
        // The fixed seed repeats the same random sequence on every run, so timings are compared
        // over the same scene.
        std::mt19937 rng(1234);
        std::uniform_real_distribution<float> u(-10.0f, 10.0f);
        std::uniform_real_distribution<float> angle(0.0f, 360.0f);
        for (int i = 0; i < 100; ++i) {
            // The rotation applies before the translation, so a capsule turns about its own centre
            // instead of swinging round the world origin.
            const glm::mat4 m = glm::translate(glm::mat4(1.0f), {u(rng), u(rng), u(rng)}) *
                                glm::mat4_cast(engine::EulerToQuat({angle(rng), angle(rng), 0.0f}));
            s.capsules.push_back(engine::CapsuleEndpoints(glm::vec3(0), 0.4f, 1.8f, 1, m));
        }
        for (int i = 0; i < 64; ++i) {
            // Origins lie at height 15, above the cube's top at 10, and targets inside it, so
            // every direction points down by 5 to 25 and is never zero.
            const glm::vec3 origin(u(rng) * 2.0f, 15.0f, u(rng) * 2.0f);
            const glm::vec3 target(u(rng), u(rng), u(rng));
            s.rays.push_back(engine::Ray::Towards(origin, target - origin));
        }
        return s;
    }();
    return scene;
}

void BM_RayVs100CapsulesNearest(benchmark::State& state) {
    const Scene& scene = CapsuleScene();
    size_t next = 0;
    int64_t hits = 0;
    for (auto _ : state) {
        // Masking with 63 wraps the index because there are exactly 64 rays: 63 is followed by 0.
        // Another count would need another mask.
        const engine::Ray& ray = scene.rays[next++ & 63];
        // The starting limit reaches the whole cube: its farthest corner from an origin is at most
        // sqrt(30² + 25² + 30²), about 49, away.
        float nearest = 100.0f;
        std::optional<engine::RayHit> best;
        for (const engine::CapsuleSegment& c : scene.capsules) {
            // Shrinking maxDistance to the best so far lets farther capsules drop out early.
            if (auto hit = engine::RaycastCapsule(ray, c.a, c.b, c.radius, nearest)) {
                nearest = hit->distance;
                best = hit;
            }
        }
        // Adds 1 when the ray hit at least one capsule, however many it hit, so hitRate is a
        // fraction of rays between 0 and 1.
        hits += best.has_value();
        benchmark::DoNotOptimize(best);
    }
    state.counters["hitRate"] = benchmark::Counter(static_cast<double>(hits) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_RayVs100CapsulesNearest);

void BM_RaycastBoxRotatedScaled(benchmark::State& state) {
    const Scene& scene = CapsuleScene();
    // Scaling applies first, along the box's own axes, then rotation, then translation; scaling
    // after the rotation would skew the box.
    const glm::mat4 m = glm::translate(glm::mat4(1.0f), {1, 2, 3}) *
                        glm::mat4_cast(engine::EulerToQuat({10, 20, 30})) * glm::scale(glm::mat4(1.0f), {3, 1, 2});
    size_t next = 0;
    for (auto _ : state) {
        auto hit = engine::RaycastBox(scene.rays[next++ & 63], m, glm::vec3(0), glm::vec3(4),
                                      std::numeric_limits<float>::infinity());
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_RaycastBoxRotatedScaled);

void BM_RaycastSphere(benchmark::State& state) {
    const Scene& scene = CapsuleScene();
    size_t next = 0;
    for (auto _ : state) {
        auto hit = engine::RaycastSphere(scene.rays[next++ & 63], {0, 0, 0}, 5.0f,
                                         std::numeric_limits<float>::infinity());
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_RaycastSphere);

}  // namespace
