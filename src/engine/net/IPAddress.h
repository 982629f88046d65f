#pragma once
// One resolved network address (IPv4 or IPv6), without a port.

#include <netinet/in.h>

#include <string>

namespace engine {

enum class AddressFamily { InterNetwork, InterNetworkV6 };

class IPAddress {
public:
    static IPAddress FromV4(const in_addr& addr);
    static IPAddress FromV6(const in6_addr& addr, uint32_t scopeId = 0);
    // Parses a numeric address ("127.0.0.1", "::1"); throws std::invalid_argument otherwise.
    static IPAddress Parse(const std::string& text);

    AddressFamily addressFamily() const { return family_; }
    // The socket address of this address with the port, for connect().
    sockaddr_storage ToSockAddr(uint16_t port, socklen_t& length) const;
    std::string ToString() const;

    friend bool operator==(const IPAddress& a, const IPAddress& b);

private:
    AddressFamily family_ = AddressFamily::InterNetwork;
    in_addr v4_{};
    in6_addr v6_{};
    uint32_t scopeId_ = 0;
};

}  // namespace engine
