/*
 * Supplies the steps from which a caller builds a signature: bytes to decimal text, text to a
 * digest, and text to ciphertext through OpenSSL's EVP interface. The functions share no state,
 * and a failed encryption surfaces as an exception.
 */
#include "frame/net/AESProgram.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

#include "framework/util/Md5.h"

namespace {

// Lets the unique_ptr free the context on every way out, the throw included.
struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

}  // namespace

std::vector<uint8_t> AESProgram::AESEncrypt(std::string_view Data, std::string_view keyTmp,
                                            std::string_view iv) {
    if (iv.size() != 16)
        throw std::invalid_argument("AESEncrypt: the initialisation vector must be 16 bytes");
    uint8_t key[16] = {};
    for (std::size_t i = 0; i < 16 && i < keyTmp.size(); ++i) key[i] = static_cast<uint8_t>(keyTmp[i]);

    // Zero padding: the input filled with zero bytes to a whole number of blocks.
    std::vector<uint8_t> input(Data.begin(), Data.end());
    // Rounds up to a multiple of 16: 32 bytes stay 32, 33 become 48, and an empty input stays
    // empty.
    input.resize((input.size() + 15) / 16 * 16, 0);
    std::vector<uint8_t> out(input.size() + 16);

    std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree> ctx(EVP_CIPHER_CTX_new());
    int length = 0;
    int tail = 0;
    bool ok = ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key,
                                        reinterpret_cast<const uint8_t*>(iv.data())) == 1;
    // The input is already whole blocks, and OpenSSL's default padding would add one more.
    ok = ok && EVP_CIPHER_CTX_set_padding(ctx.get(), 0) == 1;
    ok = ok &&
         EVP_EncryptUpdate(ctx.get(), out.data(), &length, input.data(), static_cast<int>(input.size())) == 1;
    ok = ok && EVP_EncryptFinal_ex(ctx.get(), out.data() + length, &tail) == 1;
    // Comes before the throw, so the key copy is wiped on failure too.
    OPENSSL_cleanse(key, sizeof key);
    if (!ok) throw std::runtime_error("AESEncrypt: encryption failed");
    out.resize(static_cast<std::size_t>(length + tail));
    return out;
}

std::string AESProgram::byteTostring(std::span<const uint8_t> Data) {
    std::string text;
    text.reserve(Data.size() * 3);
    for (uint8_t b : Data) {
        if (b >= 100) text.push_back(static_cast<char>('0' + b / 100));
        // For 105 the tens digit is 0 and is still written, as the value is at least 10.
        if (b >= 10) text.push_back(static_cast<char>('0' + b / 10 % 10));
        text.push_back(static_cast<char>('0' + b % 10));
    }
    return text;
}

std::string AESProgram::GetMD5(std::string_view text) {
    return Ostrel::Framework::Md5::Hex(text, true);
}
