// A run that cannot begin says so and fails: a container that does not build, a build list without a first
// scene, a first scene that does not load, and the app's own arguments.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/scene/AsyncOperation.h"
#include "game/GameStartup.h"
#include "support/Harness.h"

namespace {

namespace fs = std::filesystem;

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// The smallest assets a start needs: both type lists, a build list and its scene.
void WriteAssets(const fs::path& root, const std::string& modules, const std::string& build,
                 const std::string& scene) {
    Write(root / "resources/TypeSearchers/ServiceSearcher.json",
          R"({ "type": "framework::ServiceSearcher", "itemInfos": [] })");
    Write(root / "resources/TypeSearchers/ModuleSearcher.json",
          R"({ "type": "framework::ModuleSearcher", "itemInfos": [)" + modules + "] }");
    Write(root / "build.json", build);
    Write(root / "scenes/Start.json", scene);
}

const std::string kCurrency = R"({ "ItemName": "CurrencyManager", "ItemFullName": "game::CurrencyManager" })";
const std::string kBuild = R"({ "scenes": ["Start"] })";
const std::string kScene = R"({ "objects": [ { "name": "Start" } ] })";

TEST(StartupFailure, ARunThatCannotBeginFailsAndSaysWhy) {
    struct Case {
        const char* name;
        std::string modules, build, scene;
        const char* error;  // thrown, or the first load's error; empty when the start works
    };
    const std::vector<Case> cases = {
        {"a module listed twice", kCurrency + "," + kCurrency, kBuild, kScene, "the container cannot be built"},
        {"no scene in the build", kCurrency, R"({ "scenes": [] })", kScene, "the build names no first scene"},
        {"a first scene that does not load", kCurrency, kBuild, R"({ "objects": 5 })", "scenes/Start.json"},
        {"everything in place", kCurrency, kBuild, kScene, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::Harness h;
        WriteAssets(h.DataFolder() / "assets", c.modules, c.build, c.scene);
        engine::AssetDatabase::SetRoot(h.DataFolder() / "assets");
        std::string error;
        try {
            auto first = game::StartGame(h.GetRuntime());
            ASSERT_NE(first, nullptr);
            ASSERT_TRUE(h.RunUntil([&] { return first->IsDone(); }, 2.0f));
            error = first->Error();
        } catch (const game::StartupError& e) {
            error = e.what();
        }
        if (*c.error == '\0')
            EXPECT_EQ(error, "");
        else
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

struct Exit {
    int code = -1;
    std::string stderrText;
};

// The game binary itself, with `args`; what it printed to stderr and its exit code.
Exit RunApp(const std::vector<std::string>& args) {
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipe[1], STDERR_FILENO);
        ::close(pipe[0]);
        std::vector<char*> argv{const_cast<char*>(ALIENHUNT_APP)};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(ALIENHUNT_APP, argv.data());
        ::_exit(127);
    }
    ::close(pipe[1]);
    Exit out;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;) out.stderrText.append(buffer, static_cast<std::size_t>(n));
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    out.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

TEST(StartupFailure, AnEmptyDataFolderArgumentIsAnErrorNotTheHomeFolder) {
    const Exit run = RunApp({"--headless", "--frames", "1", "--data-dir", ""});
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.stderrText.find("--data-dir takes a folder"), std::string::npos) << run.stderrText;
}

}  // namespace
