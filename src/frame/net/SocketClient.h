#pragma once
// The one TCP connection to the game server. Connects by host name and port, splits the
// received stream into frames (each becomes a message event: its id and a read buffer over the
// frame, positioned at the body), frames and sends the scripts' messages (signed when the app's
// signing switch is 1) and reports connection changes as status events (E_NetStatus).
//
// Connect and send start on the main thread; the connect, read and write completions run on the
// connection's worker thread. Message events go to NetworkManager::AddEvent, status events to
// the status callback; both only append to the network manager's locked queue. The status
// 101 is raised before the first read is armed, so no message of a connection can be queued
// ahead of its "connected".
//
// While the network manager's queue is full, no read is armed: the server's bytes wait in TCP
// until the scripts take events again (ResumeReading). The bytes queued for sending are bounded
// as well: a message that does not fit in the send queue fails at once, as any failed send.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/net/TcpClient.h"
#include "frame/net/SocketFrameParser.h"

class ByteBuffer;

namespace DravikGame {

enum class DisType { Exception = 0, Disconnect = 1 };

class SocketClient {
public:
    static constexpr std::size_t MAX_READ = 8192;
    // The largest count a frame's 16-bit length can carry.
    static constexpr std::size_t kMaxFrame = 0xFFFF;
    // The most bytes that wait for a peer that does not read, before a send fails.
    static constexpr std::size_t kDefaultSendQueueLimit = 4u << 20;
    static std::size_t SendQueueLimit();
    // For connections made afterwards; 0 restores the default.
    static void SetSendQueueLimit(std::size_t bytes);

    using StatusCallback = std::function<void(int code, std::shared_ptr<ByteBuffer> buffer)>;

    SocketClient();
    ~SocketClient();
    SocketClient(const SocketClient&) = delete;
    SocketClient& operator=(const SocketClient&) = delete;

    // The label at the head of the log lines.
    std::string Name() const;
    void SetName(std::string name);

    void SetStatusCallback(StatusCallback callback);
    // Called (main thread) when a message is sent without a connection; the network manager
    // points it at "Network.SendMessageError"("1").
    void SetSendErrorHandler(std::function<void()> handler);

    // Connects to AppConst.SocketAddress and AppConst.SocketPort.
    void SendConnect();
    void SendConnectIP(const std::string& ipStr, int port);
    // Frames (and signs when switched on) the buffer's bytes, sends them and closes the buffer.
    // Errors (a message too long for a frame, too short to sign, a bad IV, a write on a
    // connection that has just dropped) reach the caller, and the buffer stays open.
    void SendMessage(ByteBuffer& buffer);
    void SessionSend(std::span<const uint8_t> bytes);

    // Closes and drops the connection; no completion of it runs afterwards. Main thread.
    void Close();
    // Drops the receive state, then Close().
    void OnRemove();
    bool IsConnected() const;
    // Arms the next read when reading was held back by a full event queue. Main thread.
    void ResumeReading();
    // True while reading waits for room in the event queue.
    bool ReadingHeld() const;
    // Logs the bytes as upper-case hexadecimal pairs to the error log.
    static void PrintBytes(std::span<const uint8_t> bytes);

    // The bytes that go on the wire for a message (the count and the plain or signed form), as
    // the current app settings and clock make them. Throws like SendMessage.
    std::vector<uint8_t> BuildFrame(std::span<const uint8_t> message) const;

private:
    void ConnectServer(const std::string& host, int port);
    void OnConnect(engine::TcpClient* client, std::error_code error);
    void OnRead(engine::TcpClient* client, std::error_code error, std::size_t count);
    void OnReceivedMessage(std::span<const uint8_t> frame);
    void OnDisconnected(engine::TcpClient* client, DisType kind, const std::string& text);
    void WriteMessage(std::span<const uint8_t> message);
    void ArmRead(engine::TcpClient* client);
    // Raises the status while the connection is still the current one.
    void RaiseStatus(const engine::TcpClient* client, int code, std::shared_ptr<ByteBuffer> buffer);
    bool IsCurrent(const engine::TcpClient* client) const;
    static void Log(const std::string& text);

    mutable std::mutex mutex_;  // guards name_, client_, retired_ and the callbacks
    std::string name_;
    std::unique_ptr<engine::TcpClient> client_;
    // Connections closed by their own worker (loss); destroyed on the main thread.
    std::vector<std::unique_ptr<engine::TcpClient>> retired_;
    StatusCallback callback_status_;
    std::function<void()> sendError_;
    bool readHeld_ = false;  // the current connection waits for room in the event queue

    // Touched only by the one outstanding read's completion.
    SocketFrameParser parser_;
    std::vector<uint8_t> byteBuffer_;
};

}  // namespace DravikGame
