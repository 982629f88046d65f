/*
 * Converts network addresses between text, the system's binary structures and IPAddress. The
 * family chosen by FromV4 or FromV6 decides which stored address the other methods read.
 */
#include "engine/net/IPAddress.h"

#include <arpa/inet.h>

#include <cstring>
#include <stdexcept>

namespace engine {

IPAddress IPAddress::FromV4(const in_addr& addr) {
    IPAddress a;
    a.family_ = AddressFamily::InterNetwork;
    a.v4_ = addr;
    return a;
}

IPAddress IPAddress::FromV6(const in6_addr& addr, uint32_t scopeId) {
    IPAddress a;
    a.family_ = AddressFamily::InterNetworkV6;
    a.v6_ = addr;
    a.scopeId_ = scopeId;
    return a;
}

IPAddress IPAddress::Parse(const std::string& text) {
    in_addr v4{};
    // IPv4 is tried first, then IPv6; inet_pton returns 1 only for a valid numeric address, so
    // host names end in the exception.
    if (inet_pton(AF_INET, text.c_str(), &v4) == 1) return FromV4(v4);
    in6_addr v6{};
    if (inet_pton(AF_INET6, text.c_str(), &v6) == 1) return FromV6(v6);
    throw std::invalid_argument("not a numeric IP address: " + text);
}

// Sets length to the size of the family's own structure, not of the whole storage. The port comes
// in host byte order and is swapped here.
sockaddr_storage IPAddress::ToSockAddr(uint16_t port, socklen_t& length) const {
    sockaddr_storage storage{};
    if (family_ == AddressFamily::InterNetwork) {
        auto* sa = reinterpret_cast<sockaddr_in*>(&storage);
        sa->sin_family = AF_INET;
        sa->sin_port = htons(port);
        sa->sin_addr = v4_;
        length = sizeof(sockaddr_in);
    } else {
        auto* sa = reinterpret_cast<sockaddr_in6*>(&storage);
        sa->sin6_family = AF_INET6;
        sa->sin6_port = htons(port);
        sa->sin6_addr = v6_;
        sa->sin6_scope_id = scopeId_;
        length = sizeof(sockaddr_in6);
    }
    return storage;
}

std::string IPAddress::ToString() const {
    char text[INET6_ADDRSTRLEN] = {};
    if (family_ == AddressFamily::InterNetwork)
        inet_ntop(AF_INET, &v4_, text, sizeof text);
    else
        inet_ntop(AF_INET6, &v6_, text, sizeof text);
    return text;
}

bool operator==(const IPAddress& a, const IPAddress& b) {
    if (a.family_ != b.family_) return false;
    if (a.family_ == AddressFamily::InterNetwork) return a.v4_.s_addr == b.v4_.s_addr;
    // The scope counts because the same link-local address on two interfaces names different
    // destinations.
    return std::memcmp(&a.v6_, &b.v6_, sizeof a.v6_) == 0 && a.scopeId_ == b.scopeId_;
}

}  // namespace engine
