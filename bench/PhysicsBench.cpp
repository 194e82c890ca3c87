// Ray casts against a crowd that walks, as a level's humanoids do: every physics step each capsule moves
// along its heading (and turns back at the edge of the street), then the blaster's pick runs through the
// world's colliders, transforms and layer masks.
//
// The raycast benchmarks time the casts alone (manual time): moving the crowd is the game's work, and the
// physics step that follows it is timed on its own by BM_PhysicsStepWalkingCrowd.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"

namespace {

constexpr float kFixedStep = 0.02f;

// `count` humanoid capsules on a square street sized so that the crowd is as dense as a level's, and a
// camera at its edge whose rays aim at random people.
class Crowd {
public:
    explicit Crowd(int count) : _half(2.0f * std::sqrt(static_cast<float>(count))) {
        _runtime->GetLogger().SetEcho(false);
        _runtime->CreateScene("Bench", 0);
        std::mt19937 rng(1234);
        std::uniform_real_distribution<float> u(-_half, _half);
        std::uniform_real_distribution<float> angle(0.0f, 6.2831853f);
        const int humanoid = engine::GameObject::NameToLayer("Humanoid");
        for (int i = 0; i < count; ++i) {
            auto& o = engine::GameObject::Create(*_runtime, "Humanoid");
            o.SetLayer(humanoid);
            const float heading = angle(rng);
            o.GetTransform().SetPosition({u(rng), 0.0f, u(rng)});
            o.GetTransform().SetRotation(engine::EulerToQuat({0.0f, glm::degrees(heading), 0.0f}));
            auto& capsule = o.AddComponent<engine::CapsuleCollider>();
            capsule.SetCenter({0.0f, 0.9f, 0.0f});
            capsule.SetRadius(0.4f);
            capsule.SetHeight(1.8f);
            _walkers.push_back({&o.GetTransform(), glm::vec3(std::sin(heading), 0.0f, std::cos(heading))});
        }
        const glm::vec3 camera(0.0f, 6.0f, -_half - 4.0f);
        for (int i = 0; i < 64; ++i) {
            const glm::vec3 target(u(rng), 0.9f, u(rng));
            _rays.push_back(engine::Ray::Towards(camera, target - camera));
        }
        _runtime->Step(kFixedStep);
    }

    engine::Runtime& Runtime() { return *_runtime; }
    const engine::Ray& NextRay() { return _rays[_next++ & 63]; }

    // One physics step of walking: each capsule moves 2 cm, then the runtime runs the step.
    void Walk() {
        for (Walker& w : _walkers) {
            glm::vec3 p = w.transform->Position() + w.heading * 0.02f;
            if (std::abs(p.x) > _half || std::abs(p.z) > _half) {
                w.heading = -w.heading;
                p += 2.0f * w.heading * 0.02f;
            }
            w.transform->SetPosition(p);
        }
    }
    void Step() { _runtime->Step(kFixedStep); }

private:
    struct Walker {
        engine::Transform* transform;
        glm::vec3 heading;
    };
    std::unique_ptr<engine::Runtime> _runtime = std::make_unique<engine::Runtime>();
    std::vector<Walker> _walkers;
    std::vector<engine::Ray> _rays;
    std::size_t _next = 0;
    float _half;
};

using Clock = std::chrono::steady_clock;

// The nearest hit, one cast after each step of walking.
void BM_PhysicsRaycastWalkingCrowd(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    const int mask = engine::LayerMask::GetMask({"Default", "Humanoid"});
    std::int64_t hits = 0;
    for (auto _ : state) {
        crowd.Walk();
        crowd.Step();
        const engine::Ray& ray = crowd.NextRay();
        const auto start = Clock::now();
        engine::RaycastHit hit;
        hits += engine::Physics::Raycast(ray, engine::Physics::Infinity, mask, hit);
        benchmark::DoNotOptimize(hit.distance);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.counters["hitRate"] = benchmark::Counter(static_cast<double>(hits), benchmark::Counter::kAvgIterations);
}
// Fixed counts: the untimed walking would otherwise make the runs very long.
BENCHMARK(BM_PhysicsRaycastWalkingCrowd)->Arg(30)->Arg(100)->Arg(1000)->UseManualTime()->Iterations(20000);

// Every hit along the ray, nearest first.
void BM_PhysicsRaycastAllWalkingCrowd(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        crowd.Walk();
        crowd.Step();
        const engine::Ray& ray = crowd.NextRay();
        const auto start = Clock::now();
        auto hits = engine::Physics::RaycastAll(ray, engine::Physics::Infinity, ~0);
        benchmark::DoNotOptimize(hits.data());
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}
BENCHMARK(BM_PhysicsRaycastAllWalkingCrowd)->Arg(100)->UseManualTime()->Iterations(20000);

// The runtime's step after the crowd walked (the world catching up with the moved colliders included),
// and a cast: what a physics step of a level with a pick costs the physics world, beside the walking.
void BM_PhysicsStepWalkingCrowd(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    const int mask = engine::LayerMask::GetMask({"Default", "Humanoid"});
    for (auto _ : state) {
        crowd.Walk();
        const auto start = Clock::now();
        crowd.Step();
        engine::RaycastHit hit;
        benchmark::DoNotOptimize(engine::Physics::Raycast(crowd.NextRay(), engine::Physics::Infinity, mask, hit));
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}
BENCHMARK(BM_PhysicsStepWalkingCrowd)->Arg(30)->Arg(1000)->UseManualTime()->Iterations(5000);

}  // namespace
