#pragma once
// The manager (on the manager object "root", registered as "NetworkManager") that owns the
// game-server socket client and carries its events to the scripts. Worker threads of the client
// append status and message events to one static queue under a lock; once per frame (Update)
// the main thread hands at most oneFpsEventMax of them to "Network.OnSocket", taking each event
// out under the lock and calling Lua with the lock released.

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include "frame/mvc/Manager.h"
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

    // The one locked entry to the event queue; any thread.
    static void AddEvent(int event, std::shared_ptr<ByteBuffer> data);
    static std::size_t PendingEvents();
    // Drops every queued event (a fresh run; tests).
    static void ClearEvents();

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
    void CallScript(const std::string& function, const std::vector<std::string>& args);
    void CallOnSocket(int code, const std::shared_ptr<ByteBuffer>& buffer);

    std::unique_ptr<SocketClient> socket_;
    NetworkScripts scripts_;
};

}  // namespace DravikGame
