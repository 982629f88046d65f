#pragma once
// Connection states reported by the framework's TCP socket.

#include <cstdint>

namespace Ostrel::Framework {

enum class E_NetStatus : std::int32_t {
    connect_success = 1,
    connect_fail = 2,
    disconnect = 3,
};

}  // namespace Ostrel::Framework
