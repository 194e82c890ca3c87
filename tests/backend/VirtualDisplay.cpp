/*
 * Gives the window tests a display and one shared window. Set-up starts a private Xvfb only when
 * DISPLAY is unset or empty, and a failure is kept as text in shared state. The first request for
 * the window tries to open it, reporting into that same text, and later requests return the same
 * result. Tear-down destroys the window before stopping the server it may be drawn on. The
 * environment registers itself during static initialisation, so no test has to set it up.
 */
#include "VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

#include "backends/sdl_gl/SdlGlBackend.h"

extern char** environ;

namespace engine::testing {

namespace {
std::string problem;
pid_t xvfb = 0;
std::unique_ptr<backend::SdlGlBackend> window;
bool windowTried = false;

// Starts Xvfb with -displayfd: it writes its display number to the pipe once it accepts clients.
std::string StartXvfb() {
    int fds[2];
    if (pipe(fds) != 0) return "no pipe";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const std::string fd = std::to_string(fds[1]);
    const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                          nullptr};
    const int rc = posix_spawnp(&xvfb, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    // Xvfb now holds the only write end. If it dies, the read below sees end of file at once
    // instead of waiting out the 20 second poll.
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        // Keeps TearDown from signalling a process that was never started.
        xvfb = 0;
        return "Xvfb is not installed (scripts/deps.sh installs it)";
    }
    // Collects digits up to the newline, so "99" followed by a newline becomes DISPLAY ":99".
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    char c = 0;
    while (poll(&p, 1, 20000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) return "Xvfb did not start";
    setenv("DISPLAY", (":" + number).c_str(), 1);
    return {};
}
}  // namespace

void VirtualDisplay::SetUp() {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) problem = StartXvfb();
}

void VirtualDisplay::TearDown() {
    window.reset();
    if (xvfb > 0) {
        kill(xvfb, SIGTERM);
        waitpid(xvfb, nullptr, 0);
        xvfb = 0;
    }
}

const std::string& VirtualDisplay::Problem() { return problem; }

backend::SdlGlBackend* VirtualDisplay::Window() {
    if (!windowTried && problem.empty()) {
        // Set before the attempt, so a failed opening is not repeated for each test.
        windowTried = true;
        backend::SdlGlOptions options;
        options.window.hidden = true;
        options.audio = false;
        window = backend::SdlGlBackend::Create(options, problem);
    }
    return window.get();
}

}  // namespace engine::testing

namespace {
[[maybe_unused]] auto* const registered = ::testing::AddGlobalTestEnvironment(new engine::testing::VirtualDisplay);
}
