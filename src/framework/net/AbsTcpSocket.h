#pragma once
// The framework's abstract TCP socket: a connection with a status callback and
// a message callback. A concrete socket decides on which thread it raises them.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/net/ByteBuffer.h"
#include "framework/net/E_NetStatus.h"

namespace Ostrel::Framework {

class AbsTcpSocket {
public:
    AbsTcpSocket() = default;
    // Neither constructor keeps anything; a subclass keeps what it needs.
    AbsTcpSocket(const std::string& _host, int _port);
    virtual ~AbsTcpSocket() = default;
    AbsTcpSocket(const AbsTcpSocket&) = delete;
    AbsTcpSocket& operator=(const AbsTcpSocket&) = delete;

    std::function<void(E_NetStatus)> callback_status;
    std::function<void(ByteBuffer&)> callback_response;

    virtual bool Connected() const = 0;
    virtual void Connect() = 0;
    virtual void Send(std::shared_ptr<ByteBuffer> _buffer) = 0;
    virtual void Send(const std::vector<std::uint8_t>& _bytes) = 0;
    virtual void Close() = 0;
};

}  // namespace Ostrel::Framework
