#pragma once
// Host-name resolution through the system resolver.

#include <string>
#include <vector>

#include "engine/net/IPAddress.h"

namespace engine {

class Dns {
public:
    // The addresses of a host name or numeric address, in the resolver's order, each once.
    // An empty list when the host has no address; a SocketException carrying the resolver's
    // message when the resolution itself fails. Blocks the calling thread.
    static std::vector<IPAddress> GetHostAddresses(const std::string& host);
};

}  // namespace engine
