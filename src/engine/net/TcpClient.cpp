/*
 * Runs one TCP connection through a State shared by the calling threads and a single worker
 * thread. The Begin methods check and store an operation under the mutex, then signal an eventfd
 * to bring the worker out of poll(). The worker makes its socket calls under the lock, collects
 * the completions and runs them after releasing it. BeginConnect starts the worker, and reads and
 * writes are accepted only once the connect has succeeded. Close marks the state as closing, wakes
 * the worker and waits for it to end.
 */
#include "engine/net/TcpClient.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <deque>
#include <mutex>

#include "engine/core/Guard.h"
#include "engine/net/SocketException.h"

namespace engine {

namespace {

std::error_code LastError() {
    return std::error_code(errno, std::system_category());
}

int FamilyOf(AddressFamily family) {
    return family == AddressFamily::InterNetworkV6 ? AF_INET6 : AF_INET;
}

timeval ToTimeval(int milliseconds) {
    timeval tv{};
    tv.tv_sec = milliseconds / 1000;
    // The remainder becomes microseconds: 1500 ms gives tv_sec 1 and tv_usec 500000.
    tv.tv_usec = (milliseconds % 1000) * 1000;
    return tv;
}

}  // namespace

// Held through shared_ptr by the client and by the worker, so a detached worker can still use it
// after the client is gone. The mutex guards the changing fields; family and wake are set in the
// constructor and then stay the same.
struct TcpClient::State {
    struct Write {
        std::vector<uint8_t> bytes;
        // Bytes the socket has already taken; the write is finished when this equals bytes.size().
        std::size_t offset = 0;
        WriteCallback done;
    };

    mutable std::mutex mutex;
    AddressFamily family = AddressFamily::InterNetwork;
    // -1 while no socket is open, as after a failed connect attempt.
    int fd = -1;
    int wake = -1;
    int sendTimeout = 0;
    int receiveTimeout = 0;
    bool noDelay = false;

    bool closing = false;
    bool connected = false;
    bool connectPending = false;  // BeginConnect called, no attempt in flight yet
    bool connecting = false;      // a non-blocking connect() is in flight on fd
    std::vector<IPAddress> addresses;
    // Index of the next candidate; it moves past skipped and failed addresses alike, so each is
    // tried at most once per BeginConnect.
    std::size_t nextAddress = 0;
    uint16_t port = 0;
    std::error_code lastConnectError;
    ConnectCallback connectDone;

    bool reading = false;
    uint8_t* readBuffer = nullptr;
    std::size_t readSize = 0;
    ReadCallback readDone;

    std::deque<Write> writes;
    std::size_t sendQueueLimit = 0;
    std::size_t queuedBytes = 0;  // unsent bytes of writes

    // The descriptors are closed only when the last holder lets go, so their numbers cannot be
    // reused while the worker still polls them.
    ~State() {
        if (fd >= 0) ::close(fd);
        if (wake >= 0) ::close(wake);
    }

    // Applies the stored options to fd.
    void ApplyOptions() const {
        timeval snd = ToTimeval(sendTimeout);
        timeval rcv = ToTimeval(receiveTimeout);
        setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &snd, sizeof snd);
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &rcv, sizeof rcv);
        int flag = noDelay ? 1 : 0;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &flag, sizeof flag);
    }

    std::error_code OpenSocket() {
        // Non-blocking, so that connect() returns at once and the worker can wait for the outcome
        // in poll(). Each new socket needs the stored options again.
        fd = ::socket(FamilyOf(family), SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0) return LastError();
        ApplyOptions();
        return {};
    }

    // Starts connect() on the next address of the family. Returns true when the attempt ends the
    // connect (success or no address left), with the result in result.
    bool TryNextAddress(std::error_code& result) {
        while (nextAddress < addresses.size()) {
            const IPAddress& address = addresses[nextAddress++];
            if (address.addressFamily() != family) continue;
            // The first attempt uses the socket opened by the constructor; after a failure fd is
            // -1 and a new one is needed.
            if (fd < 0) {
                if (auto ec = OpenSocket()) {
                    lastConnectError = ec;
                    continue;
                }
            }
            socklen_t length = 0;
            sockaddr_storage sa = address.ToSockAddr(port, length);
            if (::connect(fd, reinterpret_cast<const sockaddr*>(&sa), length) == 0) {
                connected = true;
                result = {};
                return true;
            }
            // The attempt goes on in the background; Run() picks up its outcome when poll()
            // reports the socket.
            if (errno == EINPROGRESS) {
                connecting = true;
                return false;
            }
            // Saved before close(), which may overwrite errno. A socket whose connect failed is
            // replaced, not reused.
            lastConnectError = LastError();
            ::close(fd);
            fd = -1;
        }
        // No recorded error means that no address was of this family, or that the list was empty.
        result = lastConnectError ? lastConnectError
                                  : std::make_error_code(std::errc::address_family_not_supported);
        return true;
    }
};

