#pragma once
// A small TCP server for tests: listens on 127.0.0.1 with an ephemeral port, accepts one client
// at a time and lets the test send and receive exact bytes. Every wait is bounded by a
// wall-clock guard, so a broken peer fails the test instead of hanging it. In echo mode a
// thread of its own accepts and sends every received byte straight back.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <thread>
#include <vector>

namespace testsupport {

class TcpTestServer {
public:
    static constexpr std::chrono::milliseconds kGuard{5000};

    TcpTestServer();
    ~TcpTestServer();
    TcpTestServer(const TcpTestServer&) = delete;
    TcpTestServer& operator=(const TcpTestServer&) = delete;

    uint16_t port() const { return port_; }

    // Waits for the next client; false when none came within the guard.
    bool Accept(std::chrono::milliseconds guard = kGuard);
    bool HasClient() const { return client_ >= 0; }

    // Writes all bytes to the accepted client.
    void Send(const std::vector<uint8_t>& bytes);
    void Send(std::initializer_list<uint8_t> bytes) { Send(std::vector<uint8_t>(bytes)); }

    // Reads until n bytes came, the client closed or the guard ran out; returns what came.
    std::vector<uint8_t> Receive(std::size_t n, std::chrono::milliseconds guard = kGuard);
    // True when the client closes its side (all bytes before the close are discarded).
    bool WaitForPeerClose(std::chrono::milliseconds guard = kGuard);
    // True when nothing arrives within the window (used to check that nothing was sent).
    bool NothingArrives(std::chrono::milliseconds window);

    // Closes the accepted client's connection (the client sees the end of the stream).
    void CloseClient();

    // Echo mode: accepts clients one after another and echoes their bytes until destruction.
    void StartEcho();

private:
    int listener_ = -1;
    int client_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread echo_;
};

// A port on 127.0.0.1 where nothing listens: the socket is bound (so no one else takes the port)
// but never listens, so every connect to it is refused.
class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    uint16_t port() const { return port_; }

private:
    int fd_ = -1;
    uint16_t port_ = 0;
};

}  // namespace testsupport
