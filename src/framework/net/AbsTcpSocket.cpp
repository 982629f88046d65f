#include "framework/net/AbsTcpSocket.h"

namespace Ostrel::Framework {

AbsTcpSocket::AbsTcpSocket(const std::string& /*_host*/, int /*_port*/) {}

}  // namespace Ostrel::Framework
