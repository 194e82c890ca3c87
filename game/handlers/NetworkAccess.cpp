#include "game/handlers/NetworkAccess.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/ConnectCheck.h"
#include "engine/net/Http.h"

namespace game {

namespace {

// An open request of the runtime's HTTP client, cancelled if it is let go before its answer came.
class PendingRequest {
public:
    explicit PendingRequest(engine::HttpRequest request) : _client(engine::Http::Current().Client()) {
        // The callback never runs after a Cancel, so it may write here.
        _id = _client.Send(std::move(request), [this](const engine::HttpResponse& r) { _answer = r; });
    }
    ~PendingRequest() {
        if (!IsDone()) _client.Cancel(_id);
    }
    PendingRequest(const PendingRequest&) = delete;
    PendingRequest& operator=(const PendingRequest&) = delete;

    bool IsDone() const { return _answer.has_value(); }
    const engine::HttpResponse& Response() const { return *_answer; }

private:
    engine::HttpClient& _client;
    engine::RequestId _id = 0;
    std::optional<engine::HttpResponse> _answer;
};

}  // namespace

void NetworkAccess::Awake() {
    if (_instance && _instance.Get() != this) {
        engine::Destroy(GetGameObject());
        return;
    }
    _instance = this;
    engine::DontDestroyOnLoad(GetGameObject());
}

void NetworkAccess::Start() {
    if (_instance.Get() != this) return;  // a copy waiting for its destruction
    StartCoroutine(CheckInternetConnection([this](bool connected) { OnConnectionChecked(connected); }));
}

engine::Coroutine NetworkAccess::CheckInternetConnection(std::function<void(bool)> callback) {
    const int timeoutMs = static_cast<int>(std::lround(_timeout * 1000.0f));
    const auto start = std::chrono::steady_clock::now();
    // Where the server cannot even be connected to, the request could only fail the same way: offline is known
    // without loading the HTTP client's libraries.
    {
        engine::ConnectCheck reach(_probeUrl, timeoutMs);
        auto reached = engine::ConnectCheck::Result::Pending;
        co_yield engine::WaitUntil{
            [&] { return (reached = reach.Get()) != engine::ConnectCheck::Result::Pending; }};
        if (reached == engine::ConnectCheck::Result::Unreachable) {
            if (callback) callback(false);
            co_return;
        }
    }
    int leftMs = timeoutMs;
    if (timeoutMs > 0) {
        const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        leftMs = std::max(1, timeoutMs - static_cast<int>(spent.count()));
    }
    PendingRequest request({.method = "HEAD", .url = _probeUrl, .timeoutMs = leftMs});
    co_yield engine::WaitUntil{[&request] { return request.IsDone(); }};
    // A time-out counts as a connection error and an error status as a protocol error: both are "offline".
    const bool connected = request.Response().Ok();
    if (callback) callback(connected);
}

void NetworkAccess::OnConnectionChecked(bool connected) {
    _isConnectedToInternet = connected;
    engine::Debug::Log(std::string("Internet connection: ") + (connected ? "True" : "False"));
}

}  // namespace game
