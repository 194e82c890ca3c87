// Every server here listens on 127.0.0.1 and is started by the test; nothing reaches the internet.
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <thread>

#include "engine/core/Log.h"
#include "engine/net/Reachability.h"
#include "engine/net/WebBrowser.h"

#include "support/LocalNet.h"

using engine::HttpClient;
using engine::HttpError;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::Logger;
using engine::LogLevel;
using engine::NetworkReachability;
using engine::Reachability;
using engine::WebBrowser;

namespace {

using engine::testing::RawSocket;

// Polls until `done` or until 5 s of real time went by: curl's time-outs run on the wall clock.
bool PollUntil(HttpClient& client, const std::function<bool()>& done) {
    // The steady clock isn't moved by changes to the system time, so the limit holds. The
    // condition is tested before the first Poll, so one that already holds returns without any
    // network work.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        client.Poll();
        std::this_thread::yield();
    }
    return true;
}

// Gives each test its own logger, server and client. The constructor installs the logger and adds
// the routes before the server starts; the destructor undoes this in the opposite order.
class HttpClientTest : public ::testing::Test {
protected:
    HttpClientTest() {
        _log.SetEcho(false);
        Logger::SetCurrent(&_log);

        _server.Routes().Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-Kind", "greeting");
            res.set_content("hello world", "text/plain");
        });
        // The token comes back in both a header and the body, so a response can be matched to the
        // request that caused it.
        _server.Routes().Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
            const std::string token = req.get_header_value("X-Token");
            res.set_header("X-Echo", token);
            res.set_content("token=" + token, "text/plain");
        });
        _server.Routes().Get("/redirect", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        _server.Routes().Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/passwd");
        });
        // curl follows ftp by default: unrestricted, this would end as a Connection error on the closed port.
        _server.Routes().Get("/to-ftp", [this](const httplib::Request&, httplib::Response& res) {
            // Swaps the four letters of "http" for "ftp" and keeps the host and port of the closed
            // socket.
            res.set_redirect(_closedPort.Url().replace(0, 4, "ftp"));
        });
        _server.Routes().Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("nothing here", "text/plain");
        });
        _server.Start();
    }

    ~HttpClientTest() override {
        _client.reset();  // close keep-alive connections before the server goes
        _server.Stop();
        // The current logger is a pointer to a member of this fixture and must be cleared before
        // that member is destroyed.
        Logger::SetCurrent(nullptr);
    }

    std::string Url(const std::string& path) const { return _server.Url(path); }

    // One request, polled to completion.
    HttpResponse Fetch(HttpRequest request) {
        std::optional<HttpResponse> got;
        _client->Send(std::move(request), [&](const HttpResponse& r) { got = r; });
        EXPECT_TRUE(PollUntil(*_client, [&] { return got.has_value(); })) << "request never completed";
        // By the time the callback has run and Poll has returned, the request must no longer be
        // counted.
        EXPECT_EQ(_client->PendingCount(), 0u);
        // A function that returns a value can't use ASSERT, so a request that never completed
        // yields an error response. The test then fails on its own checks and doesn't read an
        // empty optional.
        return got.value_or(HttpResponse{HttpError::Protocol, 0, {}, {}, "test gave up"});
    }

    Logger _log;
    RawSocket _closedPort{/*listening=*/false};
    engine::testing::LocalHttpServer _server;
    // Held by pointer so that a test, or the fixture's destructor, can destroy the client while
    // the server is still running.
    std::unique_ptr<HttpClient> _client = std::make_unique<HttpClient>();
};

TEST_F(HttpClientTest, HeadAnswersStatusAndHeadersWithoutBody) {
    const HttpResponse r = Fetch({.method = "HEAD", .url = Url("/hello")});
    EXPECT_TRUE(r.Ok()) << r.errorText;
    EXPECT_EQ(r.error, HttpError::None);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.Header("x-kind"), "greeting");  // names compare case-insensitively
    EXPECT_EQ(r.Header("Content-Type"), "text/plain");
    EXPECT_NE(r.Header("Content-Length").value_or("0"), "0");  // the size the GET would send (maybe compressed)
    EXPECT_TRUE(r.body.empty());
    EXPECT_FALSE(r.Header("X-Absent").has_value());
}

