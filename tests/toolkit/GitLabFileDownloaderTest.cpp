// The remote file downloader against a server on 127.0.0.1: the request path and headers, errors returned and
// logged, and redirects kept to the same host.
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <stdexcept>
#include <string>

#include "engine/net/Http.h"
#include "fixtures/ToolkitTestSupport.h"
#include "support/LocalNet.h"
#include "toolkit/utils/GitLabFileDownloader.h"

using namespace toolkit;
using engine::LogLevel;

namespace {

// Steps frames until the task is done or 5 s of real time went by: transfers run on the wall clock.
engine::HttpResponse Finish(engine::testing::Harness& h, engine::Task<engine::HttpResponse> task) {
    // The limit uses the steady clock, which neither the stepped frames nor a changed engine clock
    // can move.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!task.IsDone() && std::chrono::steady_clock::now() < deadline) h.Step();
    // Throws so that an unfinished download fails the test with a clear message, and the result of
    // a task that is not done is never read.
    if (!task.IsDone()) throw std::runtime_error("the download did not finish");
    return task.Result();
}

class Downloader : public ::testing::Test {
protected:
    Downloader() {
        // The pattern matches every path, so each request is recorded, wanted or not. The handler
        // runs on the server's threads, hence the lock, and it is set before the server starts.
        server.Routes().Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            // The raw target is recorded, with its query and percent codes, because the tests
            // check the encoding. The branches below use the decoded path.
            targets.push_back(req.target);
            // The marker tells a missing header apart from one that was sent empty.
            tokens.push_back(req.has_header("PRIVATE-TOKEN") ? req.get_header_value("PRIVATE-TOKEN") : "<none>");
            if (req.path.find("missing") != std::string::npos) {
                res.status = 404;
                res.set_content("{\"message\":\"404 File Not Found\"}", "application/json");
            } else if (req.path.find("moved-here") != std::string::npos) {
                res.status = 302;
                // A location without a host stays on the same server. Its path holds none of the
                // special words, so the second request ends in the last branch with status 200.
                res.set_header("Location", "/api/v4/projects/7/repository/files/keys.json/raw?ref=main");
            } else if (req.path.find("moved-away") != std::string::npos) {
                res.status = 302;
                // Leads to this same server under another host name. If the redirect were
                // followed, the request would arrive here and show up as one more target.
                res.set_header("Location", "http://localhost:" + std::to_string(Port()) + "/elsewhere");
            } else {
                res.set_content("file text", "text/plain");
            }
        });
        server.Start();
    }

    // Takes the digits after the last colon, so the URL asked for here is the one without a path.
    int Port() const {
        const std::string url = server.Url();
        return std::stoi(url.substr(url.rfind(':') + 1));
    }
    // Ends in a slash because the downloader appends the project directly to it.
    std::string Api() const { return server.Url("/api/v4/projects/"); }

    engine::HttpResponse Download(GitLabFileDownloader& downloader) { return Finish(h, downloader.DownloadFile()); }

    // The server outlives the runtime, whose HTTP client closes its connections first.
    engine::testing::LocalHttpServer server;
    engine::testing::Harness h;
    // Guards the two lists below. Every request adds one entry to each, so the same index in both
    // means the same request.
    std::mutex mutex;
    std::vector<std::string> targets;
    std::vector<std::string> tokens;
};

TEST_F(Downloader, AsksForTheEncodedFileWithItsTokenAndReportsSuccess) {
    GitLabFileDownloader downloader("group/app", "Configs/sdk keys.json", "release/1.0", "s3cret", Api());
    auto response = Download(downloader);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "file text");
    ASSERT_EQ(targets.size(), 1u);
    // Project, file and branch are each encoded as one piece: their slashes become %2F and the
    // space %20, while the dots stay. A plain slash in the file name would split it into further
    // path segments.
    EXPECT_EQ(targets[0], "/api/v4/projects/group%2Fapp/repository/files/Configs%2Fsdk%20keys.json/raw?ref=release%2F1.0");
    EXPECT_EQ(tokens[0], "s3cret");
    EXPECT_TRUE(engine::testing::HasLine(h.Log(), LogLevel::Info, "File downloaded successfully"));
    EXPECT_FALSE(h.Log().Contains("s3cret")) << "the token is never logged";
}

