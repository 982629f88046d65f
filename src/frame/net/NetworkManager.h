#pragma once
// The manager (on the manager object "root", registered as "NetworkManager") that owns the
// game-server socket client and carries its events to the scripts. Worker threads of the client
// append status and message events to one static queue under a lock; once per frame (Update)
// the main thread hands at most oneFpsEventMax of them to "Network.OnSocket", taking each event
// out under the lock and calling Lua with the lock released.
//
// The queue is bounded for what the server sends: once it holds EventQueueLimit() events, the
// socket client stops reading (the server's sends then wait in TCP) until the scripts have taken
// events again, so nothing is dropped. Status events are never held back: a loss is queued behind
// the messages read before it and reaches the scripts once they have. Shutdown and a new connect
// drop what the old connection left in the queue.

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include "frame/mvc/managers/Manager.h"
#include "frame/net/NetworkScripts.h"
#include "frame/net/SocketClient.h"

class ByteBuffer;

namespace DravikGame {

class NetworkManager : public Manager {
public:
    using Event = std::pair<int, std::shared_ptr<ByteBuffer>>;

    NetworkManager();
    ~NetworkManager() override;
    NetworkManager(const NetworkManager&) = delete;
    NetworkManager& operator=(const NetworkManager&) = delete;

    // Most events handed to Lua per frame; scripts may change it.
    int oneFpsEventMax = 4;
    // Events handed to Lua in the current frame.
    int oneFpsEvents = 0;

    // Replaces the calls into the "Network" module (tests); by default they go through
    // Util.CallMethod to the app's Lua state.
    void SetScripts(NetworkScripts scripts);

    // The socket client, created on first use with its status going to the queue.
    SocketClient& m_SocketClient();
    void Oncallback_status(int status, std::shared_ptr<ByteBuffer> data);

    // The one locked entry to the event queue for events raised by hand (scripts); any thread.
    static void AddEvent(int event, std::shared_ptr<ByteBuffer> data);
    // Queues an event of the game-server connection (its messages and status changes); any thread.
    static void AddConnectionEvent(int event, std::shared_ptr<ByteBuffer> data);
    static std::size_t PendingEvents();
    // Drops every queued event (a fresh run; tests).
    static void ClearEvents();
    // Drops the queued events of the connection, keeping those raised by hand.
    static void DiscardConnectionEvents();

    // How many queued events make the socket client stop reading until the scripts catch up.
    static constexpr std::size_t kDefaultEventQueueLimit = 10000;
    static std::size_t EventQueueLimit();
    // 0 restores the default.
    static void SetEventQueueLimit(std::size_t limit);
    // True while the queue holds at least the limit.
    static bool EventQueueFull();

    void OnInit();
    void Unload();
    void SendConnect();
    void SendConnectIP(const std::string& ipStr, int port);
    void SendMessage(ByteBuffer& buffer);
    // Discards the current socket client; the next use creates a fresh one.
    void Shutdown();

    // The per-frame drain (main thread).
    void Update() override;

protected:
    // Discards the socket client and reports the manager's end.
    void OnDestroy() override;

private:
    static bool TakeEvent(Event& event);
    // Lets a socket client held back by a full queue read again once there is room.
    void ResumeReading();
    void CallScript(const std::string& function, const std::vector<std::string>& args);
    void CallOnSocket(int code, const std::shared_ptr<ByteBuffer>& buffer);

    std::unique_ptr<SocketClient> socket_;
    NetworkScripts scripts_;
};

}  // namespace DravikGame
