// HttpClient.h — non-blocking HTTP(S) requests pumped from the frame loop.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
    std::string method = "GET";  // "GET" or "HEAD"
    std::string url{};
    std::vector<std::pair<std::string, std::string>> headers{};  // {} keeps designated initializers warning-free
    int timeoutMs = 10000;  // whole transfer; <= 0 means no limit
    bool followRedirects = true;
    bool verifyTls = true;
};

enum class HttpError {
    None,
    Connection,  // could not reach the server, or the connection broke
    Timeout,
    Protocol,    // refused request, bad URL or scheme, malformed reply, TLS failure, redirect loop
    HttpStatus,  // got a response, but its status is >= 400
};

const char* ToString(HttpError error);

struct HttpResponse {
    HttpError error = HttpError::None;
    long status = 0;  // 0 when no response arrived
    // Headers of the final response (after redirects), names as the server sent them.
    std::vector<std::pair<std::string, std::string>> headers{};
    std::string body{};
    std::string errorText{};

    bool Ok() const { return error == HttpError::None; }
    // First header with this name, compared case-insensitively.
    std::optional<std::string> Header(std::string_view name) const;
};

using RequestId = std::uint64_t;

// True for a well-formed http:// or https:// URL with a host; otherwise false with the reason in *why.
bool IsHttpUrl(std::string_view url, std::string* why = nullptr);

// Owns a curl multi handle, made with the first request. Send queues a transfer; Poll (once per frame, main thread) advances every
// transfer without waiting and runs the completion callbacks. Nothing here blocks on the network.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient();  // drops every pending transfer; their callbacks never run
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Never calls onDone from inside Send: a refused request also completes on the next Poll.
    RequestId Send(HttpRequest request, Callback onDone);
    // The callback of a cancelled request never runs; unknown or finished ids are ignored.
    void Cancel(RequestId id);
    // Callbacks may Send and Cancel; a Poll from inside a callback does nothing, and a callback must not
    // destroy the client.
    void Poll();
    std::size_t PendingCount() const { return _transfers.size(); }

private:
    struct Transfer;

    std::string Start(Transfer& t, const HttpRequest& request);
    void Release(Transfer& t);

    void* _multi = nullptr;  // CURLM*, kept opaque so users need no curl headers
    std::unordered_map<RequestId, std::unique_ptr<Transfer>> _transfers;
    std::vector<RequestId> _refused;  // completed first on the next Poll
    RequestId _nextId = 1;
    bool _polling = false;
};

}  // namespace engine
