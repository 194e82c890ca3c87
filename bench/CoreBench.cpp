/*
 * Times the engine's core loop: a frame of a scene with nothing added, a frame with 10,000
 * behaviours, an event with eight handlers and a frame with 1,000 coroutines. Setup comes before
 * the timed loop, so only stepping or raising is measured.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

using namespace engine;

namespace {

class Spinner : public Behaviour {
public:
    int ticks = 0;

protected:
    void Update() override { ++ticks; }
};

void BM_EmptyFrame(benchmark::State& state) {
    Runtime runtime;
    runtime.GetLogger().SetEcho(false);
    runtime.CreateScene("Empty");
    for (auto _ : state) runtime.Step(1.0f / 144.0f);
}
BENCHMARK(BM_EmptyFrame);

void BM_UpdateDispatch10k(benchmark::State& state) {
    Runtime runtime;
    runtime.CreateScene("Busy");
    for (int i = 0; i < 10000; ++i) GameObject::Create(runtime, "o").AddComponent<Spinner>();
    // An untimed step first, so that work done only on the first frame stays out of the measure.
    runtime.Step(0.001f);
    for (auto _ : state) runtime.Step(0.001f);
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_UpdateDispatch10k);

struct Sink {
    int sum = 0;
    void On(int v) { sum += v; }
};

void BM_EventRaise8(benchmark::State& state) {
    Event<int> e;
    Sink sinks[8];
    for (auto& s : sinks) e.Add(&s, &Sink::On);
    for (auto _ : state) e.Raise(1);
    benchmark::DoNotOptimize(sinks[0].sum);
}
BENCHMARK(BM_EventRaise8);

class Runner : public Behaviour {};

void BM_CoroutineResume(benchmark::State& state) {
    Runtime runtime;
    runtime.CreateScene("Co");
    auto& runner = GameObject::Create(runtime, "r").AddComponent<Runner>();
    constexpr int kCount = 1000;
    long long resumes = 0;
    // The counter is passed as a parameter because a capture would live in the temporary lambda,
    // which is gone after this statement while the suspended coroutine still uses it.
    for (int i = 0; i < kCount; ++i)
        runner.StartCoroutine([](long long& n) -> Coroutine {
            while (true) {
                ++n;
                co_yield nullptr;
            }
        }(resumes));
    for (auto _ : state) runtime.Step(0.001f);
    state.SetItemsProcessed(state.iterations() * kCount);
    benchmark::DoNotOptimize(resumes);
}
BENCHMARK(BM_CoroutineResume);

}  // namespace
