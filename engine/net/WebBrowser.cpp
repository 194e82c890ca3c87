/*
 * Hands a URL to an external program once IsHttpUrl has accepted it. OpenUrl prefers the test
 * launcher when one is set and otherwise calls SpawnXdgOpen, which starts the child, records its
 * pid and returns at once. Each spawn first collects earlier children that have exited.
 */
#include "engine/net/WebBrowser.h"

#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"

extern char** environ;

namespace engine {

namespace {

WebBrowser::Launcher& TestLauncher() {
    static WebBrowser::Launcher launcher;
    return launcher;
}

// Children we started but have not reaped yet; collected without waiting on each launch so no zombie
// outlives the next call.
std::vector<pid_t>& Children() {
    static std::vector<pid_t> children;
    return children;
}

void ReapFinishedChildren() {
    std::erase_if(Children(), [](pid_t pid) {
        int status = 0;
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        // With WNOHANG, waitpid returns 0 while the child still runs, so its pid stays listed.
        // ECHILD means there is no such child left to wait for, so the pid is dropped as well.
        return r == pid || (r < 0 && errno == ECHILD);
    });
}

bool SpawnXdgOpen(const std::string& url) {
    ReapFinishedChildren();

    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return false;
    // The browser helper has no business with our sockets and files.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);

    std::string program = "xdg-open";
    // argv takes pointers to non-const char, so the URL is copied into a local that outlives the
    // spawn call.
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int rc = ::posix_spawnp(&pid, "xdg-open", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself, hence strerror(rc) and not errno.
    if (rc != 0) {
        Debug::LogError(std::string("WebBrowser: could not start xdg-open: ") + std::strerror(rc));
        return false;
    }
    Children().push_back(pid);
    return true;
}

}  // namespace

bool WebBrowser::OpenUrl(const std::string& url) {
    if (std::string why; !IsHttpUrl(url, &why)) {
        Debug::LogError("WebBrowser: refused to open '" + url + "': " + why);
        return false;
    }
    if (const auto& launcher = TestLauncher()) return launcher(url);
    return SpawnXdgOpen(url);
}

void WebBrowser::SetLauncherForTesting(Launcher launcher) { TestLauncher() = std::move(launcher); }

}  // namespace engine
