/*
 * Drives one game-server connection through a chain of completions: connect, then a read that
 * feeds the frame parser, then the next read. Messages go straight to NetworkManager's static
 * queue; status changes go through a callback copied under the lock and called after its release.
 * Completions carry the raw pointer of their connection and compare it with client_, so those of a
 * replaced connection stop. The mutex guards the connection, its hold flag, the handlers and the
 * name, while the read buffer and parser rely on one read at a time. Sending wraps a message in a
 * length-prefixed frame, signed if the settings ask for it.
 */
#include "frame/net/SocketClient.h"

#include <atomic>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/net/Dns.h"
#include "frame/net/AESProgram.h"
#include "frame/net/ByteBuffer.h"
#include "frame/net/E_NetStatus.h"
#include "frame/net/NetworkManager.h"
#include "frame/settings/AppConst.h"
#include "frame/util/Util.h"

namespace DravikGame {

namespace {

const char* DisTypeName(DisType kind) {
    return kind == DisType::Exception ? "Exception" : "Disconnect";
}

// The length travels in 16 bits, so a larger count would wrap: 65536 would be sent as 0.
void RefuseLongFrame(std::size_t count) {
    if (count > SocketClient::kMaxFrame)
        throw std::length_error("socket message of " + std::to_string(count) +
                                " bytes is too long for a frame (at most 65535)");
}

constexpr const char* kNoSigningKey =
    "socket signing is on but no signing key is set: give the deployment settings "
    "(AppConst.AESEncryptKey) with --settings FILE";

std::atomic<std::size_t> g_sendQueueLimit{SocketClient::kDefaultSendQueueLimit};

// The status buffer of a loss: the code as a short, readable by the scripts from the start.
std::shared_ptr<ByteBuffer> StatusBuffer(int code) {
    std::vector<uint8_t> bytes;
    ByteBuffer::AppendInt16(bytes, static_cast<uint16_t>(code));
    return std::make_shared<ByteBuffer>(std::move(bytes));
}

}  // namespace

std::size_t SocketClient::SendQueueLimit() {
    return g_sendQueueLimit.load();
}

// The limit is read when a connection is made, so a change takes effect with the next connect.
void SocketClient::SetSendQueueLimit(std::size_t bytes) {
    g_sendQueueLimit.store(bytes == 0 ? kDefaultSendQueueLimit : bytes);
}

// The read buffer must not be resized while a read is pending, since BeginRead is given a pointer
// to its storage.
SocketClient::SocketClient() : name_("当前TCP"), byteBuffer_(MAX_READ) {}

// The completions capture this, so the workers must have ended before the members are destroyed.
SocketClient::~SocketClient() {
    Close();
}

std::string SocketClient::Name() const {
    std::lock_guard lock(mutex_);
    return name_;
}

void SocketClient::SetName(std::string name) {
    std::lock_guard lock(mutex_);
    name_ = std::move(name);
}

void SocketClient::SetStatusCallback(StatusCallback callback) {
    std::lock_guard lock(mutex_);
    callback_status_ = std::move(callback);
}

void SocketClient::SetSendErrorHandler(std::function<void()> handler) {
    std::lock_guard lock(mutex_);
    sendError_ = std::move(handler);
}

void SocketClient::SendConnect() {
    ConnectServer(AppConst::SocketAddress, AppConst::SocketPort);
}

void SocketClient::SendConnectIP(const std::string& ipStr, int port) {
    ConnectServer(ipStr, port);
}

void SocketClient::ConnectServer(const std::string& host, int port) {
    // A new connect first closes the old connection, so that its completions stop and the
    // server does not keep a second session of this client. What the old connection left in
    // the event queue goes with it.
    Close();
    // Must follow Close: until the old worker has ended, it could queue another event after the
    // drop.
    NetworkManager::DiscardConnectionEvents();
    try {
        if (port < 0 || port > 65535)
            throw std::out_of_range("port " + std::to_string(port) + " out of range");
        std::vector<engine::IPAddress> addresses = engine::Dns::GetHostAddresses(host);
        if (addresses.empty()) {
            Util::LogError("host invalid");
            return;
        }
        auto client = std::make_unique<engine::TcpClient>(addresses.front().addressFamily());
        client->SetSendTimeout(1000);
        client->SetReceiveTimeout(1000);
        client->SetNoDelay(true);
        client->SetSendQueueLimit(SendQueueLimit());
        Log("开始连接服务器... " + host + "  port " + std::to_string(port));
        engine::TcpClient* raw = client.get();
        {
            std::lock_guard lock(mutex_);
            // Stored before BeginConnect, so that a completion arriving at once finds itself
            // current. The lock is released before that call because OnConnect takes the same
            // mutex.
            client_ = std::move(client);
            readHeld_ = false;
        }
        raw->BeginConnect(std::move(addresses), static_cast<uint16_t>(port),
                          [this, raw](std::error_code ec) { OnConnect(raw, ec); });
    } catch (const std::exception& e) {
        // An exception here, such as the one for a bad port, is logged and raises no status. Close
        // also takes back a connection that was already stored.
        Close();
        Util::LogError(e.what());
    }
}

// Compares the pointer without following it. The answer can be out of date once the lock is
// released, so RaiseStatus and OnDisconnected compare again under their own lock.
bool SocketClient::IsCurrent(const engine::TcpClient* client) const {
    std::lock_guard lock(mutex_);
    return client_.get() == client;
}

void SocketClient::OnConnect(engine::TcpClient* client, std::error_code error) {
    if (!IsCurrent(client)) return;
    Util::LogWarning("准备连接登录服务器");
    if (error) {
        Util::LogError(Name() + " 链接服务器失败" + error.message());
        RaiseStatus(client, E_NetStatus::connect_out_time, nullptr);
        return;
    }
    // Part of a frame left from an earlier connection would otherwise be joined to the first bytes
    // of this one.
    parser_.Clear();
    Log(Name() + " 链接服务器成功");
    // Raised before the first read is armed, so that it is queued ahead of the messages of this
    // connection.
    RaiseStatus(client, E_NetStatus::connect_success, nullptr);
    ArmRead(client);
}

// No other read may be pending, as every read fills the same byteBuffer_.
void SocketClient::ArmRead(engine::TcpClient* client) {
    try {
        client->BeginRead(byteBuffer_.data(), byteBuffer_.size(),
                          [this, client](std::error_code ec, std::size_t n) { OnRead(client, ec, n); });
    } catch (const std::exception& e) {
        if (IsCurrent(client)) OnDisconnected(client, DisType::Exception, e.what());
    }
}

void SocketClient::OnRead(engine::TcpClient* client, std::error_code error, std::size_t count) {
    if (!IsCurrent(client)) return;
    if (error) {
        OnDisconnected(client, DisType::Exception, error.message());
        return;
    }
    // Zero bytes without an error mean that the server ended the stream in an orderly way, hence
    // Disconnect and not Exception.
    if (count < 1) {
        OnDisconnected(client, DisType::Disconnect, "bytesRead < 1");
        return;
    }
    try {
        // TCP keeps no message borders, so one read may hold part of a frame or several frames.
        bool whole = parser_.Feed(std::span<const uint8_t>(byteBuffer_.data(), count),
                                  [this](std::span<const uint8_t> frame) { OnReceivedMessage(frame); });
        if (!whole) {
            OnDisconnected(client, DisType::Exception, "a frame is shorter than its 4-byte message id");
            return;
        }
    } catch (const std::exception& e) {
        OnDisconnected(client, DisType::Exception, e.what());
        return;
    }
    // Checked after the whole read has been queued, so the queue can pass its limit by the frames
    // of one read.
    if (NetworkManager::EventQueueFull()) {
        // The scripts are behind: the next read waits for ResumeReading.
        std::lock_guard lock(mutex_);
        // Close may have run since the check at the top. A flag set for a replaced connection
        // would make ResumeReading start a second read on the new one.
        if (client_.get() == client) readHeld_ = true;
        return;
    }
    ArmRead(client);
}

// NetworkManager::Update calls this at the start of a frame if the queue has room, so a hold set
// just after the queue drained is still lifted later. Clearing the flag under the lock lets one
// caller arm the read, and ArmRead runs unlocked because its failure path locks again.
void SocketClient::ResumeReading() {
    engine::TcpClient* client = nullptr;
    {
        std::lock_guard lock(mutex_);
        if (!readHeld_ || !client_) return;
        readHeld_ = false;
        client = client_.get();
    }
    ArmRead(client);
}

bool SocketClient::ReadingHeld() const {
    std::lock_guard lock(mutex_);
    return readHeld_;
}

// Takes the id off the front, so that the scripts start reading right after it: a frame beginning
// E8 03 00 00 is queued as event 1000. ByteBuffer copies the span, so the event does not depend on
// the parser's storage.
void SocketClient::OnReceivedMessage(std::span<const uint8_t> frame) {
    auto buffer = std::make_shared<ByteBuffer>(frame);
    int32_t id = buffer->ReadInt();
    NetworkManager::AddConnectionEvent(id, std::move(buffer));
}

void SocketClient::OnDisconnected(engine::TcpClient* client, DisType kind, const std::string& text) {
    // Runs on the connection's worker: the connection is closed here but destroyed later on the
    // main thread, since a worker cannot wait for itself. A connection that Close() has already
    // taken (discarded or replaced while this completion ran) reports no loss: its end was ours.
    std::string name;
    StatusCallback callback;
    {
        std::lock_guard lock(mutex_);
        if (client_ && client_.get() == client) {
            client_->Close();
            retired_.push_back(std::move(client_));
            // Copied only in this branch, so the callback stays empty for a connection that is no
            // longer current. As client_ has been moved out, a second report of the same loss
            // raises nothing.
            callback = callback_status_;
        }
        name = name_;
    }
    int code = kind == DisType::Exception ? E_NetStatus::connect_fail : E_NetStatus::disconnect;
    Util::LogError(name + " 服务器主动断开链接 Connection was closed by the server:>" + text + " Distype:>" +
                   DisTypeName(kind));
    if (!callback) return;
    callback(code, StatusBuffer(code));
}

// The comparison and the copy share one lock. The call comes after its release, so the callback
// may use the locking methods of this client.
void SocketClient::RaiseStatus(const engine::TcpClient* client, int code,
                               std::shared_ptr<ByteBuffer> buffer) {
    StatusCallback callback;
    {
        std::lock_guard lock(mutex_);
        if (client_.get() != client) return;  // discarded or replaced meanwhile
        callback = callback_status_;
    }
    if (callback) callback(code, std::move(buffer));
}

// Must not be called from a completion, which would wait for its own worker. This is also where
// connections retired by OnDisconnected are destroyed.
void SocketClient::Close() {
    std::unique_ptr<engine::TcpClient> current;
    std::vector<std::unique_ptr<engine::TcpClient>> retired;
    {
        std::lock_guard lock(mutex_);
        current = std::move(client_);
        retired.swap(retired_);
        readHeld_ = false;
    }
    // Destroying a connection closes it and waits for its worker, outside the lock, so that a
    // completion in flight can finish (it finds itself no longer current and stops).
    current.reset();
    retired.clear();
}

void SocketClient::OnRemove() {
    Close();
    // Only after Close has waited for the worker, which may be feeding the parser until then.
    parser_.Clear();
}

bool SocketClient::IsConnected() const {
    std::lock_guard lock(mutex_);
    return client_ && client_->Connected();
}

// The buffer is closed even when there is no connection to send on, but stays open if building the
// frame throws.
void SocketClient::SendMessage(ByteBuffer& buffer) {
    WriteMessage(buffer.ToBytes());
    buffer.Close();
}

void SocketClient::SessionSend(std::span<const uint8_t> bytes) {
    WriteMessage(bytes);
}

std::vector<uint8_t> SocketClient::BuildFrame(std::span<const uint8_t> message) const {
    std::vector<uint8_t> frame;
    if (AppConst::AESEncryptBol == 1) {
        // Signing with a missing key would send frames every game server refuses.
        if (AppConst::AESEncryptKey.empty()) throw std::invalid_argument(kNoSigningKey);
        // The message must hold a 4-byte id and then a counted byte array; bytes after that array
        // do not enter the signed frame.
        ByteBuffer reader(message);
        int32_t id = reader.ReadInt();
        std::vector<uint8_t> body = reader.ReadBytes();
        int64_t t = Util::GetTime();
        // Body bytes 1 and 2 with t = 1000 give the digest of "121000". The time is read once, as
        // the frame must carry the value that was signed.
        std::string signature = AESProgram::GetMD5(AESProgram::byteTostring(body) + std::to_string(t));
        std::vector<uint8_t> encrypted =
            AESProgram::AESEncrypt(signature, AppConst::AESEncryptKey, AppConst::AESEncryptIV);
        // The 24 is the fixed part: id 4, body count 4, time 8, ciphertext count 4, signature
        // length 4. The 32-digit digest encrypts to 32 bytes, so a 10-byte body gives 10 + 32 + 24
        // = 66; the 2-byte prefix is not counted.
        std::size_t count = body.size() + encrypted.size() + 24;
        RefuseLongFrame(count);
        frame.reserve(count + 2);
        ByteBuffer::AppendInt16(frame, static_cast<uint16_t>(count));
        ByteBuffer::AppendInt32(frame, id);
        ByteBuffer::AppendInt32(frame, static_cast<int32_t>(body.size()));
        frame.insert(frame.end(), body.begin(), body.end());
        ByteBuffer::AppendInt64(frame, t);
        ByteBuffer::AppendInt32(frame, static_cast<int32_t>(encrypted.size()));
        frame.insert(frame.end(), encrypted.begin(), encrypted.end());
        // The signature's length before zero padding, which the ciphertext does not show.
        ByteBuffer::AppendInt32(frame, static_cast<int32_t>(signature.size()));
    } else {
        RefuseLongFrame(message.size());
        frame.reserve(message.size() + 2);
        ByteBuffer::AppendInt16(frame, static_cast<uint16_t>(message.size()));
        frame.insert(frame.end(), message.begin(), message.end());
    }
    return frame;
}

void SocketClient::WriteMessage(std::span<const uint8_t> message) {
    // Built before the connection is looked at, so an overlong message throws even while
    // disconnected.
    std::vector<uint8_t> frame = BuildFrame(message);
    engine::TcpClient* client = nullptr;
    std::function<void()> sendError;
    std::string name;
    {
        std::lock_guard lock(mutex_);
        // The pointer is used after the lock is released. A loss on the worker only moves the
        // connection to retired_, but Close destroys it, so a send must not overlap with Close.
        if (client_ && client_->Connected()) client = client_.get();
        sendError = sendError_;
        name = name_;
    }
    if (client == nullptr) {
        Util::LogError(name + " client.connected----->>====");
        if (sendError) sendError();
        return;
    }
    // Writes are queued by the connection and go out whole, in order.
    client->BeginWrite(std::move(frame), [](std::error_code ec) {
        if (ec) Util::LogError("OnWrite--->>>" + ec.message());
    });
}

void SocketClient::PrintBytes(std::span<const uint8_t> bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        // The high half comes first: 0x3A is written as "3A".
        text.push_back(digits[b >> 4]);
        text.push_back(digits[b & 15]);
    }
    Util::LogError(text);
}

void SocketClient::Log(const std::string& text) {
    engine::Debug::Log("<color=#0099FFFF>" + text + "</color>");
}

}  // namespace DravikGame
