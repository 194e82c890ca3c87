// The services toolkit: the bus and the managers built on it.
#include <benchmark/benchmark.h>

#include "engine/core/Runtime.h"
#include "toolkit/events_observer/EventsObserver.h"

namespace {

struct Handler {
    int seen = 0;
    void OnEvent(toolkit::EventPayload* payload) { seen += payload->Get<int>("level_number"); }
};

// A raise of "Start" to three subscribers, with the level payload built for each raise.
void BM_ToolkitRaiseEvent3Handlers(benchmark::State& state) {
    engine::Runtime runtime;
    runtime.GetLogger().SetEcho(false);
    toolkit::EventsObserver& bus = toolkit::EventsObserver::Instance();
    Handler a, b, c;
    bus.SubscribeToEvent("Start", &a, &Handler::OnEvent);
    bus.SubscribeToEvent("Start", &b, &Handler::OnEvent);
    bus.SubscribeToEvent("Start", &c, &Handler::OnEvent);
    for (auto _ : state) {
        toolkit::EventPayload payload{{"level_number", 4}, {"level_cycle_number", 1}, {"level_index", 2}};
        bus.RaiseEvent("Start", &payload);
    }
    benchmark::DoNotOptimize(a.seen + b.seen + c.seen);
}
BENCHMARK(BM_ToolkitRaiseEvent3Handlers);

// The raise alone, over a payload made once.
void BM_ToolkitRaiseEvent3HandlersPrebuiltPayload(benchmark::State& state) {
    engine::Runtime runtime;
    runtime.GetLogger().SetEcho(false);
    toolkit::EventsObserver& bus = toolkit::EventsObserver::Instance();
    Handler a, b, c;
    bus.SubscribeToEvent("Start", &a, &Handler::OnEvent);
    bus.SubscribeToEvent("Start", &b, &Handler::OnEvent);
    bus.SubscribeToEvent("Start", &c, &Handler::OnEvent);
    toolkit::EventPayload payload{{"level_number", 4}, {"level_cycle_number", 1}, {"level_index", 2}};
    for (auto _ : state) bus.RaiseEvent("Start", &payload);
    benchmark::DoNotOptimize(a.seen + b.seen + c.seen);
}
BENCHMARK(BM_ToolkitRaiseEvent3HandlersPrebuiltPayload);

}  // namespace
