/*
 * Implements the shared bounds check and the stream over memory, whose Read copies from the
 * current position and advances it by the number of bytes copied.
 */
#include "engine/io/Stream.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace engine {

void Stream::CheckRange(std::span<std::uint8_t> array, int offset, int count) {
    // Offset is compared with the size first, so the subtraction cannot wrap; adding offset and
    // count could overflow int.
    if (offset < 0 || count < 0 || static_cast<std::size_t>(offset) > array.size() ||
        static_cast<std::size_t>(count) > array.size() - static_cast<std::size_t>(offset))
        throw std::out_of_range("stream read outside the buffer");
}

MemoryStream::MemoryStream(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

bool MemoryStream::Seek(std::int64_t position) {
    if (position < 0 || position > Length()) return false;
    position_ = position;
    return true;
}

int MemoryStream::Read(std::span<std::uint8_t> array, int offset, int count) {
    CheckRange(array, offset, count);
    const auto left = static_cast<std::int64_t>(bytes_.size()) - position_;
    // With 4 bytes left, a count of 10 gives 4; at the end it gives 0.
    const int n = static_cast<int>(std::min<std::int64_t>(count, std::max<std::int64_t>(left, 0)));
    if (n > 0) std::memcpy(array.data() + offset, bytes_.data() + position_, static_cast<std::size_t>(n));
    position_ += n;
    return n;
}

}  // namespace engine
