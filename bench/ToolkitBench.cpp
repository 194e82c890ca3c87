// The services toolkit: the bus and the managers built on it.
#include <benchmark/benchmark.h>

#include "engine/core/Runtime.h"
#include "toolkit/events_observer/EventsObserver.h"

namespace {

struct Handler {
    int seen = 0;
    void OnEvent(toolkit::EventPayload* payload) { seen += payload->Get<int>("level_number"); }
};

// A runtime whose bus has three handlers of "Start".
struct BusWithThreeHandlers {
    BusWithThreeHandlers() {
        runtime.GetLogger().SetEcho(false);
        for (Handler* h : {&a, &b, &c}) bus.SubscribeToEvent("Start", h, &Handler::OnEvent);
    }
    engine::Runtime runtime;
    toolkit::EventsObserver& bus = toolkit::EventsObserver::Instance();
    Handler a, b, c;
};

// A raise of "Start" to three subscribers, with the level payload built for each raise.
void BM_ToolkitRaiseEvent3Handlers(benchmark::State& state) {
    BusWithThreeHandlers s;
    for (auto _ : state) {
        toolkit::EventPayload payload{{"level_number", 4}, {"level_cycle_number", 1}, {"level_index", 2}};
        s.bus.RaiseEvent("Start", &payload);
    }
    benchmark::DoNotOptimize(s.a.seen + s.b.seen + s.c.seen);
}
BENCHMARK(BM_ToolkitRaiseEvent3Handlers);

// The raise alone, over a payload made once.
void BM_ToolkitRaiseEvent3HandlersPrebuiltPayload(benchmark::State& state) {
    BusWithThreeHandlers s;
    toolkit::EventPayload payload{{"level_number", 4}, {"level_cycle_number", 1}, {"level_index", 2}};
    for (auto _ : state) s.bus.RaiseEvent("Start", &payload);
    benchmark::DoNotOptimize(s.a.seen + s.b.seen + s.c.seen);
}
BENCHMARK(BM_ToolkitRaiseEvent3HandlersPrebuiltPayload);

}  // namespace

#include "toolkit/analytics/AnalyticsManager.h"
#include "toolkit/analytics/GameStatistic.h"
#include "toolkit/infrastructure/TorvexToolKit.h"
#include "toolkit/interfaces/ITracker.h"
#include "toolkit/remote_configs/RemoteConfigFactory.h"
#include "toolkit/remote_configs/RemoteConfigManager.h"
#include "toolkit/remote_configs/RemoteConfigValues.h"

namespace {

// Initialised at once, version "", no values.
class ReadyProvider final : public toolkit::IRemoteConfig {
public:
    std::string GetConfigVersion() override { return {}; }
    void RaiseEventConfigUpdated() override {}
    engine::Task<> InitAsync() override { return engine::Task<>::Completed(); }
    bool IsInitialized() override { return true; }
};

class CountingTracker final : public toolkit::ITracker {
public:
    void TrackEvent(const toolkit::DesignEvent& e) override { count += e.Values().Count(); }
    std::size_t count = 0;
};

// The facade with game statistics and a remote-configuration manager on initialised providers.
struct ToolkitWithRemote {
    ToolkitWithRemote() {
        runtime.GetLogger().SetEcho(false);
        auto& facade = toolkit::TorvexToolKit::Instance();
        toolkit::TorvexToolKit::TestSeam::Install(facade, std::make_unique<toolkit::GameStatistic>());
        auto provider = std::make_shared<ReadyProvider>();
        toolkit::TorvexToolKit::TestSeam::Install(
            facade, std::make_unique<toolkit::RemoteConfigManager>(provider, provider,
                                                                   std::make_shared<toolkit::RemoteConfigFactory>()));
    }
    engine::Runtime runtime;
};

void BM_ToolkitRemoteConfigValueRead(benchmark::State& state) {
    ToolkitWithRemote toolkitSetUp;
    int sum = 0;
    for (auto _ : state) sum += toolkit::RemoteConfigValues::inters_cd();
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_ToolkitRemoteConfigValueRead);

void BM_ToolkitSendLevelStart(benchmark::State& state) {
    ToolkitWithRemote toolkitSetUp;
    auto tracker = std::make_shared<CountingTracker>();
    auto holder = std::make_shared<toolkit::AnalyticsTrackersHolder>();
    holder->LevelStartTrackers = {tracker};
    auto& facade = toolkit::TorvexToolKit::Instance();
    toolkit::AnalyticsManager manager(*facade.gameStatistic(), holder);
    int level = 0;
    for (auto _ : state) {
        ++level;
        manager.SendLevelStart(level, level / 3, level, "Regular");
    }
    benchmark::DoNotOptimize(tracker->count);
}
BENCHMARK(BM_ToolkitSendLevelStart);

}  // namespace
