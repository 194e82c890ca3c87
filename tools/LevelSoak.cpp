// alienhunt_soak — plays the shipped game headless, level after level, with the level bot, and watches memory.
//
//   alienhunt_soak [LEVELS=10000] [BASELINE=500] [LIMIT_KB=1024]
//
// From an empty data folder, as a first start: the bot wins each level from its main menu and goes on to the
// next. Every 500 levels it prints the resident memory and the heap in use. It fails (exit 1) when a level
// cannot be won, or when resident memory grew by more than LIMIT_KB from level BASELINE to the last level.
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/AllTypes.h"
#include "backends/headless/HeadlessBackend.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/DataPath.h"
#include "tests/game/fixtures/levels/GameSession.h"

namespace {

long ResidentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

long HeapInUseKb() { return static_cast<long>(::mallinfo2().uordblks / 1024); }

int Argument(int argc, char** argv, int index, int fallback) {
    return argc > index ? std::atoi(argv[index]) : fallback;
}

}  // namespace

int main(int argc, char** argv) {
    const int levels = Argument(argc, argv, 1, 10000);
    const int baseline = Argument(argc, argv, 2, 500);
    const long limitKb = Argument(argc, argv, 3, 1024);

    app::RegisterAllTypes(engine::TypeRegistry::Instance());

    const auto data = std::filesystem::temp_directory_path() / ("alienhunt-soak-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    engine::DataPath::Set(data);
    int status = 0;
    {
        engine::Runtime runtime;  // its log keeps only the latest lines, as the game's does
        runtime.GetLogger().SetEcho(false);
        engine::backend::HeadlessBackend backend;
        backend.Attach(runtime);
        leveltest::GameSession game(runtime);

        const auto start = std::chrono::steady_clock::now();
        long baselineRss = 0, baselineHeap = 0;
        std::printf("%8s %12s %12s %10s\n", "level", "rss_kb", "heap_kb", "seconds");
        for (int level = 1; level <= levels; ++level) {
            if (!game.RunUntil([] { return leveltest::HasScreen("MainScreen"); }, 30.0f)) {
                std::fprintf(stderr, "alienhunt_soak: level %d: no main menu in %s\n", level,
                             leveltest::ActiveSceneName().c_str());
                status = 1;
                break;
            }
            if (const std::string failure = game.Win(); !failure.empty()) {
                std::fprintf(stderr, "alienhunt_soak: level %d (%s): %s\n", level, leveltest::ActiveSceneName().c_str(),
                             failure.c_str());
                status = 1;
                break;
            }
            game.EndLevel();
            if (level == baseline) {
                baselineRss = ResidentKb();
                baselineHeap = HeapInUseKb();
            }
            if (level % 500 == 0 || level == levels) {
                const double seconds =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                std::printf("%8d %12ld %12ld %10.0f\n", level, ResidentKb(), HeapInUseKb(), seconds);
                std::fflush(stdout);
            }
        }
        if (status == 0 && baselineRss > 0) {
            const long grownRss = ResidentKb() - baselineRss;
            const long grownHeap = HeapInUseKb() - baselineHeap;
            std::printf("growth from level %d to %d: rss %+ld KB, heap %+ld KB (limit %ld KB)\n", baseline, levels,
                        grownRss, grownHeap, limitKb);
            if (grownRss > limitKb) status = 1;
        }
        backend.Detach(runtime);
    }
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    return status;
}