TEST_F(Downloader, SendsNoTokenHeaderWithoutAToken) {
    GitLabFileDownloader downloader("7", "keys.json", "main", "", Api());
    EXPECT_EQ(Download(downloader).status, 200);
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(tokens[0], "<none>");
}

TEST_F(Downloader, ReturnsAndLogsAnErrorStatus) {
    // The word "missing" in the file name picks the server's 404 branch. The response comes back
    // as it is, without an exception, and the log line joins the status and the body with a line
    // break.
    GitLabFileDownloader downloader("7", "missing.json", "main", "t", Api());
    auto response = Download(downloader);
    EXPECT_EQ(response.status, 404);
    EXPECT_TRUE(engine::testing::HasLine(h.Log(), LogLevel::Error, "Error: 404\n{\"message\":\"404 File Not Found\"}"));
}

TEST_F(Downloader, FollowsARedirectOnTheSameHostButNotToAnother) {
    GitLabFileDownloader here("7", "moved-here.json", "main", "t", Api());
    EXPECT_EQ(Download(here).status, 200);
    // The first request and the one after the redirect. Staying on the same host, the second
    // carries the token again.
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(tokens[1], "t");

    GitLabFileDownloader away("7", "moved-away.json", "main", "t", Api());
    auto response = Download(away);
    EXPECT_EQ(response.status, 302) << "the redirect response comes back";
    // The list goes on from the first half of the test: two targets there and one here. A followed
    // redirect would make it four.
    EXPECT_EQ(targets.size(), 3u) << "and the other host is never asked";
    EXPECT_TRUE(h.Log().Contains(LogLevel::Error, "a redirect to another host was not followed"));
}

TEST(DownloaderFailures, AnUnreachableServerGives500AndBothErrorsAreLogged) {
    engine::testing::Harness h;
    // A socket that does not listen gives an address where connecting fails, so no HTTP response
    // ever arrives.
    engine::testing::RawSocket closed(/*listening=*/false);
    GitLabFileDownloader downloader("7", "keys.json", "main", "", closed.Url("/api/"));
    // This 500 is made on the client's side, as no server answered. Callers can thus check the
    // status in the same way for a failed connection and for a server error.
    EXPECT_EQ(Finish(h, downloader.DownloadFile()).status, 500);
    const auto errors = h.Log().Errors();
    ASSERT_EQ(errors.size(), 2u) << engine::testing::ErrorText(h.Log());
    EXPECT_TRUE(errors[0].text.starts_with("Error: ")) << errors[0].text;
    // The body is empty, so the line ends right after the break. The error logged before it
    // carries the connection's own message.
    EXPECT_EQ(errors[1].text, "Error: 500\n");
}

TEST(DownloaderFailures, RefusesControlCharactersAndATokenOverPlainHttpElsewhere) {
    engine::testing::Harness h;
    GitLabFileDownloader bad("7", "keys\n.json", "main", "");
    // Building the URL directly throws, while DownloadFile turns the same problem into a finished
    // task with status 500 and a log entry.
    EXPECT_THROW(bad.FileUrl(), std::invalid_argument);
    auto refused = bad.DownloadFile();
    // Checked without a single Step: the refusal is decided before any transfer starts, so the
    // result can be read at once.
    ASSERT_TRUE(refused.IsDone()) << "nothing is sent";
    EXPECT_EQ(refused.Result().status, 500);
    EXPECT_TRUE(h.Log().Contains(LogLevel::Error, "contains control characters"));

    // The tests above send a token over plain http to the local server, so that is allowed. Here
    // the host is another one, and the same combination is refused before anything is sent.
    GitLabFileDownloader plain("7", "keys.json", "main", "t0ken", "http://files.example.com/api/");
    auto kept = plain.DownloadFile();
    ASSERT_TRUE(kept.IsDone()) << "the token never leaves over plain http";
    EXPECT_EQ(kept.Result().status, 500);
    EXPECT_FALSE(h.Log().Contains("t0ken"));

    // With the last argument left out, the default API base is used; the three parts are joined in
    // the same way as for the local server.
    EXPECT_EQ(GitLabFileDownloader("1", "a", "b", "").FileUrl(),
              "https://gitlab.example.com/api/v4/projects/1/repository/files/a/raw?ref=b");
}

}  // namespace
