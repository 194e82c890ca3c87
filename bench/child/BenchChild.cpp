// alienhunt_bench_child — the game without a window, for the benchmarks that measure a whole process:
//   menu        starts the game and runs it until "Level_1" is loaded with its menu up, prints "ready",
//               then shuts the game down and exits;
//   play-level  plays "Level_1" to its result screen, then prints its own peak resident memory in kB.
// The exit code says whether the run went as it should.
#include <cstdio>
#include <string_view>

#include "bench/GameRun.h"
#include "engine/core/EngineTypes.h"
#include "tests/game/fixtures/levels/GameSession.h"

namespace {

// This process's peak resident memory in kB ("VmHWM").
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

}  // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc == 2 ? argv[1] : "";
    engine::RegisterTypes(engine::TypeRegistry::Instance());
    if (mode == "menu") {
        benchgame::Run run;
        leveltest::GameSession game(run.Runtime());
        if (!game.WaitForLevel("Level_1")) return 1;
        std::fputs("ready\n", stdout);
        std::fflush(stdout);
        return 0;
    }
    if (mode == "play-level") {
        {
            benchgame::Run run;
            leveltest::GameSession game(run.Runtime());
            if (!game.WaitForLevel("Level_1") || !game.Win().empty()) return 1;
        }
        std::printf("%ld\n", OwnPeakKb());
        return 0;
    }
    std::fprintf(stderr, "usage: alienhunt_bench_child menu|play-level\n");
    return 2;
}
