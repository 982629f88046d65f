#pragma once
// A TCP client connection over a POSIX socket. The connect, read and write operations are
// asynchronous: each is started on the calling thread and completes on the connection's own
// worker thread, which waits on the socket with poll(). One read is outstanding at a time;
// writes are queued and go out whole, one after another, in the order they were started, so
// the bytes of two writes never interleave.
//
// After Close() returns (on any thread but the worker), no completion runs any more; a Close()
// from inside a completion ends the worker once that completion returns.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/net/IPAddress.h"

namespace engine {

class TcpClient {
public:
    using ConnectCallback = std::function<void(std::error_code)>;
    using ReadCallback = std::function<void(std::error_code, std::size_t)>;
    using WriteCallback = std::function<void(std::error_code)>;

    // Creates the socket for the family; throws SocketException when the system refuses.
    explicit TcpClient(AddressFamily family);
    ~TcpClient();
    TcpClient(const TcpClient&) = delete;
    TcpClient& operator=(const TcpClient&) = delete;

    AddressFamily addressFamily() const;

    // Time-outs of the socket's blocking sends and receives in milliseconds (0: none), as the
    // socket options. The asynchronous operations wait as long as they need; Close ends them.
    int sendTimeout() const;
    void SetSendTimeout(int milliseconds);
    int receiveTimeout() const;
    void SetReceiveTimeout(int milliseconds);
    // No-delay on switches the small-packet coalescing (Nagle) off.
    bool noDelay() const;
    void SetNoDelay(bool on);

    // The most bytes that may wait to be sent (0: no bound). A write that would pass it is refused.
    std::size_t sendQueueLimit() const;
    void SetSendQueueLimit(std::size_t bytes);
    // Bytes started but not yet handed to the system.
    std::size_t queuedSendBytes() const;

    // True between a successful connect and Close() or a failed read or write.
    bool Connected() const;

    // Connects to the first of the addresses (of this client's family) that accepts, on the
    // port. The completion gets no error on success, otherwise the last address's error.
    void BeginConnect(std::vector<IPAddress> addresses, uint16_t port, ConnectCallback done);
    // Reads up to size (> 0) bytes into buffer, which must stay valid until the completion.
    // The completion gets the byte count; 0 means the peer closed. Throws SocketException when
    // the client is not connected or a read is already outstanding.
    void BeginRead(uint8_t* buffer, std::size_t size, ReadCallback done);
    // Queues bytes to be written whole after all earlier writes. Throws SocketException when the
    // client is not connected, or when the bytes do not fit in the send queue's bound while
    // earlier writes still wait (the peer does not read); nothing of them is then queued.
    void BeginWrite(std::vector<uint8_t> bytes, WriteCallback done);

    // Shuts the connection down and ends the worker. Safe to call more than once.
    void Close();

private:
    struct State;
    static void Run(std::shared_ptr<State> state);
    static void RunCompletion(const std::function<void()>& completion);
    void Wake();

    std::shared_ptr<State> state_;
    std::thread worker_;
};

}  // namespace engine
