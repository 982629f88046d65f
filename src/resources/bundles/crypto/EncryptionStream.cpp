#include "resources/bundles/crypto/EncryptionStream.h"

#include "resources/bundles/crypto/StreamEncryption.h"

EncryptionStream::EncryptionStream(const std::string& path, engine::FileMode mode, std::uint32_t encryKey)
    : EncryptionStream(path, mode, engine::FileAccess::ReadWrite, encryKey) {}

EncryptionStream::EncryptionStream(const std::string& path, engine::FileMode mode, engine::FileAccess access,
                                   std::uint32_t encryKey)
    : engine::FileStream(path, mode, access), key_(UInt32ToByte4(encryKey)) {}

std::array<std::uint8_t, 4> EncryptionStream::UInt32ToByte4(std::uint32_t vl) {
    return StreamEncryption::UInt32ToByte4(vl);
}

int EncryptionStream::Read(std::span<std::uint8_t> array, int offset, int count) {
    const std::int64_t start = Position();
    const int n = engine::FileStream::Read(array, offset, count);
    for (int i = 0; i < n; ++i)
        array[static_cast<std::size_t>(offset + i)] ^= key_[static_cast<std::uint64_t>(start + i) % 4];
    return n;
}
