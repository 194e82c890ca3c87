// alienhunt — starts the game.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "backends/headless/HeadlessBackend.h"
#include "engine/core/EngineTypes.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/ProjectContext.h"
#include "engine/io/DataPath.h"
#include "framework/RegisterTypes.h"
#include "game/RegisterTypes.h"
#include "toolkit/RegisterTypes.h"
#include "vendors/RegisterTypes.h"
#include "framework/infrastructure/BootInstaller.h"

namespace {

struct Options {
    bool headless = true;
    long long frames = -1;  // run until asked to quit
    std::optional<std::string> dataDir;
    bool help = false;
    std::string error;
};

Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        auto value = [&]() -> std::string_view {
            if (i + 1 >= argc) {
                o.error = std::string(a) + " needs a value";
                return {};
            }
            return argv[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            auto v = value();
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), o.frames);
            if (ec != std::errc() || p != v.data() + v.size() || o.frames < 0) o.error = "--frames takes a count";
        } else if (a == "--data-dir") {
            auto v = value();
            if (o.error.empty()) o.dataDir = std::string(v);
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else {
            o.error = "unknown option " + std::string(a);
        }
        if (!o.error.empty()) break;
    }
    return o;
}

// Builds the container of the whole run from the framework's service and module lists, on the process-wide
// context. A failure is logged, and the game runs on without what the lists would have bound.
void InstallProjectContext(engine::Runtime& runtime) {
    try {
        framework::BootInstaller::InstallProjectContext(engine::di::ProjectContext::Of(runtime));
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options = Parse(argc, argv);
    if (options.help || !options.error.empty()) {
        if (!options.error.empty()) std::fprintf(stderr, "alienhunt: %s\n", options.error.c_str());
        std::fprintf(stderr, "usage: alienhunt [--headless] [--frames N] [--data-dir DIR]\n");
        return options.help ? 0 : 2;
    }

    try {
        engine::DataPath::Set(engine::DataPath::Resolve(options.dataDir));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "alienhunt: cannot use the data folder: %s\n", e.what());
        return 1;
    }
    auto& registry = engine::TypeRegistry::Instance();
    engine::RegisterTypes(registry);
    toolkit::RegisterTypes(registry);
    vendors::RegisterTypes(registry);
    framework::RegisterTypes(registry);
    game::RegisterTypes(registry);
    engine::Runtime runtime;
    auto backend = std::make_unique<engine::backend::HeadlessBackend>();
    backend->Attach(runtime);
    InstallProjectContext(runtime);

    long long frames = options.frames < 0 ? 600 : options.frames;
    std::fprintf(stderr, "alienhunt: running headless for %lld frames\n", frames);
    constexpr float kFrame = 1.0f / 60.0f;
    for (long long i = 0; i < frames && !runtime.QuitRequested(); ++i) runtime.Step(kFrame);
    runtime.SendApplicationQuit();
    backend->Detach(runtime);
    return 0;
}
