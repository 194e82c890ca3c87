// The services toolkit: the bus and the managers built on it.
#include <benchmark/benchmark.h>

#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "toolkit/RegisterTypes.h"
#include "toolkit/events_observer/EventsObserver.h"

namespace {

// The benchmark program registers the engine's types only; the toolkit's settings assets need its own.
void RegisterToolkitTypes() {
    static const bool registered = [] {
        toolkit::RegisterTypes(engine::TypeRegistry::Instance());
        return true;
    }();
    (void)registered;
}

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

#include <filesystem>

#include "engine/io/DataPath.h"
#include "engine/io/PlayerPrefs.h"
#include "toolkit/ads/AdManager.h"

namespace {

// The toolkit's whole start-up with the built-in parts, on a fresh runtime (and a fresh data folder) each time.
void BM_ToolkitInitilize(benchmark::State& state) {
    RegisterToolkitTypes();
    const auto folder = std::filesystem::temp_directory_path() / "alienhunt-bench-toolkit";
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::DataPath::Set(folder);
        auto runtime = std::make_unique<engine::Runtime>();
        runtime->GetLogger().SetEcho(false);
        runtime->CreateScene("Bench");
        engine::PlayerPrefs::HasKey("LaunchCount");  // the store is open before the toolkit starts, as in the game
        state.ResumeTiming();
        toolkit::TorvexToolKit::Instance().Initilize();
        state.PauseTiming();
        if (!toolkit::TorvexToolKit::Instance().wasInitialized()) {
            state.SkipWithError("the start-up failed");
            break;
        }
        runtime.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ToolkitInitilize)->Unit(benchmark::kMicrosecond);

// A rewarded video through the built-in ad: the request, both callbacks, the three result events with the
// limiter's and the analytics manager's handlers and their trackers.
void BM_ToolkitShowRewardedAd(benchmark::State& state) {
    RegisterToolkitTypes();
    const auto folder = std::filesystem::temp_directory_path() / "alienhunt-bench-toolkit-ads";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::DataPath::Set(folder);
    engine::Runtime runtime;
    runtime.GetLogger().SetEcho(false);
    runtime.CreateScene("Bench");
    toolkit::TorvexToolKit::Instance().Initilize();
    if (!toolkit::TorvexToolKit::Instance().wasInitialized()) {
        state.SkipWithError("the start-up failed");
        return;
    }
    toolkit::AdManager& ads = *toolkit::TorvexToolKit::Instance().adManager();
    int rewards = 0;
    for (auto _ : state) ads.ShowRewardedAd("VALUE", [&] { ++rewards; }, [&] { ++rewards; });
    benchmark::DoNotOptimize(rewards);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ToolkitShowRewardedAd);

}  // namespace
