#pragma once
// A thin session over a framework TCP socket: sets the socket's two callbacks
// and forwards connect, reconnect, send and close.

#include <functional>
#include <memory>

#include "framework/net/AbsTcpSocket.h"

namespace Ostrel::Framework {

class NetSession {
public:
    // A null socket is refused (std::invalid_argument).
    NetSession(std::shared_ptr<AbsTcpSocket> _tcp, std::function<void(E_NetStatus)> _callback_status,
               std::function<void(ByteBuffer&)> _callback_response);

    void Connect();
    // Closes, then connects again.
    void Reconnect();
    // Without a buffer nothing is sent and an exception with the message
    // "True" is logged.
    void Send(std::shared_ptr<ByteBuffer> _buffer);
    void Dispse();

    const std::shared_ptr<AbsTcpSocket>& socket() const { return tcp; }

private:
    std::shared_ptr<AbsTcpSocket> tcp;
};

}  // namespace Ostrel::Framework
