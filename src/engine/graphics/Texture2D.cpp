/*
 * Holds an image as one row-major array, bottom row first, and does all work on it on the CPU:
 * single-pixel and block access, filtered sampling, PNG and JPEG decoding, PNG encoding, copying
 * from a render target and shrinking. Code-side access passes through RequireReadable, while
 * decoding and shrinking do not. Operations that change the size build the new pixels first and
 * then replace width_, height_ and pixels_ together, because every index is computed from those
 * three.
 */
#include "engine/graphics/Texture2D.h"

#include "engine/app/Screen.h"
#include "engine/core/Debug.h"
#include "engine/graphics/JpegCodec.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/io/File.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <stdexcept>

namespace engine {

// The PNG functions below hand pixels_.data() straight to libpng as RGBA bytes, so padding or an
// extra field in Color32 would corrupt images.
static_assert(sizeof(Color32) == 4, "Color32 is packed RGBA");

// The limit is checked before the pixels are allocated, and the message reports the sizes as
// passed in. New pixels are transparent black, the default Color32.
Texture2D::Texture2D(int width, int height) : width_(std::max(width, 0)), height_(std::max(height, 0)) {
    if (width_ > static_cast<int>(kMaxSize) || height_ > static_cast<int>(kMaxSize))
        throw std::invalid_argument("Texture2D: a side is larger than " + std::to_string(kMaxSize) +
                                    " pixels (" + std::to_string(width) + "x" + std::to_string(height) + ")");
    pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
}

void Texture2D::RequireReadable(const char* operation) const {
    if (!readable_)
        throw std::logic_error(std::string("Texture '") + name_ + "' is not readable (" + operation + ")");
}

// The empty test must come before the clamps: with a side of 0 the upper bound would be -1, below
// the lower one, which std::clamp does not allow.
Color32 Texture2D::GetPixel(int x, int y) const {
    RequireReadable("GetPixel");
    if (pixels_.empty()) return {};
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

// Blends the four pixels around the point, first along x and then along y, with each channel
// handled separately and alpha not premultiplied.
Color Texture2D::GetPixelBilinear(float u, float v) const {
    RequireReadable("GetPixelBilinear");
    if (pixels_.empty()) return Color::clear();
    if (!std::isfinite(u)) u = 0.0f;
    if (!std::isfinite(v)) v = 0.0f;
    // Pixel centres lie at half positions, hence the 0.5. In a texture 4 wide, u = 0.5 gives fx =
    // 1.5, an even mix of columns 1 and 2. At u = 0, fx is -0.5 and x0 is -1, so both neighbours
    // clamp to column 0 and the edge colour comes back unmixed.
    const float fx = std::clamp(u, 0.0f, 1.0f) * static_cast<float>(width_) - 0.5f;
    const float fy = std::clamp(v, 0.0f, 1.0f) * static_cast<float>(height_) - 0.5f;
    // floor is needed rather than a plain cast, which would round -0.5 up to 0 and make the blend
    // weight negative.
    const float x0f = std::floor(fx), y0f = std::floor(fy);
    const float tx = fx - x0f, ty = fy - y0f;
    const int x0 = static_cast<int>(x0f), y0 = static_cast<int>(y0f);
    const auto at = [this](int x, int y) {
        x = std::clamp(x, 0, width_ - 1);
        y = std::clamp(y, 0, height_ - 1);
        return pixels_[static_cast<std::size_t>(y) * width_ + x];
    };
    const Color32 c00 = at(x0, y0), c10 = at(x0 + 1, y0), c01 = at(x0, y0 + 1), c11 = at(x0 + 1, y0 + 1);
    const auto mix = [&](std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
        const float bottom = static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * tx;
        const float top = static_cast<float>(c) + (static_cast<float>(d) - static_cast<float>(c)) * tx;
        return (bottom + (top - bottom) * ty) / 255.0f;
    };
    return Color{mix(c00.r, c10.r, c01.r, c11.r), mix(c00.g, c10.g, c01.g, c11.g),
                 mix(c00.b, c10.b, c01.b, c11.b), mix(c00.a, c10.a, c01.a, c11.a)};
}

void Texture2D::SetPixel(int x, int y, Color32 color) {
    RequireReadable("SetPixel");
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * width_ + x] = color;
}

// The span points into pixels_ itself. LoadImage and ScaleDownToFit replace that storage, so a
// span taken earlier must not be used after them.
std::span<Color32> Texture2D::GetRawTextureData() {
    RequireReadable("GetRawTextureData");
    return pixels_;
}

std::span<const Color32> Texture2D::GetRawTextureData() const {
    RequireReadable("GetRawTextureData");
    return pixels_;
}

// Uses libpng's simplified API, which reports failure through its return value and image.message;
// both failures become std::runtime_error.
std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    RequireReadable("EncodeToPNG");
    if (width_ == 0 || height_ == 0) throw std::logic_error("EncodeToPNG: the texture has no pixels");
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width_);
    image.height = static_cast<png_uint_32>(height_);
    image.format = PNG_FORMAT_RGBA;
    // A negative row stride writes the rows last-first, which turns bottom-first into top-first.
    const png_int_32 stride = -static_cast<png_int_32>(width_) * 4;
    png_alloc_size_t size = 0;
    // With a null buffer this call only works out the size needed; the second call writes the
    // data.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels_.data(), stride, nullptr))
        throw std::runtime_error(std::string("EncodeToPNG: ") + image.message);
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels_.data(), stride, nullptr))
        throw std::runtime_error(std::string("EncodeToPNG: ") + image.message);
    // The second call sets size to the bytes actually written, so the vector is cut to that
    // length.
    out.resize(size);
    return out;
}

