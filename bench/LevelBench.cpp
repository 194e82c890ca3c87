// The shipped game headless: one frame of the busiest level during play, the cold start to "Level_1", and
// the peak memory of a run that plays a level.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backends/headless/HeadlessBackend.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/DataPath.h"
#include "engine/tween/TransformTweens.h"
#include "framework/RegisterTypes.h"
#include "game/RegisterTypes.h"
#include "tests/game/fixtures/levels/GameSession.h"
#include "toolkit/RegisterTypes.h"
#include "vendors/RegisterTypes.h"

extern char** environ;

namespace {

using leveltest::GameSession;

void RegisterGameTypes() {
    static const bool registered = [] {
        auto& registry = engine::TypeRegistry::Instance();
        toolkit::RegisterTypes(registry);
        vendors::RegisterTypes(registry);
        framework::RegisterTypes(registry);
        game::RegisterTypes(registry);
        return true;
    }();
    (void)registered;
}

// A runtime on an empty data folder of its own, as a first start of the game sees it.
class Run {
public:
    Run() {
        RegisterGameTypes();
        static int count = 0;
        _data = std::filesystem::temp_directory_path() /
                ("alienhunt-bench-" + std::to_string(getpid()) + "-" + std::to_string(++count));
        std::filesystem::remove_all(_data);
        engine::DataPath::Set(_data);
        _runtime = std::make_unique<engine::Runtime>();
        _runtime->GetLogger().SetEcho(false);
        _backend.Attach(*_runtime);
    }
    ~Run() {
        _backend.Detach(*_runtime);
        _runtime.reset();
        std::error_code ec;
        std::filesystem::remove_all(_data, ec);
    }
    engine::Runtime& Runtime() { return *_runtime; }

private:
    std::filesystem::path _data;
    std::unique_ptr<engine::Runtime> _runtime;
    engine::backend::HeadlessBackend _backend;
};

// "Level_10", twenty humanoids and five aliens, in play: everyone walks back and forth, and a finger held
// on the screen circles so the scanner follows it and its indicator and trigger run every physics step.
void BM_BusiestLevelFrame(benchmark::State& state) {
    Run run;
    GameSession game(run.Runtime(), {.levelsCompleted = 9, .tutorialStage = 3});
    if (!game.WaitForLevel("Level_10")) return state.SkipWithError("Level_10 did not load");
    if (!game.StartPlay()) return state.SkipWithError("the tap to start did not reach the menu");
    if (!game.WaitForControl()) return state.SkipWithError("no control");
    for (game::Humanoid* h : leveltest::FindAll<game::Humanoid>()) {
        h->ChangeAnimation("Base Layer.Running");
        engine::Transform& t = h->GetTransform();
        engine::tween::Position(t, t.Position() + glm::vec3(1.5f, 0, 0), 1.0f)
            .WithLoops(-1, engine::tween::LoopType::Yoyo);
    }
    engine::InputSimulator::Press({540, 900});
    game.RunFor(0.5f);
    double angle = 0;
    for (auto _ : state) {
        angle += 0.05;
        engine::InputSimulator::Move({540 + 200 * std::cos(angle), 900 + 200 * std::sin(angle)});
        run.Runtime().Step(GameSession::kFrame);
    }
    state.counters["humanoids"] = static_cast<double>(leveltest::FindAll<game::Humanoid>().size());
    state.counters["scanner_on"] = game.EquippedScanner() && game.EquippedScanner()->isTurnedOn();
}
BENCHMARK(BM_BusiestLevelFrame)->Unit(benchmark::kMicrosecond);

// From a new runtime on an empty data folder to "Level_1" loaded over the background with its menu up,
// frames stepped as fast as they run.
void BM_ColdStartToLevel1(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            Run run;
            state.ResumeTiming();
            GameSession game(run.Runtime());
            const double start = game.Now();
            if (!game.WaitForLevel("Level_1")) return state.SkipWithError("Level_1 did not load");
            frames = static_cast<int>(std::lround((game.Now() - start) / GameSession::kFrame));
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_ColdStartToLevel1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Plays "Level_1" to its result screen. Run in a process of its own by BM_PeakMemoryPlayingALevel.
void BM_PlayOneLevel(benchmark::State& state) {
    for (auto _ : state) {
        Run run;
        GameSession game(run.Runtime());
        if (!game.WaitForLevel("Level_1")) return state.SkipWithError("Level_1 did not load");
        const std::string failure = game.Win();
        if (!failure.empty()) return state.SkipWithError(failure.c_str());
    }
}
BENCHMARK(BM_PlayOneLevel)->Unit(benchmark::kMillisecond)->Iterations(1);

// The peak resident memory of a fresh process that plays one level.
void BM_PeakMemoryPlayingALevel(benchmark::State& state) {
    long peakKb = 0;
    for (auto _ : state) {
        std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();
        std::string filter = "--benchmark_filter=^BM_PlayOneLevel/";
        char* argv[] = {exe.data(), filter.data(), nullptr};
        pid_t pid = 0;
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&pid, exe.c_str(), &quiet, nullptr, argv, environ) != 0)
            return state.SkipWithError("cannot start the child");
        posix_spawn_file_actions_destroy(&quiet);
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return state.SkipWithError("the child failed");
        peakKb = usage.ru_maxrss;
    }
    state.counters["peak_MB"] = static_cast<double>(peakKb) / 1024.0;
}
BENCHMARK(BM_PeakMemoryPlayingALevel)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
