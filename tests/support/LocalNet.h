// LocalNet.h — servers and sockets on 127.0.0.1 that a test starts itself; nothing reaches the internet.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

// Debian's libcpp-httplib is built with these; the header's class layouts must match the library's.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#ifndef CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#endif
#ifndef CPPHTTPLIB_BROTLI_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#endif
#include <httplib.h>

namespace engine::testing {

// Keeps a proxy from the environment away from local requests.
inline void BypassProxyForLoopback() { ::setenv("no_proxy", "127.0.0.1", 1); }

// A TCP socket on 127.0.0.1 that never accepts (listening: connects, then silence) or never listens
// (connects are refused). Holding it keeps the port from being reused by anyone else.
class RawSocket {
public:
    explicit RawSocket(bool listening) {
        _fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (_fd < 0 || ::bind(_fd, reinterpret_cast<sockaddr*>(&addr), len) != 0 ||
            (listening && ::listen(_fd, 16) != 0) || ::getsockname(_fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
            throw std::runtime_error("could not set up a local socket");
        _port = ntohs(addr.sin_port);
    }
    ~RawSocket() { ::close(_fd); }
    RawSocket(const RawSocket&) = delete;
    RawSocket& operator=(const RawSocket&) = delete;

    std::string Url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

private:
    int _fd = -1;
    int _port = 0;
};

// An HTTP server on a free port of 127.0.0.1: add routes to Routes(), then Start(); stopped on destruction.
class LocalHttpServer {
public:
    LocalHttpServer() { BypassProxyForLoopback(); }
    ~LocalHttpServer() { Stop(); }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    httplib::Server& Routes() { return _server; }

    void Start() {
        _port = _server.bind_to_any_port("127.0.0.1");
        if (_port <= 0) throw std::runtime_error("test server could not bind");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // stop() is a no-op until the accept loop runs, so wait for it (no sleep: it is already bound).
        while (!_server.is_running()) std::this_thread::yield();
    }

    void Stop() {
        if (!_thread.joinable()) return;
        _server.stop();
        _thread.join();
    }

    std::string Url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

private:
    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
};

}  // namespace engine::testing
