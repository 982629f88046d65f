#pragma once
// The helpers of the socket-frame signature: AES-128-CBC with zero padding, the decimal text of
// a byte array, and the upper-case MD5 text of a text.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class AESProgram {
public:
    // Encrypts the bytes of Data with AES-128 in CBC mode and zero padding. The key is the bytes
    // of keyTmp cut or filled with zero bytes to 16; the IV must be exactly 16 bytes
    // (std::invalid_argument otherwise). An input of whole blocks gets no padding.
    static std::vector<uint8_t> AESEncrypt(std::string_view Data, std::string_view keyTmp,
                                           std::string_view iv);
    // The decimal value of each byte, concatenated: 1, 2, 255 give "12255".
    static std::string byteTostring(std::span<const uint8_t> Data);
    // The MD5 digest of the bytes of the text as 32 upper-case hexadecimal digits.
    static std::string GetMD5(std::string_view text);
};
