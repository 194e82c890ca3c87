// alienhunt — starts the game.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/AllTypes.h"
#include "backends/headless/HeadlessBackend.h"
#include "backends/sdl_gl/SdlGlBackend.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/DataPath.h"
#include "engine/scene/AsyncOperation.h"
#include "game/GameStartup.h"

namespace {

// What the command line asked for. When error is not empty the other fields may be half filled in,
// and main stops before it uses them.
struct Options {
    bool headless = false;  // the game window unless asked
    int width = 540, height = 960;
    std::optional<std::string> screenshot;
    // Run headless, a negative count becomes 600 frames. --frames rejects negative numbers, so a
    // negative count means the option was not given.
    long long frames = -1;  // run until asked to quit
    std::optional<std::string> dataDir;
    bool help = false;
    std::string error;
};

// Reads the options from left to right over the defaults, so a repeated option overwrites the
// earlier one. The first mistake ends the loop and is left in error for main to print.
Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // Takes the following argument and moves i past it, so the loop does not read it as an
        // option. It takes whatever stands there: --screenshot --headless names a file called
        // --headless. With nothing left it sets error and returns an empty view.
        auto value = [&]() -> std::string_view {
            if (i + 1 >= argc) {
                o.error = std::string(a) + " needs a value";
                return {};
            }
            return argv[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--size") {
            auto v = value();
            auto number = [](std::string_view t, int& out) {
                auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
                // from_chars stops at the first character it cannot use, so p must reach the end.
                // 540x960x2 is split at the first x, and 960x2 then fails because reading stops
                // after 960.
                return ec == std::errc() && p == t.data() + t.size() && out > 0;
            };
            const auto x = v.find('x');
            if (x == std::string_view::npos || !number(v.substr(0, x), o.width) || !number(v.substr(x + 1), o.height))
                o.error = "--size takes WIDTHxHEIGHT, such as 540x960";
        } else if (a == "--screenshot") {
            auto v = value();
            if (o.error.empty()) o.screenshot = std::string(v);
        } else if (a == "--frames") {
            auto v = value();
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), o.frames);
            if (ec != std::errc() || p != v.data() + v.size() || o.frames < 0) o.error = "--frames takes a count";
        } else if (a == "--data-dir") {
            auto v = value();
            if (o.error.empty() && v.empty()) o.error = "--data-dir takes a folder";  // not the home folder's
            if (o.error.empty()) o.dataDir = std::string(v);
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else {
            o.error = "unknown option " + std::string(a);
        }
        if (!o.error.empty()) break;
    }
    // Tested after the loop, so the two options clash in either order.
    if (o.error.empty() && o.headless && o.screenshot) o.error = "--screenshot needs the window (leave out --headless)";
    return o;
}

// The window, or no window with --headless. Null (and says why) when the window cannot open.
std::unique_ptr<engine::backend::IBackend> OpenBackend(const Options& options) {
    if (options.headless) return std::make_unique<engine::backend::HeadlessBackend>();
    engine::backend::SdlGlOptions window;
    window.window.width = options.width;
    window.window.height = options.height;
    std::string error;
    auto backend = engine::backend::SdlGlBackend::Create(window, error);
    if (!backend) std::fprintf(stderr, "alienhunt: %s\n", error.c_str());
    return backend;
}

// Headless: a fixed number of 60 Hz frames; the window: real time until closed (or --frames N).
int RunFrames(engine::Runtime& runtime, engine::backend::IBackend& backend, const Options& options) {
    // The window backend brings its own loop; the steps below drive the runtime directly when
    // there is no window.
    if (auto* window = dynamic_cast<engine::backend::SdlGlBackend*>(&backend)) {
        const std::optional<std::filesystem::path> shot =
            options.screenshot ? std::optional<std::filesystem::path>(*options.screenshot) : std::nullopt;
        return window->Run(runtime, options.frames, shot);
    }
    // 600 steps of 1/60 s are ten seconds of game time, run through as fast as they compute, since
    // nothing here waits.
    long long frames = options.frames < 0 ? 600 : options.frames;
    std::fprintf(stderr, "alienhunt: running headless for %lld frames\n", frames);
    constexpr float kFrame = 1.0f / 60.0f;
    // The quit test comes before each step, so a failed first scene ends the run early, and
    // --frames 0 steps nothing.
    for (long long i = 0; i < frames && !runtime.QuitRequested(); ++i) runtime.Step(kFrame);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options = Parse(argc, argv);
    if (options.help || !options.error.empty()) {
        if (!options.error.empty()) std::fprintf(stderr, "alienhunt: %s\n", options.error.c_str());
        std::fprintf(stderr, "usage: alienhunt [--headless] [--size WxH] [--frames N] [--screenshot FILE] [--data-dir DIR]\n");
        // A request for help gives 0 even when another argument was wrong. A mistake alone gives
        // 2, apart from the 1 used for failures at start.
        return options.help ? 0 : 2;
    }

    try {
        engine::DataPath::Set(engine::DataPath::Resolve(options.dataDir));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "alienhunt: cannot use the data folder: %s\n", e.what());
        return 1;
    }
    app::RegisterAllTypes(engine::TypeRegistry::Instance());
    engine::Runtime runtime;
    // Declared after runtime, so it is destroyed first; each return that follows Attach calls
    // Detach before that.
    auto backend = OpenBackend(options);
    if (!backend) return 1;
    backend->Attach(runtime);
    std::shared_ptr<engine::AsyncOperation> first;
    try {
        first = game::StartGame(runtime);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "alienhunt: cannot start: %s\n", e.what());
        backend->Detach(runtime);
        return 1;
    }
    // A first scene that does not load leaves nothing to play: stop at once and say why.
    std::string failure;
    // Runs when the load of the first scene ends, well or badly. The raw pointer is enough because
    // first keeps the operation alive until main returns. The message waits in failure and is
    // printed once the backend is detached.
    first->OnCompleted([&failure, &runtime, load = first.get()] {
        if (!load->Failed()) return;
        failure = load->Error();
        runtime.RequestQuit();
    });

    const int code = RunFrames(runtime, *backend, options);
    // Sent while the backend is still attached, so whatever reacts to the quit runs before Detach.
    runtime.SendApplicationQuit();
    backend->Detach(runtime);
    // This wins over code: a headless run that was asked to quit returns 0, yet the process must
    // report the failed load.
    if (!failure.empty()) {
        std::fprintf(stderr, "alienhunt: cannot start: the first scene did not load: %s\n", failure.c_str());
        return 1;
    }
    return code;
}