// The format is chosen from the bytes, not from a file name: what JpegCodec::Looks accepts is
// decoded as JPEG and everything else is tried as PNG. The members are assigned only after a
// successful decode. The texture's name and readable flag stay as they were.
bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes) {
    if (JpegCodec::Looks(bytes)) {
        JpegCodec::Image image;
        if (!JpegCodec::Decode(bytes, kMaxSize, image)) return false;
        width_ = image.width;
        height_ = image.height;
        pixels_ = std::move(image.pixels);
        return true;
    }
    return LoadPng(bytes);
}

// Decodes into a local vector and touches the members only at the end, so every failure leaves the
// texture unchanged. Once the header has been read, libpng holds memory for the image, which is
// why the early exits call png_image_free.
bool Texture2D::LoadPng(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return false;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return false;
    // A few bytes of header can claim an enormous image (the pixels would not fit in memory):
    // such an image is refused like any other undecodable file.
    if (image.width > kMaxSize || image.height > kMaxSize) {
        png_image_free(&image);
        return false;
    }
    // Reading the header filled in the file's own format. Overwriting it makes libpng convert
    // greyscale, palette or RGB images to the four channels that Color32 expects.
    image.format = PNG_FORMAT_RGBA;
    std::vector<Color32> pixels;
    try {
        pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    } catch (const std::bad_alloc&) {
        png_image_free(&image);
        return false;
    }
    // A negative stride stores the file's top row last, giving the bottom-first order used here.
    const png_int_32 stride = -static_cast<png_int_32>(image.width) * 4;
    if (!png_image_finish_read(&image, nullptr, pixels.data(), stride, nullptr)) {
        png_image_free(&image);
        return false;
    }
    width_ = static_cast<int>(image.width);
    height_ = static_cast<int>(image.height);
    pixels_ = std::move(pixels);
    return true;
}

// Starts from an empty 0x0 texture that the decoder then sizes. JPEG bytes give null here;
// FromImage accepts both formats.
std::shared_ptr<Texture2D> Texture2D::FromPNG(std::span<const std::uint8_t> bytes) {
    auto texture = std::make_shared<Texture2D>(0, 0);
    if (!texture->LoadPng(bytes)) return nullptr;
    return texture;
}

std::shared_ptr<Texture2D> Texture2D::FromImage(std::span<const std::uint8_t> bytes) {
    auto texture = std::make_shared<Texture2D>(0, 0);
    if (!texture->LoadImage(bytes)) return nullptr;
    return texture;
}

// An unreadable file and undecodable contents are logged as different errors. Access is dropped
// only after decoding, and the pixels remain available through gpuPixels().
std::shared_ptr<Texture2D> Texture2D::LoadFromFile(std::string name, const std::string& filePath) {
    std::string error;
    auto bytes = File::ReadAllBytes(filePath, &error);
    if (!bytes) {
        Debug::LogError("Resources: " + error);
        return nullptr;
    }
    auto texture = FromImage(*bytes);
    if (!texture) {
        Debug::LogError("Resources: " + filePath + " is not a PNG or JPEG image");
        return nullptr;
    }
    texture->set_name(std::move(name));
    texture->MakeNoLongerReadable();
    return texture;
}

// Comparing x with width_ - w avoids the overflow that x + w could cause for large arguments. In a
// texture 10 wide, a block 4 wide may start at x = 6 at most. An empty block is allowed, even
// right at the far edge.
void Texture2D::RequireBlock(int x, int y, int w, int h, const char* operation) const {
    if (x < 0 || y < 0 || w < 0 || h < 0 || x > width_ - w || y > height_ - h)
        throw std::out_of_range(std::string(operation) + ": the block (" + std::to_string(x) + ", " +
                                std::to_string(y) + ", " + std::to_string(w) + "x" + std::to_string(h) +
                                ") is outside the " + std::to_string(width_) + "x" + std::to_string(height_) +
                                " texture");
}

// Rows are copied one at a time because a block narrower than the texture is not contiguous in
// pixels_. The result is packed, with blockWidth pixels to a row.
std::vector<Color32> Texture2D::GetPixels(int x, int y, int blockWidth, int blockHeight) const {
    RequireReadable("GetPixels");
    RequireBlock(x, y, blockWidth, blockHeight, "GetPixels");
    std::vector<Color32> out;
    out.reserve(static_cast<std::size_t>(blockWidth) * static_cast<std::size_t>(blockHeight));
    for (int row = 0; row < blockHeight; ++row) {
        const auto first = pixels_.begin() + static_cast<std::ptrdiff_t>(y + row) * width_ + x;
        out.insert(out.end(), first, first + blockWidth);
    }
    return out;
}