TcpClient::TcpClient(AddressFamily family) : state_(std::make_shared<State>()) {
    state_->family = family;
    state_->wake = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (state_->wake < 0) throw SocketException(LastError());
    if (auto ec = state_->OpenSocket()) throw SocketException(ec);
}

TcpClient::~TcpClient() {
    // Close() does not join when it runs on the worker itself, which leaves worker_ joinable.
    // Destroying a joinable std::thread would end the process, hence the detach.
    Close();
    if (worker_.joinable()) worker_.detach();  // only when destroyed from its own completion
}

AddressFamily TcpClient::addressFamily() const {
    return state_->family;
}

int TcpClient::sendTimeout() const {
    std::lock_guard lock(state_->mutex);
    return state_->sendTimeout;
}

void TcpClient::SetSendTimeout(int milliseconds) {
    std::lock_guard lock(state_->mutex);
    state_->sendTimeout = milliseconds < 0 ? 0 : milliseconds;
    // Without an open socket the value is only stored, and OpenSocket() applies it later.
    if (state_->fd >= 0) state_->ApplyOptions();
}

int TcpClient::receiveTimeout() const {
    std::lock_guard lock(state_->mutex);
    return state_->receiveTimeout;
}

void TcpClient::SetReceiveTimeout(int milliseconds) {
    std::lock_guard lock(state_->mutex);
    state_->receiveTimeout = milliseconds < 0 ? 0 : milliseconds;
    if (state_->fd >= 0) state_->ApplyOptions();
}

bool TcpClient::noDelay() const {
    std::lock_guard lock(state_->mutex);
    return state_->noDelay;
}

void TcpClient::SetNoDelay(bool on) {
    std::lock_guard lock(state_->mutex);
    state_->noDelay = on;
    if (state_->fd >= 0) state_->ApplyOptions();
}

std::size_t TcpClient::sendQueueLimit() const {
    std::lock_guard lock(state_->mutex);
    return state_->sendQueueLimit;
}

void TcpClient::SetSendQueueLimit(std::size_t bytes) {
    std::lock_guard lock(state_->mutex);
    state_->sendQueueLimit = bytes;
}

std::size_t TcpClient::queuedSendBytes() const {
    std::lock_guard lock(state_->mutex);
    return state_->queuedBytes;
}

bool TcpClient::Connected() const {
    std::lock_guard lock(state_->mutex);
    return state_->connected && !state_->closing;
}

void TcpClient::BeginConnect(std::vector<IPAddress> addresses, uint16_t port, ConnectCallback done) {
    {
        std::lock_guard lock(state_->mutex);
        if (state_->closing)
            throw SocketException(std::make_error_code(std::errc::bad_file_descriptor),
                                  "the connection is closed");
        if (state_->connected || state_->connectPending || state_->connecting)
            throw SocketException(std::make_error_code(std::errc::already_connected),
                                  "the client is already connected or connecting");
        state_->addresses = std::move(addresses);
        state_->nextAddress = 0;
        state_->port = port;
        state_->connectDone = std::move(done);
        state_->connectPending = true;
    }
    // A connect retried after a failure finds the worker still running and reuses it.
    if (!worker_.joinable()) worker_ = std::thread(&TcpClient::Run, state_);
    Wake();
}

void TcpClient::BeginRead(uint8_t* buffer, std::size_t size, ReadCallback done) {
    {
        std::lock_guard lock(state_->mutex);
        if (!state_->connected || state_->closing)
            throw SocketException(std::make_error_code(std::errc::not_connected),
                                  "the client is not connected");
        if (state_->reading)
            throw SocketException(std::make_error_code(std::errc::operation_in_progress),
                                  "a read is already outstanding");
        if (size == 0) throw SocketException(std::make_error_code(std::errc::invalid_argument), "empty read");
        state_->reading = true;
        state_->readBuffer = buffer;
        state_->readSize = size;
        state_->readDone = std::move(done);
    }
    Wake();
}

