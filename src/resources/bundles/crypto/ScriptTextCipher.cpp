#include "resources/bundles/crypto/ScriptTextCipher.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include <openssl/evp.h>

namespace Ostrel::Game {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

std::string Run(std::string_view input, std::string_view key, bool encrypt) {
    if (!ScriptTextCipher::IsValidKey(key))
        throw std::runtime_error("the script-text key is not set or not 32 digits");
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        &EVP_CIPHER_CTX_free);
    if (!ctx) throw std::runtime_error("no cipher context");
    const auto* k = reinterpret_cast<const unsigned char*>(key.data());
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, k, nullptr, encrypt ? 1 : 0) != 1)
        throw std::runtime_error("cipher set-up failed");
    std::vector<unsigned char> out(input.size() + 32);
    int n1 = 0;
    int n2 = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &n1, reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1)
        throw std::runtime_error(encrypt ? "encryption failed" : "decryption failed");
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + n1, &n2) != 1)
        throw std::runtime_error(encrypt ? "encryption failed"
                                         : "decryption failed: bad padding or wrong key");
    return std::string(reinterpret_cast<const char*>(out.data()), static_cast<std::size_t>(n1 + n2));
}

}  // namespace

bool ScriptTextCipher::IsValidKey(std::string_view key) {
    if (key.size() != 32) return false;
    for (char c : key)
        if (c < '0' || c > '9') return false;
    return true;
}

std::string ScriptTextCipher::Encrypt(std::string_view plain, std::string_view key) {
    return Base64Encode(Run(plain, key, true));
}

std::string ScriptTextCipher::Decrypt(std::string_view base64, std::string_view key) {
    const std::string bytes = Base64Decode(base64);
    if (bytes.empty() || bytes.size() % 16 != 0)
        throw std::runtime_error("decryption failed: not whole cipher blocks");
    return Run(bytes, key, false);
}

std::string ScriptTextCipher::Base64Encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) |
                           (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                           static_cast<unsigned char>(bytes[i + 2]);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    if (i + 1 == bytes.size()) {
        const unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += "==";
    } else if (i + 2 == bytes.size()) {
        const unsigned v =
            (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

std::string ScriptTextCipher::Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0)
        throw std::runtime_error("invalid Base64 text: its length is not a multiple of 4");
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        int v[4];
        int pad = 0;
        for (int j = 0; j < 4; ++j) {
            const char c = text[i + static_cast<std::size_t>(j)];
            if (c == '=' && i + 4 == text.size() && j >= 2) {
                v[j] = 0;
                ++pad;
                continue;
            }
            if (pad > 0 || (v[j] = Value(c)) < 0) throw std::runtime_error("invalid Base64 text");
        }
        const unsigned bits = (static_cast<unsigned>(v[0]) << 18) | (static_cast<unsigned>(v[1]) << 12) |
                              (static_cast<unsigned>(v[2]) << 6) | static_cast<unsigned>(v[3]);
        out += static_cast<char>((bits >> 16) & 0xFF);
        if (pad < 2) out += static_cast<char>((bits >> 8) & 0xFF);
        if (pad < 1) out += static_cast<char>(bits & 0xFF);
    }
    return out;
}

}  // namespace Ostrel::Game
