#pragma once
// A 2D texture with RGBA pixels of 8 bits per channel. Pixel (0, 0) is the lower-left corner, as in
// the engine's texture space; PNG and JPEG files store their rows top first and are flipped on the
// way in (and PNG on the way out). A texture that is not readable keeps its pixels on the graphics
// side only: reading, writing or encoding them from code is an error. As a built-in resource a
// texture is a ".png", ".jpg" or ".jpeg" file, loaded non-readable.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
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

    static constexpr std::array<std::string_view, 3> kExtensions = {".png", ".jpg", ".jpeg"};
    // The file as a non-readable texture named `name`; null (and a logged error) when it is no image.
    static std::shared_ptr<Texture2D> LoadFromFile(std::string name, const std::string& filePath);

    // Out-of-range coordinates clamp to the edge, as the engine's default wrap for reads does;
    // writes outside the texture are ignored.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);
    // A block of pixels, rows bottom first. Throws std::out_of_range when the block does not lie
    // inside the texture (or has a negative size), std::logic_error when it is not readable.
    std::vector<Color32> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
    // Writes a block; `colors` holds blockWidth x blockHeight pixels (std::invalid_argument otherwise).
    void SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color32> colors);
    // The colour at texture coordinates (u, v) in 0..1, filtered between the four nearest
    // pixels (edges clamp; a coordinate that is not finite reads as 0). Channels in 0..1.
    // Throws std::logic_error when the texture is not readable.
    Color GetPixelBilinear(float u, float v) const;
    // Copies a rectangle of the active render target (RenderTexture::active(); the screen, which
    // shows black here, when none) into this texture at (destX, destY). Parts outside either are
    // skipped. Throws std::logic_error when the texture is not readable.
    void ReadPixels(int sourceX, int sourceY, int sourceWidth, int sourceHeight, int destX, int destY);
    // Applies pending pixel writes to the graphics side (a no-op here, kept for callers' symmetry).
    // The pixels in place, row by row from the bottom (y * width + x); changes
    // show after Apply like SetPixel's. Throws when the texture is not readable.
    std::span<Color32> GetRawTextureData();
    std::span<const Color32> GetRawTextureData() const;
    void Apply() {}

    // PNG (8-bit RGBA). Throws std::logic_error when the texture is not readable.
    std::vector<std::uint8_t> EncodeToPNG() const;
    // Replaces size and pixels with the decoded image (PNG or JPEG); false (texture unchanged) when
    // the bytes are neither or claim a side longer than kMaxSize.
    bool LoadImage(std::span<const std::uint8_t> bytes);
    // A new readable texture from PNG bytes, or null.
    static std::shared_ptr<Texture2D> FromPNG(std::span<const std::uint8_t> bytes);
    // A new readable texture from PNG or JPEG bytes, or null.
    static std::shared_ptr<Texture2D> FromImage(std::span<const std::uint8_t> bytes);
    // Shrinks the image so that its longer side is at most maxSide (keeping the aspect, each new
    // pixel the average of the block it covers); nothing when it already fits or maxSide < 1.
    // A graphics-side operation: it works on non-readable textures too.
    void ScaleDownToFit(int maxSide);

    // Graphics-side view of the pixels, rows bottom first (for copies between textures).
    const std::vector<Color32>& gpuPixels() const { return pixels_; }

private:
    void RequireReadable(const char* operation) const;
    void RequireBlock(int x, int y, int w, int h, const char* operation) const;
    bool LoadPng(std::span<const std::uint8_t> bytes);

    int width_;
    int height_;
    bool readable_ = true;
    std::string name_;
    std::vector<Color32> pixels_;
};

using Texture2DPtr = std::shared_ptr<Texture2D>;

}  // namespace engine
