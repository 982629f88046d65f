#pragma once
// JPEG decoding (libjpeg-turbo) for textures: baseline and progressive files in
// colour or grey, turned into RGBA pixels with full alpha. Broken or truncated
// data, CMYK files and images with a side above the texture limit are refused.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/graphics/Texture2D.h"

namespace engine {

class JpegCodec {
public:
    // True when the bytes begin like a JPEG file (the start-of-image marker).
    static bool Looks(std::span<const std::uint8_t> bytes);

    struct Image {
        int width = 0;
        int height = 0;
        std::vector<Color32> pixels;  // rows bottom first, as textures keep them
    };
    // False (with the reason in `error`, when given) for anything that is not a decodable JPEG.
    static bool Decode(std::span<const std::uint8_t> bytes, unsigned maxSide, Image& out,
                       std::string* error = nullptr);
};

}  // namespace engine
