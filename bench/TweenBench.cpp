#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"

using namespace engine;

namespace {

constexpr int kTweens = 1000;

// A frame of a runtime holding `kTweens` objects; with `tweens`, each one's position is being tweened.
void RunFrames(benchmark::State& state, bool tweens) {
    Runtime runtime;
    runtime.GetLogger().SetEcho(false);
    runtime.CreateScene("Tweens");
    for (int i = 0; i < kTweens; ++i) {
        Transform& t = GameObject::Create(runtime, "Mover").GetTransform();
        if (tweens)
            tween::LocalPosition(t, {static_cast<float>(i), 5.0f, 0.0f}, 1.0f)
                .WithLoops(-1, tween::LoopType::Yoyo)
                .WithEase(tween::Ease::InOutQuad);
    }
    runtime.Step(1.0f / 60.0f);
    for (auto _ : state) runtime.Step(1.0f / 60.0f);
    if (tweens && tween::TweenManager::Of(runtime).ActiveCount() != kTweens) state.SkipWithError("tweens ended");
    state.SetItemsProcessed(state.iterations() * kTweens);
}

// The frame the target is measured on; the baseline below is the same frame without tweens.
void BM_Tween1000PositionsFrame(benchmark::State& state) { RunFrames(state, true); }
BENCHMARK(BM_Tween1000PositionsFrame);

void BM_Frame1000ObjectsNoTweens(benchmark::State& state) { RunFrames(state, false); }
BENCHMARK(BM_Frame1000ObjectsNoTweens);

// Making and killing: the churn of short-lived effects (a coin burst).
void BM_TweenCreateAndKill1000(benchmark::State& state) {
    Runtime runtime;
    runtime.GetLogger().SetEcho(false);
    runtime.CreateScene("Churn");
    std::vector<Transform*> targets;
    for (int i = 0; i < kTweens; ++i) targets.push_back(&GameObject::Create(runtime, "Coin").GetTransform());
    auto& manager = tween::TweenManager::Of(runtime);
    for (auto _ : state) {
        for (Transform* t : targets) tween::Scale(*t, 2.0f, 0.5f).WithDelay(0.1f);
        manager.KillAll();
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_TweenCreateAndKill1000);

}  // namespace
