/*
 * Finds out whether a server accepts TCP connections, using a detached thread whose outcome the
 * owner can read without blocking. The constructor settles the cases it cannot judge as Unknown;
 * otherwise the thread resolves the name, tries the addresses in turn and stores one final result.
 * Owner and thread share the State through a shared_ptr, so either may outlive the other. The
 * deadline is set before the thread starts and not changed afterwards, which leaves the atomic
 * result as the one field written while both are running.
 */
#include "engine/net/ConnectCheck.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include "engine/net/CurlApi.h"

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), s.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

// An empty string fails, so a missing host (":80") or a missing port ("host:") is refused by this
// test as well.
bool AllOf(std::string_view s, bool (*allowed)(unsigned char)) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [allowed](char c) { return allowed(static_cast<unsigned char>(c)); });
}

// curl would go through a proxy, so the host itself need not be reachable from here.
bool ProxyConfigured() {
    for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        if (const char* value = std::getenv(name); value && *value) return true;
    return false;
}

// One connection attempt to one address, waiting until `deadline` at most.
bool Connects(const addrinfo& address, std::optional<Clock::time_point> deadline) {
    // Non-blocking, so that connect returns at once with EINPROGRESS and the waiting is left to
    // poll, which can be given a limit.
    const int fd = ::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol);
    if (fd < 0) return false;
    bool open = ::connect(fd, address.ai_addr, address.ai_addrlen) == 0;
    if (!open && errno == EINPROGRESS) {
        pollfd waiting{fd, POLLOUT, 0};
        // To poll, a negative time means no limit. That is right without a deadline, but a
        // deadline already passed must become 0, hence the max below.
        int waitMs = -1;
        if (deadline) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - Clock::now()).count();
            waitMs = static_cast<int>(std::max<long long>(0, left));
        }
        int error = 0;
        socklen_t length = sizeof error;
        // A refused connection wakes poll just as an opened one does, so SO_ERROR has to tell them
        // apart. When the time runs out poll returns 0 and the address counts as closed.
        open = ::poll(&waiting, 1, waitMs) == 1 && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 &&
               error == 0;
    }
    ::close(fd);
    return open;
}

}  // namespace

struct ConnectCheck::State {
    std::atomic<Result> result{Result::Pending};
    std::optional<Clock::time_point> deadline;
};

bool ConnectCheck::ServerOf(std::string_view url, Server& server) {
    std::string_view defaultPort;
    if (StartsWithNoCase(url, "http://")) {
        url.remove_prefix(7);
        defaultPort = "80";
    } else if (StartsWithNoCase(url, "https://")) {
        url.remove_prefix(8);
        defaultPort = "443";
    } else {
        return false;
    }
    // Without a path, query or fragment find_first_of gives npos and substr keeps the whole rest.
    // From "me@host:8080/a" this leaves "me@host:8080", and the next line drops everything up to
    // the last '@'.
    std::string_view authority = url.substr(0, url.find_first_of("/?#"));
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    std::string_view host, port;
    // An IPv6 literal has colons of its own, so the port is looked for only after the closing
    // bracket: "[::1]:8080" gives host "::1" and port "8080".
    if (authority.starts_with('[')) {
        const auto close = authority.find(']');
        if (close == std::string_view::npos) return false;
        host = authority.substr(1, close - 1);
        const std::string_view rest = authority.substr(close + 1);
        if (!rest.empty() && (!rest.starts_with(':') || rest.size() == 1)) return false;
        port = rest.empty() ? defaultPort : rest.substr(1);
        if (!AllOf(host, [](unsigned char c) { return std::isxdigit(c) || c == ':' || c == '.'; })) return false;
    } else {
        const auto colon = authority.find(':');
        host = authority.substr(0, colon);
        port = colon == std::string_view::npos ? defaultPort : authority.substr(colon + 1);
        if (!AllOf(host, [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c == '_'; }))
            return false;
    }
    if (!AllOf(port, [](unsigned char c) { return std::isdigit(c) != 0; }) || port.size() > 5) return false;
    // Written only once everything has passed, so a false return leaves the caller's Server
    // untouched.
    server = {std::string(host), std::string(port)};
    return true;
}

ConnectCheck::ConnectCheck(std::string_view url, int timeoutMs) : _state(std::make_shared<State>()) {
    Server server;
    if (ProxyConfigured() || !ServerOf(url, server)) {
        _state->result = Result::Unknown;
        return;
    }
    if (timeoutMs > 0) _state->deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    // Detached: a name look-up cannot be interrupted, and an abandoned check must not hold up its owner.
    std::thread([state = _state, server = std::move(server), deadline = _state->deadline] {
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* addresses = nullptr;
        const int looked = ::getaddrinfo(server.host.c_str(), server.port.c_str(), &hints, &addresses);
        Result result = Result::Unreachable;
        if (looked == 0) {
            for (const addrinfo* a = addresses; a && result != Result::Reachable; a = a->ai_next) {
                // One deadline covers all addresses together: with 3000 ms, a first address that
                // stays silent uses up the whole time and the rest are not tried.
                if (deadline && Clock::now() >= *deadline) break;
                if (Connects(*a, deadline)) result = Result::Reachable;
            }
            ::freeaddrinfo(addresses);
        } else if (looked != EAI_NONAME && looked != EAI_AGAIN && looked != EAI_FAIL && looked != EAI_NODATA) {
            result = Result::Unknown;  // the look-up itself failed here, not the name
        }
        // The request that follows needs curl: load it here rather than on the frame that sends it.
        if (result != Result::Unreachable) Curl();
        // Stored last, so whoever sees a result other than Unreachable from this thread knows that
        // the attempt to load curl is already over.
        state->result = result;
    }).detach();
}

ConnectCheck::~ConnectCheck() = default;

ConnectCheck::Result ConnectCheck::Get() const {
    // The time-out answer is worked out on each call and not stored, so a later call can still
    // return what the thread found after the deadline.
    const Result result = _state->result.load();
    // A look-up still running at the time-out has failed as a request's would (its resolver waits the same way).
    if (result == Result::Pending && _state->deadline && Clock::now() >= *_state->deadline) return Result::Unreachable;
    return result;
}

}  // namespace engine
