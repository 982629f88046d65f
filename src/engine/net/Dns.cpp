/*
 * Turns a host name into a list of distinct addresses: it queries getaddrinfo, converts each IPv4
 * or IPv6 entry to an IPAddress, and separates a name without addresses from a failed lookup.
 */
#include "engine/net/Dns.h"

#include <netdb.h>
#include <sys/socket.h>

#include <algorithm>
#include <memory>

#include "engine/net/SocketException.h"

namespace engine {

std::vector<IPAddress> Dns::GetHostAddresses(const std::string& host) {
    std::vector<IPAddress> result;
    if (host.empty()) return result;
    // The resolver would read the name only up to a zero byte, and so reach another host.
    if (host.find('\0') != std::string::npos)
        throw SocketException(std::make_error_code(std::errc::invalid_argument),
                              "the host name holds a zero byte");
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    // Without a socket type the resolver may list the same address once for each type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    int rc = getaddrinfo(host.c_str(), nullptr, &hints, &list);
    if (rc == EAI_NONAME || rc == EAI_NODATA) return result;
    if (rc != 0) {
        // errno is meaningful only for EAI_SYSTEM; other resolver codes become EHOSTUNREACH, and
        // their own text goes into the message.
        std::error_code code(rc == EAI_SYSTEM ? errno : EHOSTUNREACH, std::system_category());
        throw SocketException(code, std::string("host name resolution failed: ") + gai_strerror(rc));
    }
    // Frees the list on every way out, including an exception from push_back.
    std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owner(list, &freeaddrinfo);
    for (addrinfo* ai = list; ai != nullptr; ai = ai->ai_next) {
        IPAddress address;
        if (ai->ai_family == AF_INET)
            address = IPAddress::FromV4(reinterpret_cast<const sockaddr_in*>(ai->ai_addr)->sin_addr);
        else if (ai->ai_family == AF_INET6) {
            const auto* sa = reinterpret_cast<const sockaddr_in6*>(ai->ai_addr);
            address = IPAddress::FromV6(sa->sin6_addr, sa->sin6_scope_id);
        } else
            continue;
        // The linear search keeps the first occurrence, and so the resolver's order.
        if (std::find(result.begin(), result.end(), address) == result.end()) result.push_back(address);
    }
    return result;
}

}  // namespace engine
