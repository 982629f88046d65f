/*
 * Computes the digest with one OpenSSL call and writes each byte as two digits, high half first.
 */
#include "framework/util/Md5.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace Ostrel::Framework {

std::string Md5::Hex(std::string_view data, bool upperCase) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    // Fails when OpenSSL cannot provide MD5; the digest buffer is then not read.
    if (EVP_Digest(data.data(), data.size(), digest, &size, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("MD5 digest is not available");
    const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out(size * 2, '0');
    for (unsigned int i = 0; i < size; ++i) {
        // A byte 0x3A becomes "3a".
        out[2 * i] = digits[digest[i] >> 4];
        out[2 * i + 1] = digits[digest[i] & 0x0F];
    }
    return out;
}

}  // namespace Ostrel::Framework
