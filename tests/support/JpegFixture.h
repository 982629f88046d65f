#pragma once
// Small JPEG files for image tests, encoded here with libjpeg.

#include <cstdint>
#include <vector>

#include "engine/graphics/Texture2D.h"

namespace testsupport {

// A JPEG of width x height pixels, every pixel `color` (alpha ignored), at quality 95.
std::vector<std::uint8_t> SolidJpeg(int width, int height, engine::Color32 color);

}  // namespace testsupport
