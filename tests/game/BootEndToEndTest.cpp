// `alienhunt --headless` from an empty data folder, through the app's own start-up on the shipped assets: the
// game must reach its level behind the shown overlay with a clean log.
//
// The background scene's reachability probe would ask the internet; every proxy variable points at a local
// port that refuses connections, so the probe fails at once on this machine and reads as offline.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/di/ProjectContext.h"
#include "engine/io/PlayerPrefs.h"
#include "fixtures/GameTestSupport.h"
#include "framework/state_machine/StateMachine.h"
#include "game/GameStartup.h"
#include "game/controllers/SceneLoadController.h"
#include "game/ui/LoadingScreen.h"
#include "support/Harness.h"

using Names = std::vector<std::string>;

namespace {

// A port on 127.0.0.1 that is bound but never listens: connecting to it is refused.
class RefusingPort {
public:
    RefusingPort() {
        _fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (_fd < 0 || ::bind(_fd, reinterpret_cast<sockaddr*>(&addr), len) != 0 ||
            ::getsockname(_fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
            throw std::runtime_error("could not bind a local socket");
        _url = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port));
    }
    ~RefusingPort() { ::close(_fd); }
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    const std::string& Url() const { return _url; }

private:
    int _fd = -1;
    std::string _url;
};

// Sets environment variables for its life and puts the old values back.
class ScopedEnvironment {
public:
    void Set(const char* name, const std::string& value) {
        const char* old = std::getenv(name);
        _saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnvironment() {
        for (auto it = _saved.rbegin(); it != _saved.rend(); ++it) {
            if (it->second)
                ::setenv(it->first, it->second->c_str(), 1);
            else
                ::unsetenv(it->first);
        }
    }

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> _saved;
};

// What the player sees at the moment the level becomes active (the main menu hides the overlay later).
struct Arrival {
    std::string scene;
    bool overlayShown = false;
    std::string state;
};

// One run of the game from an empty data folder (the harness's), started the way the app starts it.
class HeadlessRun {
public:
    explicit HeadlessRun(std::optional<int> levelsCompleted = std::nullopt) {
        if (levelsCompleted) engine::PlayerPrefs::SetInt("levelsCompleted", *levelsCompleted);
        game::StartGame(h.GetRuntime());
    }

    // Until a persistent scene became active; false when 10 seconds ran out.
    bool RunToTheLevel() {
        return h.RunUntil([&] { return !arrivals.empty(); });
    }

    engine::testing::Harness h;
    Names loads;
    std::vector<Arrival> arrivals;

private:
    void Arrive(const std::string& scene) {
        Arrival arrival;
        arrival.scene = scene;
        if (const game::LoadingScreen* overlay = Overlay()) {
            arrival.overlayShown = overlay->GetTransform().GetChild(0)->GetGameObject().ActiveInHierarchy() &&
                                   overlay->GetComponent<engine::CanvasGroup>()->Alpha() == 1.0f;
        }
        auto& context = engine::di::ProjectContext::Of(h.GetRuntime());
        if (const auto* state = context.GetContainer().Resolve<framework::StateMachine>().currentState())
            arrival.state = state->Name();
        arrivals.push_back(arrival);
    }
    static game::LoadingScreen* Overlay() {
        engine::Scene* background = engine::SceneManager::Current().GetSceneByName("BackgroundScene");
        if (!background) return nullptr;
        for (const auto& root : background->RootObjects())
            if (auto* overlay = root->GetComponent<game::LoadingScreen>()) return overlay;
        return nullptr;
    }

    gametest::Subscription<engine::Scene&, engine::LoadSceneMode> _loaded{
        engine::SceneManager::Current().OnSceneLoaded, [this](engine::Scene& s, engine::LoadSceneMode mode) {
            loads.push_back((mode == engine::LoadSceneMode::Additive ? "added:" : "alone:") + s.Name());
        }};
    // Added before anything of the game subscribes, so it sees the level before the game reacts to it.
    gametest::Subscription<const std::string&> _entered{game::SceneLoadController::OnSetActiveScene,
                                                        [this](const std::string& s) { Arrive(s); }};
};

class BootEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name :
             {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY"})
            environment.Set(name, proxy.Url());
        environment.Set("no_proxy", "127.0.0.1");
        environment.Set("NO_PROXY", "127.0.0.1");
    }

    RefusingPort proxy;
    ScopedEnvironment environment;
};

TEST_F(BootEndToEndTest, AFirstRunReachesLevelOneOverTheBackgroundWithTheOverlayShown) {
    HeadlessRun run;
    const engine::Logger& log = run.h.Log();
    ASSERT_TRUE(run.RunToTheLevel()) << gametest::ErrorText(log);
    run.h.RunFor(1.0f);  // the probe answers and the game settles; nothing may go wrong meanwhile

    EXPECT_EQ(run.loads, (Names{"alone:Bootstrap", "alone:BackgroundScene", "added:Level_1"}));
    ASSERT_EQ(run.arrivals.size(), 1u);
    EXPECT_EQ(run.arrivals[0].scene, "Level_1");
    EXPECT_TRUE(run.arrivals[0].overlayShown);
    EXPECT_EQ(run.arrivals[0].state, "LoadingState");
    EXPECT_EQ(gametest::OpenScenes(), (Names{"BackgroundScene", "Level_1"}));
    EXPECT_EQ(engine::SceneManager::Current().GetActiveScene()->Name(), "Level_1");

    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Internet connection: False"));
    EXPECT_TRUE(log.Errors().empty()) << gametest::ErrorText(log);
}

TEST_F(BootEndToEndTest, SavedProgressPicksTheLevelRoundTheShippedTenLevels) {
    const std::pair<int, const char*> cases[] = {{10, "Level_1"}, {12, "Level_3"}};
    for (const auto& [levelsCompleted, level] : cases) {
        SCOPED_TRACE(level);
        HeadlessRun run(levelsCompleted);
        ASSERT_TRUE(run.RunToTheLevel()) << gametest::ErrorText(run.h.Log());
        ASSERT_EQ(run.arrivals.size(), 1u);
        EXPECT_EQ(run.arrivals[0].scene, level);
        EXPECT_TRUE(run.arrivals[0].overlayShown);
        EXPECT_EQ(gametest::OpenScenes(), (Names{"BackgroundScene", level}));
        EXPECT_TRUE(run.h.Log().Errors().empty()) << gametest::ErrorText(run.h.Log());
    }
}

}  // namespace