TEST_F(HttpClientTest, GetSendsCustomHeadersAndReadsTheBody) {
    const HttpResponse r = Fetch({.url = Url("/echo"), .headers = {{"X-Token", "abc 123"}}});
    ASSERT_TRUE(r.Ok()) << r.errorText;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "token=abc 123");
    EXPECT_EQ(r.Header("X-Echo"), "abc 123");
    EXPECT_EQ(r.Header("Content-Type"), "text/plain");
}

TEST_F(HttpClientTest, ConcurrentRequestsEachGetTheirOwnResponse) {
    constexpr int kCount = 12;
    // Sized before the first Send, so each callback can write to its own slot, whatever order the
    // responses arrive in.
    std::vector<std::optional<HttpResponse>> got(kCount);
    for (int i = 0; i < kCount; ++i)
        _client->Send({.url = Url("/echo"), .headers = {{"X-Token", std::to_string(i)}}},
                      [&got, i](const HttpResponse& r) { got[i] = r; });
    // All twelve must still be pending here, which also shows that Send doesn't run callbacks
    // itself.
    EXPECT_EQ(_client->PendingCount(), static_cast<std::size_t>(kCount));
    ASSERT_TRUE(PollUntil(*_client, [&] { return _client->PendingCount() == 0; }));
    for (int i = 0; i < kCount; ++i) {
        ASSERT_TRUE(got[i].has_value()) << i;
        EXPECT_EQ(got[i]->body, "token=" + std::to_string(i));
    }
}

TEST_F(HttpClientTest, RedirectIsFollowedOrReturnedAsIs) {
    const HttpResponse followed = Fetch({.url = Url("/redirect")});
    ASSERT_TRUE(followed.Ok()) << followed.errorText;
    EXPECT_EQ(followed.status, 200);
    EXPECT_EQ(followed.body, "hello world");
    EXPECT_EQ(followed.Header("X-Kind"), "greeting");
    // Only the last hop's headers may be kept. A Location here would mean that those of the 302
    // were merged into the final response.
    EXPECT_FALSE(followed.Header("Location").has_value()) << "headers of the redirect hop leaked through";

    const HttpResponse kept = Fetch({.url = Url("/redirect"), .followRedirects = false});
    // A 302 that was deliberately not followed counts as success, and the Location is handed over
    // as the server wrote it, still relative.
    EXPECT_TRUE(kept.Ok()) << kept.errorText;
    EXPECT_EQ(kept.status, 302);
    EXPECT_EQ(kept.Header("Location"), "/hello");
}

TEST_F(HttpClientTest, RedirectToANonHttpSchemeIsRefused) {
    for (const char* path : {"/to-file", "/to-ftp"}) {
        const HttpResponse r = Fetch({.url = Url(path)});
        // The error kind matters: following the ftp link would also fail, but as a Connection
        // error.
        EXPECT_EQ(r.error, HttpError::Protocol) << path << ": " << r.errorText;
        // The passwd file has a "root:" entry, so finding that text would mean the local file had
        // been read.
        EXPECT_EQ(r.body.find("root:"), std::string::npos);
    }
}

// An error status still carries a full response, so status and body must be there for the caller
// next to the error.
TEST_F(HttpClientTest, ErrorStatusIsHttpStatusAndKeepsTheBody) {
    const HttpResponse r = Fetch({.url = Url("/missing")});
    EXPECT_FALSE(r.Ok());
    EXPECT_EQ(r.error, HttpError::HttpStatus);
    EXPECT_EQ(r.status, 404);
    EXPECT_EQ(r.body, "nothing here");
    EXPECT_NE(r.errorText.find("404"), std::string::npos);
}

TEST_F(HttpClientTest, NothingListeningIsAConnectionError) {
    const HttpResponse r = Fetch({.url = _closedPort.Url()});
    EXPECT_EQ(r.error, HttpError::Connection) << r.errorText;
    // Status 0 means that no response arrived, which tells a transport failure from an HTTP error.
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.errorText.empty());
}

TEST_F(HttpClientTest, ServerThatNeverAnswersTimesOut) {
    const RawSocket silent(/*listening=*/true);
    // 150 ms is far below the 5 s limit of PollUntil, so it is the request's own time-out that
    // must end it.
    const HttpResponse r = Fetch({.url = silent.Url(), .timeoutMs = 150});
    EXPECT_EQ(r.error, HttpError::Timeout) << r.errorText;
    EXPECT_EQ(r.status, 0);
}

