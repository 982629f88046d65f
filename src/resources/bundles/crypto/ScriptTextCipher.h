#pragma once
// The form of the script texts in the script-text bundles: the source's
// bytes encrypted with AES-256 in ECB mode with PKCS7 padding, keyed by the 32
// bytes of the script-text key (32 decimal digits), then written as standard
// Base64. The content tool encrypts with it; ResManager.DecryptString
// decrypts. Errors are std::runtime_error with a plain reason (never the key).

#include <string>
#include <string_view>

namespace Ostrel::Game {

class ScriptTextCipher {
public:
    // Exactly 32 ASCII digits.
    static bool IsValidKey(std::string_view key);
    static std::string Encrypt(std::string_view plain, std::string_view key);
    static std::string Decrypt(std::string_view base64, std::string_view key);
    static std::string Base64Encode(std::string_view bytes);
    // Throws on characters outside the alphabet or a bad length.
    static std::string Base64Decode(std::string_view text);
};

}  // namespace Ostrel::Game
