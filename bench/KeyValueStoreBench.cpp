#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/KeyValueStore.h"

namespace {

namespace fs = std::filesystem;

// A store file in a fresh folder of its own, removed afterwards.
class BenchFolder {
public:
    explicit BenchFolder(const char* name)
        : _dir(fs::temp_directory_path() / ("alienhunt-bench-" + std::string(name) + "-" + std::to_string(::getpid()))) {
        fs::remove_all(_dir);
        fs::create_directories(_dir);
    }
    ~BenchFolder() {
        std::error_code ec;
        fs::remove_all(_dir, ec);
    }
    fs::path File() const { return _dir / "prefs.db"; }

private:
    fs::path _dir;
};

// The target is on the median of single frames, so each iteration is timed and the percentiles reported too.
void ReportPercentiles(benchmark::State& state, std::vector<double>& micros) {
    if (micros.empty()) return;
    std::sort(micros.begin(), micros.end());
    auto at = [&](double q) { return micros[static_cast<std::size_t>(q * static_cast<double>(micros.size() - 1))]; };
    state.counters["p50_us"] = at(0.50);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = micros.back();
}

template <class Body>
void TimedFrames(benchmark::State& state, Body body) {
    std::vector<double> micros;
    micros.reserve(1 << 16);
    int i = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        body(i++);
        const auto end = std::chrono::steady_clock::now();
        if (micros.size() < micros.capacity())
            micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    ReportPercentiles(state, micros);
}

// One changed int made durable against a killed process: the per-frame cost of a setting or a score.
void BM_KvSetIntEndFrame(benchmark::State& state) {
    BenchFolder folder("setint");
    engine::KeyValueStore kv(folder.File());
    for (int k = 0; k < 100; ++k) kv.SetInt("key" + std::to_string(k), k);
    kv.Save();
    TimedFrames(state, [&](int i) {
        kv.SetInt("score", i);
        kv.EndFrame();
    });
}
BENCHMARK(BM_KvSetIntEndFrame);

// Ten keys changed in one frame still cost one transaction.
void BM_KvTenSetsEndFrame(benchmark::State& state) {
    BenchFolder folder("tensets");
    engine::KeyValueStore kv(folder.File());
    const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (int n = 0; n < 10; ++n) k.push_back("stat" + std::to_string(n));
        return k;
    }();
    TimedFrames(state, [&](int i) {
        for (const auto& key : keys) kv.SetInt(key, i);
        kv.EndFrame();
    });
}
BENCHMARK(BM_KvTenSetsEndFrame);

// Save also checkpoints with fsync: durable against power loss, so it costs a disk flush.
void BM_KvSetIntSave(benchmark::State& state) {
    BenchFolder folder("save");
    engine::KeyValueStore kv(folder.File());
    TimedFrames(state, [&](int i) {
        kv.SetInt("score", i);
        kv.Save();
    });
}
BENCHMARK(BM_KvSetIntSave)->Iterations(200);

void BM_KvEndFrameIdle(benchmark::State& state) {
    BenchFolder folder("idle");
    engine::KeyValueStore kv(folder.File());
    for (auto _ : state) kv.EndFrame();
}
BENCHMARK(BM_KvEndFrameIdle);

void BM_KvGetInt(benchmark::State& state) {
    BenchFolder folder("getint");
    engine::KeyValueStore kv(folder.File());
    for (int k = 0; k < 1000; ++k) kv.SetInt("key" + std::to_string(k), k);
    kv.EndFrame();
    const std::string key = "key512";
    for (auto _ : state) benchmark::DoNotOptimize(kv.GetInt(key));
}
BENCHMARK(BM_KvGetInt);

}  // namespace
