// Particles: ten spark systems of 60 live particles each, as a busy level holds them, advanced by one frame,
// and their draw data built (CPU only, no window needed).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "backends/sdl_gl/DrawListBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;

// Holds a private runtime and raw pointers to the particle systems in its scene. The pointers do
// not own the systems, so they must not be used once the runtime is gone.
struct Sparks {
    std::unique_ptr<Runtime> runtime = std::make_unique<Runtime>();
    std::vector<ParticleSystem*> systems;

    Sparks() {
        runtime->GetLogger().SetEcho(false);
        runtime->CreateScene("Sparks", 1);
        runtime->GetScreen().width = 540;
        runtime->GetScreen().height = 960;
        GameObject& eye = GameObject::Create(*runtime, "Main Camera");
        eye.SetTag("MainCamera");
        eye.GetTransform().SetPosition({0, 1.5f, -8});
        eye.GetTransform().LookAt({0, 1.5f, 0});
        eye.AddComponent<Camera>();
        for (int i = 0; i < 10; ++i) {
            GameObject& o = GameObject::Create(*runtime, "Sparks");
            // Two rows of five: i = 7 gives x = 7 % 5 - 2 = 0 and y = 1 + 7 / 5 = 2, the division
            // being an integer one.
            o.GetTransform().SetPosition(
                {static_cast<float>(i % 5) - 2.0f, 1.0f + static_cast<float>(i / 5), 0});
            auto& ps = o.AddComponent<ParticleSystem>();
            // Like the shipped effects: a cone, a gradient, gravity; half of them in world space.
            ps.SetRandomSeed(static_cast<std::uint32_t>(i + 1));
            // Rate times mean lifetime, 400 * 0.25 = 100, is well above the cap of 60, so the cap
            // sets the live count. Lowering either value far enough would leave the systems partly
            // empty.
            ps.SetStartLifetime({0.2f, 0.3f});
            ps.SetRateOverTime(400.0f);
            ps.SetMaxParticles(60);
            ps.SetStartSpeed({0.5f, 2.0f});
            ps.SetStartSize({0.02f, 0.04f});
            ps.SetGravityModifier(0.2f);
            ps.Shape() = {ParticleSystemShapeType::Cone, 0.05f, 40.0f};
            ps.SetSizeOverLifetime({1.0f, 0.3f});
            ps.ColorOverLifetime() = {
                {0.0f, {1, 1, 1, 1}}, {0.4f, {0.3f, 1, 0.6f, 1}}, {1.0f, {0, 0.7f, 1, 0}}};
            if (i % 2) ps.SetSimulationSpace(ParticleSystemSimulationSpace::World);
            systems.push_back(&ps);
        }
        // 30 frames are 0.5 s, longer than the longest lifetime of 0.3 s, so the particles of the
        // first frames have already been replaced when timing starts.
        for (int i = 0; i < 30; ++i) Advance();  // full: 60 each, born and dying every frame
    }
    // Advances the systems directly instead of stepping the runtime, which keeps other per-frame
    // work out of the measurement.
    void Advance() {
        for (ParticleSystem* ps : systems) ps->Advance(kFrame);
    }
    int Live() const {
        int n = 0;
        for (const ParticleSystem* ps : systems) n += ps->ParticleCount();
        return n;
    }
};

void BM_Particles_Advance_10x60(benchmark::State& state) {
    Sparks sparks;
    for (auto _ : state) {
        sparks.Advance();
        // Makes the compiler treat the particle writes as observed, so it cannot drop them.
        benchmark::ClobberMemory();
    }
    state.counters["particles"] = sparks.Live();
}
BENCHMARK(BM_Particles_Advance_10x60)->Unit(benchmark::kMicrosecond);

void BM_Particles_DrawList_10x60(benchmark::State& state) {
    Sparks sparks;
    backend::DrawListBuilder builder;
    backend::DrawList list;
    // An untimed first build, so one-time set-up and the list's first growth stay out of the loop.
    builder.Build(*sparks.runtime, list);
    for (auto _ : state) {
        // The particles do not move between builds, so each iteration works on the same input.
        builder.Build(*sparks.runtime, list);
        benchmark::DoNotOptimize(list.vertices.data());
    }
    state.counters["particles"] = sparks.Live();
    // Six vertices, two triangles, make a quad: 3600 vertices count as 600.
    state.counters["quads"] = static_cast<double>(list.vertices.size() / 6);
    state.counters["batches"] = static_cast<double>(list.batches.size());
}
BENCHMARK(BM_Particles_DrawList_10x60)->Unit(benchmark::kMicrosecond);

}  // namespace