TEST_F(HttpClientTest, CancelledRequestNeverCallsBack) {
    const RawSocket silent(/*listening=*/true);
    bool cancelledRan = false;
    const auto cancelled =
        _client->Send({.url = silent.Url("/a"), .timeoutMs = 150}, [&](const HttpResponse&) { cancelledRan = true; });
    _client->Poll();  // the transfer is under way (connected, request sent)
    _client->Cancel(cancelled);
    _client->Cancel(cancelled);  // twice, and an id never issued: both ignored
    _client->Cancel(987654);
    // A cancelled request leaves the count at once, without waiting for another Poll.
    EXPECT_EQ(_client->PendingCount(), 0u);

    // A twin started after it times out: had the first one survived, it would have finished by then.
    const HttpResponse twin = Fetch({.url = silent.Url("/b"), .timeoutMs = 150});
    // The twin has the same time-out and was started later, so its end shows that enough time has
    // passed for the first one to have reported.
    EXPECT_EQ(twin.error, HttpError::Timeout);
    EXPECT_FALSE(cancelledRan);

    bool refusedRan = false;
    const auto refused = _client->Send({.url = "ftp://127.0.0.1/"}, [&](const HttpResponse&) { refusedRan = true; });
    // A refused request also waits for the next Poll to be delivered, so until then it can be
    // cancelled like a running one.
    _client->Cancel(refused);
    _client->Poll();
    EXPECT_FALSE(refusedRan);
}

