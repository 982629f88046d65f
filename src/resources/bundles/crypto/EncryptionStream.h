#pragma once
// A file stream that unscrambles what it reads (see StreamEncryption.h): each
// byte is XORed with the key byte of its absolute position in the file, so
// reads and seeks of any size and at any position give the plain bytes.

#include <array>
#include <cstdint>
#include <string>

#include "engine/io/FileStream.h"

class EncryptionStream : public engine::FileStream {
public:
    EncryptionStream(const std::string& path, engine::FileMode mode, std::uint32_t encryKey);
    EncryptionStream(const std::string& path, engine::FileMode mode, engine::FileAccess access,
                     std::uint32_t encryKey);

    static std::array<std::uint8_t, 4> UInt32ToByte4(std::uint32_t vl);

    const std::array<std::uint8_t, 4>& EncryKey() const { return key_; }
    void set_EncryKey(std::array<std::uint8_t, 4> key) { key_ = key; }

    bool CanSeek() const override { return true; }
    int Read(std::span<std::uint8_t> array, int offset, int count) override;

private:
    std::array<std::uint8_t, 4> key_{};
};
