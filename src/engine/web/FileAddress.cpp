#include "engine/web/FileAddress.h"

namespace engine {

std::string FileAddress(std::string_view path) {
    static const char* digits = "0123456789ABCDEF";
    std::string address = "file://";
    address.reserve(address.size() + path.size());
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#' || c == '\0') {
            const auto b = static_cast<unsigned char>(c);
            address += '%';
            address += digits[b >> 4];
            address += digits[b & 15];
        } else {
            address += c;
        }
    }
    return address;
}

}  // namespace engine
