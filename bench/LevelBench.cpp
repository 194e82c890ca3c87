// The shipped game headless: one frame of the busiest level during play, the cold start to "Level_1" (in
// this process, and a whole process from spawn to exit), and the peak memory of a process that plays a level.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backends/headless/HeadlessBackend.h"
#include "bench/BenchChild.h"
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
    game.StartPlay();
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

// A fresh process of this program in one of the child modes of RunBenchChild; its standard output goes into
// `output`. False when it could not start or did not exit cleanly.
bool RunChildProcess(const char* mode, std::string& output) {
    std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string flag = "--bench-child";
    std::string name = mode;
    char* argv[] = {exe.data(), flag.data(), name.data(), nullptr};
    int out[2];
    if (pipe(out) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return false;
    }
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) output.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// This process's own peak resident memory in kB ("VmHWM"), which, unlike the rusage of a waited-for child,
// does not start from its parent's.
long OwnPeakKb() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return -1;
    long kb = -1;
    char line[256];
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmHWM: %ld kB", &kb) == 1) break;
    std::fclose(status);
    return kb;
}

// The peak resident memory of a fresh process that plays "Level_1" to its result screen.
void BM_PeakMemoryPlayingALevel(benchmark::State& state) {
    long peakKb = 0;
    for (auto _ : state) {
        std::string output;
        if (!RunChildProcess("play-level", output)) return state.SkipWithError("the child failed");
        peakKb = std::atol(output.c_str());
    }
    if (peakKb <= 0) return state.SkipWithError("the child reported no peak");
    state.counters["peak_MB"] = static_cast<double>(peakKb) / 1024.0;
}
BENCHMARK(BM_PeakMemoryPlayingALevel)->Unit(benchmark::kMillisecond)->Iterations(1);

// The whole life of the game's process up to its first screen: spawned, types registered, the game started
// on an empty data folder and stepped as fast as it runs until "Level_1" is loaded with its menu up, then
// shut down and exited.
void BM_ProcessStartToMenu(benchmark::State& state) {
    for (auto _ : state) {
        std::string output;
        if (!RunChildProcess("menu", output)) return state.SkipWithError("the child failed");
    }
}
BENCHMARK(BM_ProcessStartToMenu)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// The child processes of the benchmarks above; the exit code tells whether the run went as it should.
int RunBenchChild(std::string_view mode) {
    if (mode == "menu") {
        Run run;
        GameSession game(run.Runtime());
        return game.WaitForLevel("Level_1") ? 0 : 1;
    }
    if (mode == "play-level") {
        {
            Run run;
            GameSession game(run.Runtime());
            if (!game.WaitForLevel("Level_1") || !game.Win().empty()) return 1;
        }
        std::printf("%ld\n", OwnPeakKb());
        return 0;
    }
    std::fprintf(stderr, "unknown bench child '%.*s'\n", static_cast<int>(mode.size()), mode.data());
    return 2;
}
