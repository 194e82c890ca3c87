// Every server here listens on 127.0.0.1 and is started by the test; the probe never reaches the internet.
#include "game/handlers/NetworkAccess.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/core/TypeRegistry.h"
#include "engine/net/Http.h"
#include "support/Harness.h"

#include "support/LocalNet.h"

using engine::LogLevel;
using game::NetworkAccess;

namespace {

using engine::testing::RawSocket;

// Sets up one local server per test, with a root page that answers and a path that fails. The
// routes are registered before the server starts, so no request can arrive ahead of its handler.
class NetworkAccessTest : public ::testing::Test {
protected:
    NetworkAccessTest() {
        // httplib also passes HEAD requests to Get handlers, so the method is checked and only the
        // HEAD ones are counted.
        _server.Routes().Get("/", [this](const httplib::Request& req, httplib::Response& res) {
            if (req.method == "HEAD") ++heads;
            res.set_content("welcome", "text/html");
        });
        // The request arrives and is counted, but the 503 status must make the probe report no
        // connection.
        _server.Routes().Get("/down", [this](const httplib::Request& req, httplib::Response& res) {
            if (req.method == "HEAD") ++heads;
            res.status = 503;
        });
        _server.Start();
    }
    std::string ServerUrl(const std::string& path = "/") const {
        return _server.Url(path);
    }

    // A probe as a scene would author it: its address and time-out are settings of the object.
    static NetworkAccess& CreateProbe(engine::testing::Harness& h, const std::string& url, float timeout) {
        // The settings are read into the component after it is added but before the next frame is
        // stepped. Callers must not expect an answer until they step the harness.
        auto& probe = h.Create("NetworkAccess").AddComponent<NetworkAccess>();
        engine::PlainLoadContext context("probe settings");
        auto& registry = engine::TypeRegistry::Instance();
        registry.ReadFields(*registry.Find<NetworkAccess>(), &probe,
                            nlohmann::json{{"_probeUrl", url}, {"_timeout", timeout}}, context);
        return probe;
    }

    // Matches only the beginning of the log line, so answers of True and False both count. Each
    // match adds 1.
    static int Answers(engine::testing::Harness& h) {
        int count = 0;
        for (const auto& e : h.Log().Entries()) count += e.text.starts_with("Internet connection: ");
        return count;
    }

    // curl's time-outs run on the wall clock, so frames are stepped until the answer or 5 real seconds.
    static bool StepUntilAnswered(engine::testing::Harness& h) {
        // Giving up returns false, so a probe that never answers fails the caller's assertion
        // rather than hanging the run.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (Answers(h) == 0) {
            if (std::chrono::steady_clock::now() > limit) return false;
            h.Step();
        }
        return true;
    }

    // Atomic because the server's thread adds to it while the test's thread reads it. Being
    // declared before the server, it also outlives it.
    std::atomic<int> heads{0};

private:
    engine::testing::LocalHttpServer _server;
};

// The cases separate the ways to fail: an error status, a refused connection, a silent server that
// only the 0.3 s time-out can end, and an address that cannot be requested at all. The head count
// shows which of them reached the local server.
TEST_F(NetworkAccessTest, OneHeadRequestDecidesTheConnection) {
    RawSocket refusing(/*listening=*/false);
    RawSocket silent(/*listening=*/true);
    struct Case {
        const char* what;
        std::string url;
        bool connected;
        int heads;
    };
    const Case cases[] = {
        {"a server that answers", ServerUrl(), true, 1},
        {"an error status", ServerUrl("/down"), false, 1},
        {"a refused connection", refusing.Url(), false, 0},
        {"a server that never answers", silent.Url(), false, 0},
        {"an address that is no web address", "not a url", false, 0},
    };
    for (const auto& c : cases) {
        // The server is shared by all cases, so its count is reset for each, while a new harness
        // gives each case an empty log and a new probe.
        heads = 0;
        engine::testing::Harness h;
        NetworkAccess& probe = CreateProbe(h, c.url, 0.3f);
        // False is also the value before any answer. That is why the test waits for the log line:
        // the flag alone cannot tell "no connection" from "not answered yet".
        EXPECT_FALSE(probe.IsConnectedToInternet()) << c.what;

        ASSERT_TRUE(StepUntilAnswered(h)) << c.what;
        EXPECT_EQ(probe.IsConnectedToInternet(), c.connected) << c.what;
        EXPECT_TRUE(h.Log().Contains(LogLevel::Info, c.connected ? "Internet connection: True"
                                                                 : "Internet connection: False"))
            << c.what;
        EXPECT_EQ(heads.load(), c.heads) << c.what;

        // Once per run: the answer stays, and nothing asks again.
        h.Step(30);
        EXPECT_EQ(probe.IsConnectedToInternet(), c.connected) << c.what;
        EXPECT_EQ(Answers(h), 1) << c.what;
    }
}

// The copy has the same address and time-out as the first probe, so a single HEAD request and a
// single log line prove that it sent nothing before it went.
TEST_F(NetworkAccessTest, OneProbeLivesForTheRunAndLaterCopiesDestroyThemselves) {
    engine::testing::Harness h;
    NetworkAccess& first = CreateProbe(h, ServerUrl(), 1.0f);
    EXPECT_EQ(NetworkAccess::Instance(), &first);
    // In this scene the probe stays alive when levels are loaded and unloaded.
    EXPECT_EQ(first.GetGameObject().GetScene(), &h.GetRuntime().DontDestroyOnLoadScene());

    // A Ref reads null once its object is destroyed, where a plain reference would dangle.
    engine::Ref<NetworkAccess> copy(&CreateProbe(h, ServerUrl(), 1.0f));
    ASSERT_TRUE(StepUntilAnswered(h));
    h.Step();
    EXPECT_EQ(copy.Get(), nullptr);
    EXPECT_EQ(NetworkAccess::Instance(), &first);
    EXPECT_TRUE(first.IsConnectedToInternet());
    EXPECT_EQ(heads.load(), 1);
    EXPECT_EQ(Answers(h), 1);
}

TEST_F(NetworkAccessTest, AProbeDestroyedWhileWaitingCancelsItsRequest) {
    RawSocket silent(/*listening=*/true);
    engine::testing::Harness h;
    // The time-out is long, so the request ends in this test through the destruction and not by
    // running out of time.
    NetworkAccess& probe = CreateProbe(h, silent.Url(), 5.0f);
    // The request goes out once a connection to the server has opened, on a thread of its own.
    auto& client = engine::Http::Current().Client();
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (client.PendingCount() == 0 && std::chrono::steady_clock::now() < limit) h.Step();
    // Also catches the loop above ending at its time limit with no request pending.
    ASSERT_EQ(client.PendingCount(), 1u);

    // The destruction takes effect in the next step. After it the request is dropped, the instance
    // is cleared, and no answer is logged for a probe that is gone.
    engine::Destroy(probe.GetGameObject());
    h.Step();
    EXPECT_EQ(client.PendingCount(), 0u);
    EXPECT_EQ(NetworkAccess::Instance(), nullptr);
    EXPECT_EQ(Answers(h), 0);
}

}  // namespace
