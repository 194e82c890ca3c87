// ConnectCheck.h — whether a TCP connection to the server of an http(s) address can be opened at all, found
// without an HTTP library on a thread of its own (name look-ups block). A probe that only needs "offline" when
// nothing answers asks this first, so an offline run never loads curl and its TLS libraries.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class ConnectCheck {
public:
    enum class Result {
        Pending,
        Reachable,    // a connection to the host's port opened (and was closed again)
        Unreachable,  // the name did not resolve, or every address refused or stayed silent until the time-out
        Unknown,      // not checked: a proxy is configured, or the address is not one this check reads
    };

    // Starts the check at once; `timeoutMs` bounds it (<= 0: no bound). Destroying the check abandons it.
    ConnectCheck(std::string_view url, int timeoutMs);
    ~ConnectCheck();
    ConnectCheck(const ConnectCheck&) = delete;
    ConnectCheck& operator=(const ConnectCheck&) = delete;

    Result Get() const;

    struct Server {
        std::string host;  // an IPv6 literal without its brackets
        std::string port;
    };
    // The host and port of an http:// or https:// address, or false when it is not a plain one (no host, a
    // port that is no number, characters a host name does not have).
    static bool ServerOf(std::string_view url, Server& server);

private:
    struct State;
    std::shared_ptr<State> _state;
};

}  // namespace engine
