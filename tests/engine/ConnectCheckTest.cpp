// Every address here is on 127.0.0.1 and opened by the test; nothing reaches the internet.
#include "engine/net/ConnectCheck.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "support/LocalNet.h"

using engine::ConnectCheck;
using engine::testing::RawSocket;

namespace {

// Waits (5 s of real time at most) for the check's thread to decide.
ConnectCheck::Result Await(const ConnectCheck& check) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (check.Get() == ConnectCheck::Result::Pending && std::chrono::steady_clock::now() < limit)
        std::this_thread::yield();
    return check.Get();
}

TEST(ConnectCheckTest, ReadsTheServerOfAPlainWebAddress) {
    struct Case {
        const char* url;
        std::optional<ConnectCheck::Server> server;
    };
    const Case cases[] = {
        {"https://www.example.org/", ConnectCheck::Server{"www.example.org", "443"}},
        {"HTTP://example.org", ConnectCheck::Server{"example.org", "80"}},
        {"http://127.0.0.1:8080/down?x=1", ConnectCheck::Server{"127.0.0.1", "8080"}},
        {"http://user:secret@host.test:81#top", ConnectCheck::Server{"host.test", "81"}},
        {"https://[::1]:8443/a", ConnectCheck::Server{"::1", "8443"}},
        {"https://[::1]/a", ConnectCheck::Server{"::1", "443"}},
        {"not a url", std::nullopt},
        {"ftp://example.org/", std::nullopt},
        {"http:///path", std::nullopt},
        {"http://host:/", std::nullopt},
        {"http://host:port/", std::nullopt},
        {"http://host:123456/", std::nullopt},
        {"http://[::1/", std::nullopt},
        {"http://[::1]x/", std::nullopt},
        {"http://bad host/", std::nullopt},
        {"http://h\xc3\xb6st.test/", std::nullopt},  // a name curl would convert first
    };
    for (const auto& c : cases) {
        ConnectCheck::Server server;
        const bool read = ConnectCheck::ServerOf(c.url, server);
        ASSERT_EQ(read, c.server.has_value()) << c.url;
        if (!read) continue;
        EXPECT_EQ(server.host, c.server->host) << c.url;
        EXPECT_EQ(server.port, c.server->port) << c.url;
    }
}

TEST(ConnectCheckTest, TellsAServerThatTakesConnectionsFromOneThatRefusesThem) {
    RawSocket refusing(/*listening=*/false);
    RawSocket listening(/*listening=*/true);
    EXPECT_EQ(Await(ConnectCheck(listening.Url(), 2000)), ConnectCheck::Result::Reachable);
    EXPECT_EQ(Await(ConnectCheck(refusing.Url(), 2000)), ConnectCheck::Result::Unreachable);
    EXPECT_EQ(Await(ConnectCheck("not a url", 2000)), ConnectCheck::Result::Unknown);
}

TEST(ConnectCheckTest, ChecksNothingWhenRequestsGoThroughAProxy) {
    RawSocket refusing(/*listening=*/false);
    const char* before = std::getenv("https_proxy");
    const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
    ::setenv("https_proxy", "http://127.0.0.1:1", 1);
    const std::string url = "https" + refusing.Url().substr(4);
    EXPECT_EQ(ConnectCheck(url, 2000).Get(), ConnectCheck::Result::Unknown);
    if (saved)
        ::setenv("https_proxy", saved->c_str(), 1);
    else
        ::unsetenv("https_proxy");
}

}  // namespace
