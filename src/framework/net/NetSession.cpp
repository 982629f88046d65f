/*
 * Installs the given callbacks on a shared socket and delegates every operation to it; the
 * constructor's null check lets the other methods use the socket unchecked.
 */
#include "framework/net/NetSession.h"

#include <stdexcept>

#include "framework/log/Log.h"

namespace Ostrel::Framework {

NetSession::NetSession(std::shared_ptr<AbsTcpSocket> _tcp, std::function<void(E_NetStatus)> _callback_status,
                       std::function<void(ByteBuffer&)> _callback_response)
    : tcp(std::move(_tcp)) {
    if (!tcp) throw std::invalid_argument("NetSession: a null socket");
    // Replaces whatever callbacks the socket held, which also affects other holders of the same
    // socket.
    tcp->callback_status = std::move(_callback_status);
    tcp->callback_response = std::move(_callback_response);
}

void NetSession::Connect() {
    tcp->Connect();
}

void NetSession::Reconnect() {
    // The old connection is closed before the new attempt begins on the same socket object.
    tcp->Close();
    tcp->Connect();
}

void NetSession::Send(std::shared_ptr<ByteBuffer> _buffer) {
    if (!_buffer) {
        Log::M_exception(std::runtime_error("True"));
        return;
    }
    tcp->Send(std::move(_buffer));
}

void NetSession::Dispse() {
    tcp->Close();
}

}  // namespace Ostrel::Framework