void TcpClient::BeginWrite(std::vector<uint8_t> bytes, WriteCallback done) {
    {
        std::lock_guard lock(state_->mutex);
        if (!state_->connected || state_->closing)
            throw SocketException(std::make_error_code(std::errc::not_connected),
                                  "the client is not connected");
        const std::size_t limit = state_->sendQueueLimit;
        // An empty queue accepts a write of any size, since one larger than the limit could
        // otherwise never be sent. With a limit of 100 and 80 bytes waiting, 30 more make 110 and
        // are refused, while 20 more still fit.
        if (limit > 0 && !state_->writes.empty() && state_->queuedBytes + bytes.size() > limit)
            throw SocketException(std::make_error_code(std::errc::no_buffer_space),
                                  "the send queue is full (" + std::to_string(state_->queuedBytes) +
                                      " bytes wait for the peer)");
        State::Write write{std::move(bytes), 0, std::move(done)};
        if (state_->writes.empty()) {
            // Nothing queued: the bytes go out at once as far as the socket takes them; the
            // worker sends the rest and runs the completion.
            ssize_t n =
                ::send(state_->fd, write.bytes.data(), write.bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            // An error here leaves offset at 0; the worker then repeats the send and reports the
            // failure through the completion.
            if (n > 0) write.offset = static_cast<std::size_t>(n);
        }
        // Counts only the unsent part: if the socket takes 600 of 1000 bytes, 400 are added.
        state_->queuedBytes += write.bytes.size() - write.offset;
        // Even a write that went out whole is queued, so that its completion runs on the worker
        // and in order.
        state_->writes.push_back(std::move(write));
    }
    Wake();
}

void TcpClient::Close() {
    {
        std::lock_guard lock(state_->mutex);
        if (!state_->closing) {
            state_->closing = true;
            // Only shuts the socket down; the descriptor stays open until State is destroyed,
            // because the worker may still be using it.
            if (state_->fd >= 0 && state_->connected) ::shutdown(state_->fd, SHUT_RDWR);
            state_->connected = false;
        }
    }
    Wake();
    // A thread cannot join itself, so a Close() from a completion returns at once and the worker
    // ends later. After a join worker_ is no longer joinable, which makes a second call harmless.
    if (worker_.joinable() && worker_.get_id() != std::this_thread::get_id()) worker_.join();
}

// The eventfd adds up its writes, so several wakes before the worker's next read merge into one.
void TcpClient::Wake() {
    uint64_t one = 1;
    ssize_t rc = ::write(state_->wake, &one, sizeof one);
    (void)rc;  // a full counter already wakes the worker
}

// A completion that throws is logged and ends only itself: an exception must
// not leave the worker thread (that would end the process).
void TcpClient::RunCompletion(const std::function<void()>& completion) {
    RunGuarded(completion, "TcpClient completion");
}

// Each pass starts a pending connect and picks the events to wait for, polls without the lock,
// handles what the socket reports, and then runs the collected completions. It is static and works
// on its own State pointer, so it does not touch the TcpClient object.
void TcpClient::Run(std::shared_ptr<State> s) {
    std::vector<std::function<void()>> completions;
    for (;;) {
        pollfd fds[2] = {};
        {
            std::lock_guard lock(s->mutex);
            if (s->closing) break;
            if (s->connectPending && !s->connecting) {
                s->connectPending = false;
                std::error_code result;
                // True means the outcome is already known, so the completion is due without
                // waiting for the socket.
                if (s->TryNextAddress(result)) {
                    completions.push_back([done = std::move(s->connectDone), result] {
                        if (done) done(result);
                    });
                }
            }
            // Writes that went out whole when they were started only need their completion.
            while (!s->writes.empty() && s->writes.front().offset == s->writes.front().bytes.size()) {
                completions.push_back([done = std::move(s->writes.front().done)] {
                    if (done) done({});
                });
                s->writes.pop_front();
            }
            short events = 0;
            if (s->connecting) events |= POLLOUT;
            if (s->connected && s->reading) events |= POLLIN;
            if (s->connected && !s->writes.empty()) events |= POLLOUT;
            // poll() skips a negative descriptor. It reports errors and hang-ups even when no
            // events are asked for, so an idle but broken socket would otherwise make this loop
            // spin.
            fds[0].fd = events != 0 ? s->fd : -1;
            fds[0].events = events;
        }
        fds[1].fd = s->wake;
        fds[1].events = POLLIN;
        // Completions that are already due must not wait for socket activity. Without the poll
        // revents stays 0, so the socket steps below do nothing in this pass.
        if (completions.empty()) {
            int rc = ::poll(fds, 2, -1);
            if (rc < 0 && errno != EINTR) break;
            if (fds[1].revents & POLLIN) {
                uint64_t count = 0;
                // Reading resets the counter; otherwise every later poll() would return at once.
                ssize_t got = ::read(s->wake, &count, sizeof count);
                (void)got;
            }
        }
        {
            std::lock_guard lock(s->mutex);
            // Checked again because Close() may have run while the lock was released for poll().
            if (s->closing) break;
            short revents = fds[0].revents;
            if (s->connecting && (revents & (POLLOUT | POLLERR | POLLHUP))) {
                int error = 0;
                socklen_t length = sizeof error;
                // The socket is reported both when a connect succeeds and when it fails; SO_ERROR
                // tells which.
                if (getsockopt(s->fd, SOL_SOCKET, SO_ERROR, &error, &length) < 0) error = errno;
                s->connecting = false;
                std::error_code result;
                bool finished = true;
                if (error == 0) {
                    s->connected = true;
                } else {
                    s->lastConnectError = std::error_code(error, std::system_category());
                    ::close(s->fd);
                    s->fd = -1;
                    // May put another attempt in flight; finished is then false and connectDone
                    // stays stored for it.
                    finished = s->TryNextAddress(result);
                }
                if (finished)
                    completions.push_back([done = std::move(s->connectDone), result] {
                        if (done) done(result);
                    });
                // These events belonged to the connect attempt, perhaps on a socket now closed,
                // and must not count as readiness to read or write.
                revents = 0;
            }
            if (s->connected && s->reading && (revents & (POLLIN | POLLHUP | POLLERR))) {
                ssize_t n = ::recv(s->fd, s->readBuffer, s->readSize, 0);
                // A result of 0 is the peer's end of stream and completes the read with count 0.
                // When there is no data yet, reading stays set and the next pass polls again.
                if (n >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
                    std::error_code ec = n < 0 ? LastError() : std::error_code();
                    if (ec) s->connected = false;
                    std::size_t count = n < 0 ? 0 : static_cast<std::size_t>(n);
                    // Cleared before the completion runs, so that it can call BeginRead() again.
                    s->reading = false;
                    completions.push_back([done = std::move(s->readDone), ec, count] {
                        if (done) done(ec, count);
                    });
                }
            }
            // Keeps sending queued writes until the socket takes no more or the queue is empty.
            while (s->connected && !s->writes.empty() && (revents & (POLLOUT | POLLERR | POLLHUP))) {
                State::Write& w = s->writes.front();
                ssize_t n = ::send(s->fd, w.bytes.data() + w.offset, w.bytes.size() - w.offset, MSG_NOSIGNAL);
                if (n < 0) {
                    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) break;
                    std::error_code ec = LastError();
                    s->connected = false;
                    // One failed send ends the whole queue: each waiting write gets the same
                    // error, in order.
                    for (auto& failed : s->writes)
                        completions.push_back([done = std::move(failed.done), ec] {
                            if (done) done(ec);
                        });
                    s->writes.clear();
                    s->queuedBytes = 0;
                    break;
                }
                w.offset += static_cast<std::size_t>(n);
                s->queuedBytes -= static_cast<std::size_t>(n);
                // A partial send means the socket's buffer is full; the rest goes out from offset
                // after a later POLLOUT.
                if (w.offset < w.bytes.size()) break;
                completions.push_back([done = std::move(w.done)] {
                    if (done) done({});
                });
                s->writes.pop_front();
            }
        }
        // Completions run without the lock, so they may start the next operation.
        for (auto& completion : completions) {
            {
                // Checked before each completion, so a Close() made by one of them drops those
                // after it.
                std::lock_guard lock(s->mutex);
                if (s->closing) break;
            }
            RunCompletion(completion);
        }
        completions.clear();
    }
    // The worker ends: release what the pending operations hold, outside the lock.
    ConnectCallback connectDone;
    ReadCallback readDone;
    std::deque<State::Write> writes;
    {
        std::lock_guard lock(s->mutex);
        // Moved into locals that outlive the lock: destroying a callback destroys what it
        // captured, and that code could call back into the client and block on the same mutex.
        connectDone = std::move(s->connectDone);
        readDone = std::move(s->readDone);
        writes = std::move(s->writes);
        s->reading = false;
    }
    // Completions collected before the loop saw closing are dropped here without being run.
    completions.clear();
}

}  // namespace engine