// A caller can rely on its callback not running before Send has returned, even when the request is
// rejected straight away. That lets it store the returned id first.
TEST_F(HttpClientTest, RefusedRequestsCompleteOnTheNextPollNeverInsideSend) {
    struct Case {
        const char* what;
        HttpRequest request;
    };
    // Each of these is rejected before any connection is made. A CR LF inside a header name or
    // value would end that line early and let the rest be read as a further header.
    const Case cases[] = {
        {"ftp", {.url = "ftp://127.0.0.1/file"}},
        {"file", {.url = "file:///etc/passwd"}},
        {"javascript", {.url = "javascript:alert(1)"}},
        {"no scheme", {.url = "127.0.0.1/hello"}},
        {"empty", {.url = ""}},
        {"no host", {.url = "http://"}},
        {"space", {.url = "http://127.0.0.1/a b"}},
        {"POST", {.method = "POST", .url = Url("/hello")}},
        {"header name with CRLF", {.url = Url("/hello"), .headers = {{"X-A\r\nX-B", "1"}}}},
        {"header value with CRLF", {.url = Url("/hello"), .headers = {{"X-A", "1\r\nX-Injected: 2"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<HttpResponse> got;
        _client->Send(c.request, [&](const HttpResponse& r) { got = r; });
        EXPECT_FALSE(got.has_value()) << "completed inside Send";
        // A rejected request counts as pending until its error has been delivered.
        EXPECT_EQ(_client->PendingCount(), 1u);
        // A single Poll must be enough, since there is no network traffic to wait for.
        _client->Poll();
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(got->error, HttpError::Protocol);
        EXPECT_FALSE(got->errorText.empty());
        EXPECT_EQ(_client->PendingCount(), 0u);
    }

    // Scheme names are case-insensitive.
    const HttpResponse upper = Fetch({.url = "HTTP" + Url("/hello").substr(4)});
    // The address was built by cutting off the first four letters and putting "HTTP" in their
    // place.
    EXPECT_TRUE(upper.Ok()) << upper.errorText;
    EXPECT_EQ(upper.body, "hello world");
}

// The ftp addresses are refused without network access, so all three callbacks are due in the same
// Poll. An exception from one must not stop the loop that runs the others.
TEST_F(HttpClientTest, ThrowingCallbackIsLoggedAndTheOthersStillRun) {
    bool lastRan = false;
    _client->Send({.url = "ftp://x/"}, [](const HttpResponse&) { throw std::runtime_error("callback blew up"); });
    // An int isn't derived from std::exception, so a handler for that type alone would let it
    // through.
    _client->Send({.url = "ftp://y/"}, [](const HttpResponse&) { throw 42; });
    _client->Send({.url = "ftp://z/"}, [&](const HttpResponse&) { lastRan = true; });
    _client->Poll();
    EXPECT_TRUE(lastRan);
    EXPECT_TRUE(_log.Contains(LogLevel::Exception, "callback blew up"));
    // Both throws are logged, including the one that has no message.
    EXPECT_EQ(_log.Count(LogLevel::Exception), 2);

    // The client keeps working afterwards.
    EXPECT_TRUE(Fetch({.url = Url("/hello")}).Ok());
}

TEST_F(HttpClientTest, CallbackMayCancelAndSend) {
    bool secondRan = false;
    std::optional<HttpResponse> chained;
    // Declared before the first Send because the callback captures it by reference. It is assigned
    // only after that Send, which works because callbacks wait for Poll.
    engine::RequestId second = 0;
    _client->Send({.url = "ftp://first/"}, [&](const HttpResponse&) {
        _client->Cancel(second);  // finished in this same Poll, not yet delivered
        _client->Send({.url = Url("/hello")}, [&](const HttpResponse& r) { chained = r; });
    });
    second = _client->Send({.url = "ftp://second/"}, [&](const HttpResponse&) { secondRan = true; });
    _client->Poll();
    // Both requests were ready in the same Poll. The first callback cancelled the second, so the
    // client must check again just before it delivers each one.
    EXPECT_FALSE(secondRan);
    // The request sent from inside the callback needs further Polls, as it goes to the real
    // server.
    ASSERT_TRUE(PollUntil(*_client, [&] { return chained.has_value(); }));
    EXPECT_EQ(chained->body, "hello world");
}

TEST_F(HttpClientTest, DestroyingTheClientDropsPendingRequests) {
    const RawSocket silent(/*listening=*/true);
    // Each callback holds a copy of this pointer, so its use count shows whether the callbacks
    // still exist.
    auto token = std::make_shared<int>(0);
    bool ran = false;
    _client->Send({.url = silent.Url()}, [&ran, token](const HttpResponse&) { ran = true; });
    _client->Poll();  // connected and waiting
    // Not polled afterwards, so the client is destroyed with one request in transfer and one
    // refused but undelivered.
    _client->Send({.url = "ftp://never/"}, [&ran, token](const HttpResponse&) { ran = true; });
    EXPECT_EQ(_client->PendingCount(), 2u);
    _client.reset();
    EXPECT_FALSE(ran);
    // A count of 1 leaves only the test's own copy: both callbacks were destroyed together with
    // the client.
    EXPECT_EQ(token.use_count(), 1) << "callbacks outlived the client";
}

// --- Reachability ---

class ReachabilityTest : public ::testing::Test {
protected:
    // The override is static and would carry over into later tests. Clearing it in the destructor
    // also covers a test that stops early.
    ~ReachabilityTest() override { Reachability::SetOverride(std::nullopt); }
};

TEST_F(ReachabilityTest, OverrideWinsUntilCleared) {
    // The real answer depends on the machine, so it is only compared with itself once the override
    // has been cleared.
    const NetworkReachability real = Reachability::Query();
    for (const auto forced : {NetworkReachability::NotReachable, NetworkReachability::ReachableViaLocalAreaNetwork}) {
        Reachability::SetOverride(forced);
        EXPECT_EQ(Reachability::Query(), forced);
    }
    Reachability::SetOverride(std::nullopt);
    EXPECT_EQ(Reachability::Query(), real);
}

TEST_F(ReachabilityTest, NeedsAnUpInterfaceAndADefaultRouteOnIt) {
    const std::string v4Header = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
    const std::string v4Default = v4Header + "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n";
    const std::string v4LocalOnly = v4Header + "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";
    // Differs from v4Default in the lowest bit of Flags alone, the one that marks a route as up.
    const std::string v4DefaultDown = v4Header + "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n";
    // An all-zero IPv6 address as 32 hex digits. As a destination with prefix length 00 it means
    // the default route.
    const std::string zero(32, '0');
    // The kernel always lists an "unreachable" default on lo.
    const std::string v6LoReject = zero + " 00 " + zero + " 00 " + zero + " ffffffff 00000001 00000000 00200200 lo\n";
    const std::string v6Default =
        zero + " 00 " + zero + " 00 fd000000000000000000000000000001 00000400 00000002 00000000 00000003 wlan0\n";
    const std::string v6Prefix = "fd000000000000000000000000000000 40 " + zero + " 00 " + zero +
                                 " 00000100 00000001 00000000 00000001 wlan0\n";

    struct Case {
        const char* what;
        std::vector<std::string> up;
        std::string v4, v6;
        NetworkReachability expected;
    };
    const auto yes = NetworkReachability::ReachableViaLocalAreaNetwork;
    const auto no = NetworkReachability::NotReachable;
    // Both conditions must hold for the same interface: a default route on eth0 doesn't count
    // while only wlan0 is up. Either IP version is enough on its own. Empty or malformed tables
    // mean not reachable and must not throw.
    const Case cases[] = {
        {"ipv4 default on eth0", {"eth0"}, v4Default, v6LoReject, yes},
        {"no interface up", {}, v4Default, v6Default, no},
        {"default on an interface that is down", {"wlan0"}, v4Default, v6LoReject, no},
        {"only a local subnet route", {"eth0"}, v4LocalOnly, v6LoReject, no},
        {"default route not flagged up", {"eth0"}, v4DefaultDown, "", no},
        {"ipv6-only default", {"wlan0"}, v4Header, v6LoReject + v6Default, yes},
        {"ipv6 prefix route only", {"wlan0"}, v4Header, v6Prefix + v6LoReject, no},
        {"empty tables", {"eth0"}, "", "", no},
        {"garbage", {"eth0"}, "garbage\n00000000\n", "x y z\n", no},
    };
    for (const Case& c : cases) EXPECT_EQ(Reachability::Evaluate(c.up, c.v4, c.v6), c.expected) << c.what;
}

// --- WebBrowser ---

class WebBrowserTest : public ::testing::Test {
protected:
    WebBrowserTest() {
        _log.SetEcho(false);
        Logger::SetCurrent(&_log);
        // Records the address and starts no browser. The lambda captures this fixture, so the
        // destructor has to remove it again.
        WebBrowser::SetLauncherForTesting([this](const std::string& url) {
            _launched.push_back(url);
            // Read when the launcher is called, so a test can change the outcome between two
            // calls.
            return _launchResult;
        });
    }
    ~WebBrowserTest() override {
        // An empty function puts the real launcher back.
        WebBrowser::SetLauncherForTesting({});
        Logger::SetCurrent(nullptr);
    }

    Logger _log;
    std::vector<std::string> _launched;
    bool _launchResult = true;
};

TEST_F(WebBrowserTest, RefusesAnythingButWebAddresses) {
    // Besides foreign schemes, the list has addresses without a host and ones with a blank or line
    // break in them. It also has text starting with "--", which a launched program could take for
    // an option.
    const char* refused[] = {
        "file:///etc/passwd",
        "javascript:alert(document.cookie)",
        "JavaScript:alert(1)",
        "ftp://example.com/",
        "mailto:someone@example.com",
        "data:text/html,<script>alert(1)</script>",
        "",
        "https://",
        "https://exa mple.com/",
        "https://example.com/\n--help",
        " https://example.com/",
        "--help",
        "httpx://example.com/",
    };
    for (const char* url : refused) {
        // Cleared for each address, so the count below means exactly one error for this one.
        _log.Clear();
        EXPECT_FALSE(WebBrowser::OpenUrl(url)) << url;
        EXPECT_EQ(_log.Count(LogLevel::Error), 1) << url;
    }
    EXPECT_TRUE(_launched.empty());
}

TEST_F(WebBrowserTest, PassesWebAddressesToTheLauncherVerbatim) {
    const std::string url = "https://example.com/path?q=1&r=a;b#frag";
    EXPECT_TRUE(WebBrowser::OpenUrl(url));
    EXPECT_TRUE(WebBrowser::OpenUrl("HTTP://EXAMPLE.COM:8080/"));
    _launchResult = false;
    EXPECT_FALSE(WebBrowser::OpenUrl("http://example.com/"));  // a failed launch is reported
    // The address of the failed launch is in the list as well: the launcher was asked, and only
    // its result was negative.
    EXPECT_EQ(_launched, (std::vector<std::string>{url, "HTTP://EXAMPLE.COM:8080/", "http://example.com/"}));
    EXPECT_TRUE(_log.Errors().empty());
}

// The real launch, against a stand-in xdg-open on PATH that records its arguments.
TEST_F(WebBrowserTest, SpawnsXdgOpenWithTheUrlAsOneArgumentAndNoShell) {
    namespace fs = std::filesystem;
    // The process id keeps test runs that share the temp directory apart.
    const fs::path dir = fs::temp_directory_path() / ("alienhunt-browser-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // Removes the directory even when an ASSERT leaves the test early. The error_code overload is
    // used because an exception must not leave a destructor.
    struct RemoveAtEnd {
        fs::path path;
        ~RemoveAtEnd() {
            std::error_code ec;
            fs::remove_all(path, ec);
        }
    } cleanup{dir};
    const fs::path out = dir / "args";
    {
        // The inner scope closes the stream, so the script is completely written and no longer
        // open when it is started.
        std::ofstream script(dir / "xdg-open");
        // Writes the argument count and the first argument to a temporary name and then renames
        // it. The rename happens in one step, so once the file exists under its final name its
        // content is complete.
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out.string() << ".tmp' && mv '" << out.string()
               << ".tmp' '" << out.string() << "'\n";
    }
    fs::permissions(dir / "xdg-open", fs::perms::owner_all);
    const char* oldPath = std::getenv("PATH");
    // Copied because the pointer from getenv may become invalid once setenv changes the variable.
    const std::string savedPath = oldPath ? oldPath : "";
    ::setenv("PATH", (dir.string() + ":/usr/bin:/bin").c_str(), 1);
    // Takes out the recording launcher set by the fixture, so that OpenUrl starts a real process.
    WebBrowser::SetLauncherForTesting({});

    const fs::path pwned = dir / "pwned";  // what a shell would create from the URL below
    // Holds a command substitution, backquotes, a semicolon, an ampersand, quotes and a pipe. It
    // has no blank, which OpenUrl would refuse; ${IFS} would become one only if a shell expanded
    // it.
    const std::string url = "https://example.com/?q=$(touch${IFS}" + pwned.string() + ");`id`&x='\"|y";
    const bool launched = WebBrowser::OpenUrl(url);
    ::setenv("PATH", savedPath.c_str(), 1);
    // Checked after PATH has been put back, so a failure here doesn't leave the changed PATH to
    // later tests.
    ASSERT_TRUE(launched);

    // Not waited for by OpenUrl; wait here on the wall clock for the stand-in to write its record.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!fs::exists(out) && std::chrono::steady_clock::now() < limit) std::this_thread::yield();
    std::ifstream in(out);
    std::string count, arg;
    std::getline(in, count);
    std::getline(in, arg);
    // If the record never appeared, both strings are empty and this check fails. A count of 1
    // shows that the address wasn't split.
    EXPECT_EQ(count, "1");
    EXPECT_EQ(arg, url);
    EXPECT_FALSE(fs::exists(pwned));
    EXPECT_TRUE(_log.Errors().empty());
}

}  // namespace

// ---- the runtime's client ----

#include "engine/net/Http.h"
#include "support/Harness.h"

// Sends a request through the current Http instance and drives it only by stepping the harness,
// with no direct call to Poll.
TEST(HttpModuleTest, SendAsyncCompletesOnTheFrameLoop) {
    engine::testing::LocalHttpServer server;
    server.Routes().Get("/ping", [](const httplib::Request&, httplib::Response& res) { res.set_content("pong", "text/plain"); });
    server.Start();
    // Declared after the server and so destroyed before it, as in the fixture above where the
    // client goes first.
    engine::testing::Harness h;
    engine::HttpRequest request;
    request.url = server.Url("/ping");
    auto task = engine::Http::Current().SendAsync(request);
    // The loop below runs frames for at most 5 seconds, so a request that never finishes fails the
    // test and doesn't hang it.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!task.IsDone() && std::chrono::steady_clock::now() < deadline) h.Step();
    // Has to stop the test, as the lines below read the result of a finished task.
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result().body, "pong");
    EXPECT_EQ(task.Result().status, 200);
}