// All checks run before the first write, so a call that throws leaves the pixels untouched. The
// input is packed like the result of GetPixels, so a block read there can be written back here.
void Texture2D::SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color32> colors) {
    RequireReadable("SetPixels");
    RequireBlock(x, y, blockWidth, blockHeight, "SetPixels");
    if (colors.size() != static_cast<std::size_t>(blockWidth) * static_cast<std::size_t>(blockHeight))
        throw std::invalid_argument("SetPixels: " + std::to_string(colors.size()) + " colours for a " +
                                    std::to_string(blockWidth) + "x" + std::to_string(blockHeight) +
                                    " block");
    for (int row = 0; row < blockHeight; ++row)
        std::copy_n(colors.begin() + static_cast<std::ptrdiff_t>(row) * blockWidth, blockWidth,
                    pixels_.begin() + static_cast<std::ptrdiff_t>(y + row) * width_ + x);
}

// Source and destination are checked pixel by pixel, and skipped pixels do not shift the rest:
// with sourceX = -2 the first two columns are left alone and source column 0 lands at destX + 2.
// Negative or zero sizes copy nothing.
void Texture2D::ReadPixels(int sourceX, int sourceY, int sourceWidth, int sourceHeight, int destX,
                           int destY) {
    RequireReadable("ReadPixels");
    // Holding the shared pointer keeps the target alive for the whole copy.
    const RenderTexturePtr target = RenderTexture::active();
    const int tw = target ? target->width() : Screen::width();
    const int th = target ? target->height() : Screen::height();
    for (int row = 0; row < sourceHeight; ++row) {
        const int sy = sourceY + row, dy = destY + row;
        if (sy < 0 || sy >= th || dy < 0 || dy >= height_) continue;
        for (int col = 0; col < sourceWidth; ++col) {
            const int sx = sourceX + col, dx = destX + col;
            if (sx < 0 || sx >= tw || dx < 0 || dx >= width_) continue;
            pixels_[static_cast<std::size_t>(dy) * width_ + dx] =
                target ? target->GetPixel(sx, sy) : Color32{0, 0, 0, 255};
        }
    }
}

// Box filter: each new pixel averages its own block of old pixels, and the blocks tile the image
// without gaps or overlap. For example, 4000x3000 with maxSide 1000 becomes 1000x750, each pixel
// averaging a 4x4 block.
void Texture2D::ScaleDownToFit(int maxSide) {
    const int longer = std::max(width_, height_);
    if (maxSide < 1 || longer <= maxSide) return;
    // The new size in double precision, so that the longer side lands exactly on maxSide.
    const double scale = static_cast<double>(maxSide) / longer;
    // Rounding could take the short side of a very thin image to 0, so it is held at 1: 5x1 with
    // maxSide 2 becomes 2x1.
    const int w = std::max(1, static_cast<int>(std::lround(width_ * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(height_ * scale)));
    std::vector<Color32> out(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int ny = 0; ny < h; ++ny) {
        // Block edges come from integer division, so sizes that do not divide evenly give uneven
        // blocks: 5 columns shrunk to 2 are split as 0-1 and 2-4. The product is taken in long
        // long to rule out overflow, and the end is kept at least one past the start so that the
        // count n is never zero.
        const int y0 = static_cast<int>(static_cast<long long>(ny) * height_ / h);
        const int y1 = std::max(y0 + 1, static_cast<int>(static_cast<long long>(ny + 1) * height_ / h));
        for (int nx = 0; nx < w; ++nx) {
            const int x0 = static_cast<int>(static_cast<long long>(nx) * width_ / w);
            const int x1 = std::max(x0 + 1, static_cast<int>(static_cast<long long>(nx + 1) * width_ / w));
            unsigned long long sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx) {
                    const Color32 c = pixels_[static_cast<std::size_t>(sy) * width_ + sx];
                    sum[0] += c.r, sum[1] += c.g, sum[2] += c.b, sum[3] += c.a;
                }
            // Adding n / 2 before dividing rounds to the nearest value instead of down: a sum of 5
            // over 2 pixels gives 3.
            const unsigned long long n = static_cast<unsigned long long>(y1 - y0) * (x1 - x0);
            out[static_cast<std::size_t>(ny) * w + nx] = {static_cast<std::uint8_t>((sum[0] + n / 2) / n),
                                                          static_cast<std::uint8_t>((sum[1] + n / 2) / n),
                                                          static_cast<std::uint8_t>((sum[2] + n / 2) / n),
                                                          static_cast<std::uint8_t>((sum[3] + n / 2) / n)};
        }
    }
    // The old size is needed for indexing throughout the loops, so it is replaced only now,
    // together with the pixels.
    width_ = w;
    height_ = h;
    pixels_ = std::move(out);
}

}  // namespace engine
