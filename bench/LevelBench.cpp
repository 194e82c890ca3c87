// The shipped game headless: one frame of the busiest level during play, the cold start to "Level_1" (in
// this process, and a whole process from spawn to exit), and the peak memory of a process that plays a level.
// The whole-process benchmarks run the child program alienhunt_bench_child (bench/child/): the game without
// a window, so neither the benchmark library nor the window's libraries are in the measure.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "bench/BusiestLevel.h"
#include "bench/GameRun.h"
#include "tests/game/fixtures/levels/GameSession.h"

extern char** environ;

namespace {

using benchgame::Run;
using leveltest::GameSession;

// One frame of the busiest level in play (see BusiestLevel.h), headless.
void BM_BusiestLevelFrame(benchmark::State& state) {
    Run run;
    benchgame::BusiestLevel level(run.Runtime());
    if (const char* problem = level.Start()) return state.SkipWithError(problem);
    for (auto _ : state) {
        level.MoveFinger();
        run.Runtime().Step(GameSession::kFrame);
    }
    state.counters["humanoids"] = static_cast<double>(leveltest::FindAll<game::Humanoid>().size());
    state.counters["scanner_on"] = level.Game().EquippedScanner() && level.Game().EquippedScanner()->isTurnedOn();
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

// A fresh child process in one of its modes, with TMPDIR set to `tmp` when given; its standard output goes
// into `output`, and `firstOutput`, when given, gets the seconds from the spawn to the first of it. False
// when it could not start or did not exit cleanly.
bool RunChildProcess(const char* mode, std::string& output, const char* tmp = nullptr, double* firstOutput = nullptr) {
    std::string exe =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "alienhunt_bench_child").string();
    std::string name = mode;
    char* argv[] = {exe.data(), name.data(), nullptr};
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (!tmp || std::string_view(*e).rfind("TMPDIR=", 0) != 0) env.emplace_back(*e);
    if (tmp) env.push_back(std::string("TMPDIR=") + tmp);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    pid_t pid = 0;
    const auto start = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return false;
    }
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) {
        if (firstOutput && output.empty())
            *firstOutput = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        output.append(buffer, static_cast<std::size_t>(n));
    }
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The peak resident memory of a fresh process that plays "Level_1" to its result screen, as the process
// itself reads it ("VmHWM"): the rusage of a waited-for child would start from this process's own peak.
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
// shut down and exited. With the data folder on the disk (/0) the first start's durable writes wait for it;
// in memory (/1, on /dev/shm) the measure is the process's own work. The time is the whole life;
// `to_menu_ms` is the mean from the spawn to the menu being up (the child says so then).
void BM_ProcessStartToMenu(benchmark::State& state) {
    const char* tmp = state.range(0) ? "/dev/shm" : nullptr;
    if (tmp && !std::filesystem::is_directory(tmp)) return state.SkipWithError("no /dev/shm");
    double toMenu = 0;
    for (auto _ : state) {
        std::string output;
        double ready = 0;
        if (!RunChildProcess("menu", output, tmp, &ready) || output != "ready\n")
            return state.SkipWithError("the child failed");
        toMenu += ready;
    }
    state.counters["to_menu_ms"] = 1e3 * toMenu / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ProcessStartToMenu)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
