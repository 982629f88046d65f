/*
 * Checks pixel access, PNG encoding and decoding, and size limits of Texture2D. Pixels are
 * addressed from the lower left while PNG rows start at the top, so the encoded bytes are read
 * back both through Texture2D and directly through libpng; a flip made in both directions would
 * otherwise cancel out unseen.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <cstring>

#include "engine/graphics/Texture2D.h"
#include "support/PngFixture.h"

namespace {

using engine::Color32;
using engine::Texture2D;

TEST(Texture2D, PngRoundTripKeepsPixelsWithTheOriginAtTheLowerLeft) {
    Texture2D texture(4, 3);
    // Every pixel differs, so a mirrored or swapped axis shows: (3, 2) becomes {180, 200, 7, 252}.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            texture.SetPixel(x, y,
                             {static_cast<std::uint8_t>(x * 60), static_cast<std::uint8_t>(y * 100), 7,
                              static_cast<std::uint8_t>(255 - x)});
    const auto png = texture.EncodeToPNG();
    auto decoded = Texture2D::FromPNG(png);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->width(), 4);
    EXPECT_EQ(decoded->height(), 3);
    EXPECT_EQ(decoded->gpuPixels(), texture.gpuPixels());

    // The file's first row is the top of the image: y = height - 1.
    png_image image;
    // libpng's simplified interface needs a zeroed struct with its version set before the first
    // call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_memory(&image, png.data(), png.size()));
    // The format has to be chosen before PNG_IMAGE_SIZE, which computes the buffer size from it.
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> raw(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, raw.data(), 0, nullptr));
    // With height 3 the first file pixel is (0, 2), which was set to {0, 200, 7, 255}.
    EXPECT_EQ((Color32{raw[0], raw[1], raw[2], raw[3]}), texture.GetPixel(0, 2));
}

TEST(Texture2D, ReadsClampWritesOutsideAreIgnoredAndBadBytesAreRefused) {
    Texture2D texture(2, 2);
    texture.SetPixel(1, 1, {9, 9, 9, 9});
    texture.SetPixel(5, -1, {1, 1, 1, 1});
    // Reading (7, 9) clamps to (1, 1), and (-3, 0) clamps to the untouched (0, 0).
    EXPECT_EQ(texture.GetPixel(7, 9), (Color32{9, 9, 9, 9}));
    EXPECT_EQ(texture.GetPixel(-3, 0), (Color32{}));

    const std::uint8_t junk[] = {1, 2, 3};
    EXPECT_FALSE(texture.LoadImage(junk));
    // A failed load leaves the existing texture as it was.
    EXPECT_EQ(texture.width(), 2);
    EXPECT_EQ(Texture2D::FromPNG({}), nullptr);

    texture.MakeNoLongerReadable();
    EXPECT_THROW(texture.GetPixel(0, 0), std::logic_error);
    EXPECT_THROW(texture.SetPixel(0, 0, {}), std::logic_error);
    EXPECT_THROW(texture.EncodeToPNG(), std::logic_error);
    EXPECT_THROW(Texture2D(0, 0).EncodeToPNG(), std::logic_error);
}

TEST(Texture2D, ImagesClaimingAHugeSizeAreRefusedNotThrown) {
    const std::pair<std::uint32_t, std::uint32_t> sizes[] = {
        {200000, 200000}, {Texture2D::kMaxSize + 1, 1}, {1, Texture2D::kMaxSize + 1}, {999999, 999999}};
    for (auto [w, h] : sizes) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        const auto png = testsupport::PngClaimingSize(w, h);
        std::shared_ptr<Texture2D> texture;
        EXPECT_NO_THROW(texture = Texture2D::FromPNG(png));
        EXPECT_EQ(texture, nullptr);
    }
    // A texture made by code has the same limit, as a clear error (not a failed huge allocation).
    EXPECT_THROW(Texture2D(Texture2D::kMaxSize + 1, 1), std::invalid_argument);
    EXPECT_THROW(Texture2D(100000, 100000), std::invalid_argument);
    // A negative size is treated as zero, unlike one above the limit, which throws.
    EXPECT_EQ(Texture2D(-4, 2).width(), 0);
    // The header rewrite itself keeps a well-formed file.
    auto same = Texture2D::FromPNG(testsupport::PngClaimingSize(1, 1));
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(same->width(), 1);
}

}  // namespace
