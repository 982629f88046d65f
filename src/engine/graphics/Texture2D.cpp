#include "engine/graphics/Texture2D.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <stdexcept>

namespace engine {

static_assert(sizeof(Color32) == 4, "Color32 is packed RGBA");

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

Color32 Texture2D::GetPixel(int x, int y) const {
    RequireReadable("GetPixel");
    if (pixels_.empty()) return {};
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    RequireReadable("GetPixelBilinear");
    if (pixels_.empty()) return Color::clear();
    if (!std::isfinite(u)) u = 0.0f;
    if (!std::isfinite(v)) v = 0.0f;
    const float fx = std::clamp(u, 0.0f, 1.0f) * static_cast<float>(width_) - 0.5f;
    const float fy = std::clamp(v, 0.0f, 1.0f) * static_cast<float>(height_) - 0.5f;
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

std::span<Color32> Texture2D::GetRawTextureData() {
    RequireReadable("GetRawTextureData");
    return pixels_;
}

std::span<const Color32> Texture2D::GetRawTextureData() const {
    RequireReadable("GetRawTextureData");
    return pixels_;
}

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
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels_.data(), stride, nullptr))
        throw std::runtime_error(std::string("EncodeToPNG: ") + image.message);
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels_.data(), stride, nullptr))
        throw std::runtime_error(std::string("EncodeToPNG: ") + image.message);
    out.resize(size);
    return out;
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes) {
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
    image.format = PNG_FORMAT_RGBA;
    std::vector<Color32> pixels;
    try {
        pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    } catch (const std::bad_alloc&) {
        png_image_free(&image);
        return false;
    }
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

std::shared_ptr<Texture2D> Texture2D::FromPNG(std::span<const std::uint8_t> bytes) {
    auto texture = std::make_shared<Texture2D>(0, 0);
    if (!texture->LoadImage(bytes)) return nullptr;
    return texture;
}

}  // namespace engine
