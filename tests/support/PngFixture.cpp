#include "support/PngFixture.h"

#include <zlib.h>

#include "engine/graphics/Texture2D.h"

namespace testsupport {

std::vector<std::uint8_t> PngClaimingSize(std::uint32_t width, std::uint32_t height) {
    auto png = engine::Texture2D(1, 1).EncodeToPNG();
    auto put = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) png[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
    };
    // The IHDR chunk follows the signature (8 bytes): length (4), type (4), width, height, five
    // more bytes, then the checksum over type and data.
    put(16, width);
    put(20, height);
    put(29, static_cast<std::uint32_t>(crc32(0, png.data() + 12, 17)));
    return png;
}

}  // namespace testsupport
