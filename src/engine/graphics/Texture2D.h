#pragma once
// A 2D texture with RGBA pixels of 8 bits per channel. Pixel (0, 0) is the lower-left corner, as in
// the engine's texture space; PNG files store their rows top first and are flipped on the way in
// and out. A texture that is not readable keeps its pixels on the graphics side only: reading,
// writing or encoding them from code is an error.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Color32&, const Color32&) = default;
};

class Texture2D {
public:
    // The largest width or height an image may have (the engine's texture limit).
    static constexpr unsigned kMaxSize = 16384;

    // Negative sizes count as 0; a side above kMaxSize throws std::invalid_argument.
    Texture2D(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    bool isReadable() const { return readable_; }
    // Drops the code-side access (the pixels stay with the graphics side).
    void MakeNoLongerReadable() { readable_ = false; }

    // Out-of-range coordinates clamp to the edge, as the engine's default wrap for reads does;
    // writes outside the texture are ignored.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);
    // The colour at texture coordinates (u, v) in 0..1, filtered between the four nearest
    // pixels (edges clamp; a coordinate that is not finite reads as 0). Channels in 0..1.
    // Throws std::logic_error when the texture is not readable.
    Color GetPixelBilinear(float u, float v) const;
    // Applies pending pixel writes to the graphics side (a no-op here, kept for callers' symmetry).
    // The pixels in place, row by row from the bottom (y * width + x); changes
    // show after Apply like SetPixel's. Throws when the texture is not readable.
    std::span<Color32> GetRawTextureData();
    std::span<const Color32> GetRawTextureData() const;
    void Apply() {}

    // PNG (8-bit RGBA). Throws std::logic_error when the texture is not readable.
    std::vector<std::uint8_t> EncodeToPNG() const;
    // Replaces size and pixels with the decoded image; false (texture unchanged) when the bytes
    // are not a PNG image or claim a side longer than kMaxSize.
    bool LoadImage(std::span<const std::uint8_t> bytes);
    // A new readable texture from PNG bytes, or null.
    static std::shared_ptr<Texture2D> FromPNG(std::span<const std::uint8_t> bytes);

    // Graphics-side view of the pixels, rows bottom first (for copies between textures).
    const std::vector<Color32>& gpuPixels() const { return pixels_; }

private:
    void RequireReadable(const char* operation) const;

    int width_;
    int height_;
    bool readable_ = true;
    std::string name_;
    std::vector<Color32> pixels_;
};

using Texture2DPtr = std::shared_ptr<Texture2D>;

}  // namespace engine
