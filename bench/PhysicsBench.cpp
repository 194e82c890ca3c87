#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"

namespace {

// A crowd of 100 humanoid capsules scattered through a 20 m cube, and rays aimed into it from above: the
// blaster's pick through the world's colliders, transforms and layer masks included.
struct Crowd {
    std::unique_ptr<engine::Runtime> runtime;
    std::vector<engine::Ray> rays;
};

Crowd& TheCrowd() {
    static Crowd crowd = [] {
        Crowd c;
        c.runtime = std::make_unique<engine::Runtime>();
        c.runtime->GetLogger().SetEcho(false);
        c.runtime->CreateScene("Bench", 0);
        std::mt19937 rng(1234);
        std::uniform_real_distribution<float> u(-10.0f, 10.0f);
        std::uniform_real_distribution<float> angle(0.0f, 360.0f);
        const int humanoid = engine::GameObject::NameToLayer("Humanoid");
        for (int i = 0; i < 100; ++i) {
            auto& o = engine::GameObject::Create(*c.runtime, "Humanoid");
            o.SetLayer(humanoid);
            o.GetTransform().SetPosition({u(rng), u(rng), u(rng)});
            o.GetTransform().SetRotation(engine::EulerToQuat({angle(rng), angle(rng), 0.0f}));
            auto& capsule = o.AddComponent<engine::CapsuleCollider>();
            capsule.SetRadius(0.4f);
            capsule.SetHeight(1.8f);
        }
        for (int i = 0; i < 64; ++i) {
            const glm::vec3 origin(u(rng) * 2.0f, 15.0f, u(rng) * 2.0f);
            const glm::vec3 target(u(rng), u(rng), u(rng));
            c.rays.push_back(engine::Ray::Towards(origin, target - origin));
        }
        return c;
    }();
    return crowd;
}

void BM_PhysicsRaycast100Capsules(benchmark::State& state) {
    Crowd& crowd = TheCrowd();
    crowd.runtime->MakeCurrent();
    const int mask = engine::LayerMask::GetMask({"Default", "Humanoid"});
    std::size_t next = 0;
    std::int64_t hits = 0;
    for (auto _ : state) {
        engine::RaycastHit hit;
        hits += engine::Physics::Raycast(crowd.rays[next++ & 63], engine::Physics::Infinity, mask, hit);
        benchmark::DoNotOptimize(hit.distance);
    }
    state.counters["hitRate"] = benchmark::Counter(static_cast<double>(hits), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PhysicsRaycast100Capsules);

void BM_PhysicsRaycastAll100Capsules(benchmark::State& state) {
    Crowd& crowd = TheCrowd();
    crowd.runtime->MakeCurrent();
    std::size_t next = 0;
    for (auto _ : state) {
        auto hits = engine::Physics::RaycastAll(crowd.rays[next++ & 63], engine::Physics::Infinity, ~0);
        benchmark::DoNotOptimize(hits.data());
    }
}
BENCHMARK(BM_PhysicsRaycastAll100Capsules);

}  // namespace
