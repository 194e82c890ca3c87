#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"

using namespace engine;

namespace {

constexpr int kTweens = 1000;

// The same yoyo, eased motion as the tweens below, written as a script on each object: the frame a game
// would have without the tween library, so the difference is what the library costs.
class Bouncer final : public Behaviour {
public:
    glm::vec3 from{0.0f}, to{0.0f};

protected:
    void Update() override {
        _elapsed += Time::DeltaTime();
        const float loop = std::floor(_elapsed);
        float t = _elapsed - loop;
        if (static_cast<long long>(loop) % 2 == 1) t = 1.0f - t;
        const float eased = tween::EvaluateEase(tween::Ease::InOutQuad, t);
        GetTransform().SetLocalPosition(from + (to - from) * eased);
    }

private:
    float _elapsed = 0.0f;
};

// A frame of a runtime holding `kTweens` objects, each moving back and forth along its own path: by a
// position tween, or (without `tweens`) by a script of its own.
void RunFrames(benchmark::State& state, bool tweens) {
    Runtime runtime;
    runtime.GetLogger().SetEcho(false);
    runtime.CreateScene("Tweens");
    for (int i = 0; i < kTweens; ++i) {
        GameObject& o = GameObject::Create(runtime, "Mover");
        Transform& t = o.GetTransform();
        const glm::vec3 to(static_cast<float>(i), 5.0f, 0.0f);
        if (tweens) {
            tween::LocalPosition(t, to, 1.0f)
                .WithLoops(-1, tween::LoopType::Yoyo)
                .WithEase(tween::Ease::InOutQuad);
        } else {
            auto& bouncer = o.AddComponent<Bouncer>();
            bouncer.to = to;
        }
    }
    runtime.Step(1.0f / 60.0f);
    for (auto _ : state) runtime.Step(1.0f / 60.0f);
    if (tweens && tween::TweenManager::Of(runtime).ActiveCount() != kTweens) state.SkipWithError("tweens ended");
    state.SetItemsProcessed(state.iterations() * kTweens);
}

// The frame the target is measured on; the baseline below is the same motion without tweens.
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
