#include "toolkit/utils/GitLabFileDownloader.h"

#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/net/CurlApi.h"
#include "engine/net/Http.h"

namespace toolkit {

namespace {

std::string PercentEncoded(const std::string& part, const char* what) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(part.size() * 3);
    for (unsigned char c : part) {
        if (c < 0x20 || c == 0x7F) throw std::invalid_argument(std::string("the ") + what + " contains control characters");
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '_' || c == '.' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// Only ever holds a handle that curl made, so curl is loaded.
struct UrlFree {
    void operator()(CURLU* u) const { engine::Curl()->url_cleanup(u); }
};

struct Origin {
    std::string scheme, host, port;
    bool operator==(const Origin&) const = default;
};

std::string Part(CURLU* url, CURLUPart part, unsigned int flags = 0) {
    const engine::CurlApi& curl = *engine::Curl();
    char* text = nullptr;
    if (curl.url_get(url, part, &text, flags) != CURLUE_OK || !text) return {};
    std::string out(text);
    curl.free(text);
    return out;
}

// The parsed address, or null when it is not one (or curl is not installed).
std::unique_ptr<CURLU, UrlFree> Parse(const std::string& url) {
    const engine::CurlApi* curl = engine::Curl();
    if (!curl) return nullptr;
    std::unique_ptr<CURLU, UrlFree> parsed(curl->url());
    if (!parsed || curl->url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return nullptr;
    return parsed;
}

std::optional<Origin> OriginOf(const std::string& url) {
    auto parsed = Parse(url);
    if (!parsed) return std::nullopt;
    return Origin{Part(parsed.get(), CURLUPART_SCHEME), Part(parsed.get(), CURLUPART_HOST),
                  Part(parsed.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT)};
}

bool IsLoopback(const std::string& host) {
    return host == "localhost" || host == "[::1]" || host.starts_with("127.");
}

// Where a redirect response points, resolved against the address that gave it; empty when it has none.
std::string RedirectTarget(const std::string& from, const engine::HttpResponse& response) {
    auto location = response.Header("Location");
    if (!location || location->empty()) return {};
    auto parsed = Parse(from);
    if (!parsed || engine::Curl()->url_set(parsed.get(), CURLUPART_URL, location->c_str(), 0) != CURLUE_OK)
        return {};
    return Part(parsed.get(), CURLUPART_URL);
}

engine::HttpResponse Status500() {
    engine::HttpResponse response;
    response.error = engine::HttpError::HttpStatus;
    response.status = 500;
    return response;
}

}  // namespace

GitLabFileDownloader::GitLabFileDownloader(std::string repoId, std::string filePath, std::string branch,
                                           std::string token, std::string apiUrl)
    : API_URL(std::move(apiUrl)),
      RepoId(std::move(repoId)),
      FilePath(std::move(filePath)),
      Branch(std::move(branch)),
      Token(std::move(token)) {}

std::string GitLabFileDownloader::FileUrl() const {
    return API_URL + PercentEncoded(RepoId, "repository id") + "/repository/files/" + PercentEncoded(FilePath, "file path") +
           "/raw?ref=" + PercentEncoded(Branch, "branch");
}

engine::Task<engine::HttpResponse> GitLabFileDownloader::DownloadFile() {
    std::string url;
    std::string refused;
    try {
        url = FileUrl();
    } catch (const std::invalid_argument& e) {
        refused = e.what();
    }
    engine::HttpResponse response;
    if (refused.empty()) {
        response = co_await GetRequest(url);
    } else {
        engine::Debug::LogError("Error: " + refused);
        response = Status500();
    }
    if (response.status >= 200 && response.status < 300)
        engine::Debug::Log("File downloaded successfully");
    else
        engine::Debug::LogError("Error: " + std::to_string(response.status) + "\n" + response.body);
    co_return response;
}

engine::Task<engine::HttpResponse> GitLabFileDownloader::GetRequest(std::string url) {
    const auto origin = OriginOf(url);
    if (!origin) {
        engine::Debug::LogError("Error: not a web address: " + url);
        co_return Status500();
    }
    if (!Token.empty() && origin->scheme != "https" && !(origin->scheme == "http" && IsLoopback(origin->host))) {
        engine::Debug::LogError("Error: the access token is only sent over https");
        co_return Status500();
    }
    for (int hop = 0;; ++hop) {
        engine::HttpRequest request;
        request.url = url;
        request.timeoutMs = kTimeoutMs;
        request.followRedirects = false;
        if (!Token.empty()) request.headers.emplace_back("PRIVATE-TOKEN", Token);
        engine::HttpResponse response = co_await engine::Http::Current().SendAsync(std::move(request));
        if (response.status == 0) {  // no response: the connection failed, timed out or was refused
            engine::Debug::LogError("Error: " + response.errorText);
            co_return Status500();
        }
        if (response.status < 300 || response.status >= 400) co_return response;
        const std::string next = RedirectTarget(url, response);
        if (next.empty()) co_return response;
        if (OriginOf(next) != origin) {
            engine::Debug::LogError("Error: a redirect to another host was not followed: " + next);
            co_return response;
        }
        if (hop >= kMaxRedirects) {
            engine::Debug::LogError("Error: too many redirects");
            co_return response;
        }
        url = next;
    }
}

}  // namespace toolkit
