#pragma once
// MD5 digests as hexadecimal text (32 digits), over OpenSSL.

#include <string>
#include <string_view>

namespace Ostrel::Framework {

class Md5 {
public:
    // The digest of the bytes of `data`, lower-case digits unless `upperCase`.
    static std::string Hex(std::string_view data, bool upperCase = false);
};

}  // namespace Ostrel::Framework
