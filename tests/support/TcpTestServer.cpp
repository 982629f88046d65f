/*
 * Gives tests a raw TCP peer on loopback that they drive step by step, or an echo thread that
 * serves by itself. In the manual mode client_ holds one connection at a time, and Accept must
 * succeed before Send, Receive and the waiting methods, which work on that socket. Timed waits
 * there share one poll helper with a deadline. The echo thread keeps its own client descriptor and
 * uses only the listener and stop_ from the object.
 */
#include "support/TcpTestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <string>

namespace testsupport {

namespace {

using Clock = std::chrono::steady_clock;

int BindLoopback(uint16_t& port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("test server: socket() failed");
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    sa.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0) {
        ::close(fd);
        throw std::runtime_error("test server: bind() failed");
    }
    socklen_t length = sizeof sa;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&sa), &length);
    port = ntohs(sa.sin_port);
    return fd;
}

// Waits for fd to become readable, at most until the deadline.
bool WaitReadable(int fd, Clock::time_point deadline) {
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        // Clamped because poll takes a negative timeout as waiting without end; at 0 it still
        // checks once. After an interrupted poll the loop works out the time left again, so
        // signals don't extend the wait.
        if (left < 0) left = 0;
        pollfd p{fd, POLLIN, 0};
        int rc = ::poll(&p, 1, static_cast<int>(left));
        if (rc > 0) return true;
        if (rc == 0) return false;
        if (errno != EINTR) return false;
    }
}

}  // namespace

TcpTestServer::TcpTestServer() {
    listener_ = BindLoopback(port_);
    if (::listen(listener_, 8) != 0) {
        ::close(listener_);
        throw std::runtime_error("test server: listen() failed");
    }
}

TcpTestServer::~TcpTestServer() {
    // The order matters: the flag and the shutdown bring the echo thread to its end, and the
    // listener is closed only after the join, since the thread still uses that descriptor.
    stop_ = true;
    if (listener_ >= 0) ::shutdown(listener_, SHUT_RDWR);
    if (echo_.joinable()) echo_.join();
    CloseClient();
    if (listener_ >= 0) ::close(listener_);
}

bool TcpTestServer::Accept(std::chrono::milliseconds guard) {
    CloseClient();
    if (!WaitReadable(listener_, Clock::now() + guard)) return false;
    client_ = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client_ >= 0) {
        int one = 1;
        ::setsockopt(client_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    }
    return client_ >= 0;
}

void TcpTestServer::Send(const std::vector<uint8_t>& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        ssize_t n = ::send(client_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("test server: send() failed");
        }
        sent += static_cast<std::size_t>(n);
    }
}

// The guard covers the whole call, not each read. Fewer than n bytes come back on timeout, close
// or error. No read asks for more than is missing (for n = 5000, at most 4096 first), so bytes
// beyond n stay in the socket for the next call.
std::vector<uint8_t> TcpTestServer::Receive(std::size_t n, std::chrono::milliseconds guard) {
    std::vector<uint8_t> got;
    auto deadline = Clock::now() + guard;
    uint8_t chunk[4096];
    while (got.size() < n && WaitReadable(client_, deadline)) {
        std::size_t want = std::min(sizeof chunk, n - got.size());
        ssize_t r = ::recv(client_, chunk, want, 0);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) break;
        got.insert(got.end(), chunk, chunk + r);
    }
    return got;
}

bool TcpTestServer::WaitForPeerClose(std::chrono::milliseconds guard) {
    auto deadline = Clock::now() + guard;
    uint8_t chunk[4096];
    while (WaitReadable(client_, deadline)) {
        ssize_t r = ::recv(client_, chunk, sizeof chunk, 0);
        if (r < 0 && errno == EINTR) continue;
        // Data that arrives before the close is dropped. A result of 0 is an orderly close, and an
        // error such as a reset counts as closed too.
        if (r <= 0) return true;
    }
    return false;
}

// A close by the peer also makes the socket readable, so it counts as something arriving.
bool TcpTestServer::NothingArrives(std::chrono::milliseconds window) {
    return !WaitReadable(client_, Clock::now() + window);
}

void TcpTestServer::CloseClient() {
    if (client_ >= 0) {
        ::shutdown(client_, SHUT_RDWR);
        ::close(client_);
        client_ = -1;
    }
}

void TcpTestServer::StartEcho() {
    echo_ = std::thread([this] {
        while (!stop_) {
            pollfd p{listener_, POLLIN, 0};
            // The 100 ms timeout makes an idle thread look at stop_ regularly.
            if (::poll(&p, 1, 100) <= 0) continue;
            int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            int one = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            uint8_t chunk[8192];
            while (!stop_) {
                pollfd c{fd, POLLIN, 0};
                if (::poll(&c, 1, 100) <= 0) continue;
                ssize_t r = ::recv(fd, chunk, sizeof chunk, 0);
                if (r <= 0) break;
                ssize_t off = 0;
                while (off < r) {
                    ssize_t w = ::send(fd, chunk + off, static_cast<std::size_t>(r - off), MSG_NOSIGNAL);
                    if (w <= 0) break;
                    off += w;
                }
            }
            ::close(fd);
        }
    });
}

RefusingPort::RefusingPort() {
    // Bound but never listening: connects are refused, while the open socket keeps the port
    // reserved.
    fd_ = BindLoopback(port_);
}

RefusingPort::~RefusingPort() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace testsupport
