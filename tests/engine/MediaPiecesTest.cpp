// The engine pieces under the images of the UI: JPEG decoding, pixel blocks and down-scaling,
// textures and sprites as built-in resources loaded at once or asynchronously, atomic file writes
// off the main thread, and the absolute-address check.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/JpegCodec.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/io/AsyncFileWriter.h"
#include "engine/io/File.h"
#include "engine/resources/Resources.h"
#include "engine/sdk/device/PhotoAlbum.h"
#include "engine/sdk/device/RecordingPhotoAlbum.h"
#include "engine/web/Uri.h"
#include "engine/web/WebRequest.h"
#include "support/JpegFixture.h"
#include "support/QuietLog.h"
#include "support/SteppedPlayer.h"
#include "support/TempFolder.h"
#include "support/WebPump.h"

namespace {

using engine::Color32;
using engine::Texture2D;

// Copies by range rather than as a C string, so zero bytes inside an image do not end the text.
std::string AsText(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

TEST(Jpeg, DecodesColourAndRefusesBrokenData) {
    const auto jpeg = testsupport::SolidJpeg(6, 4, {200, 40, 10, 255});
    auto texture = Texture2D::FromImage(jpeg);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 6);
    EXPECT_EQ(texture->height(), 4);
    const Color32 c = texture->GetPixel(5, 0);
    // JPEG is lossy, so the colours may be off by up to 3 steps. It stores no alpha, which is why
    // alpha must be exactly 255.
    EXPECT_NEAR(c.r, 200, 3);
    EXPECT_NEAR(c.g, 40, 3);
    EXPECT_NEAR(c.b, 10, 3);
    EXPECT_EQ(c.a, 255);
    EXPECT_EQ(Texture2D::FromPNG(jpeg), nullptr);  // the PNG reader stays PNG only

    testsupport::QuietLog quiet;
    std::string error;
    engine::JpegCodec::Image image;
    // Twenty bytes keep the start of the file but not the picture, so decoding begins and then has
    // to fail with a message.
    const std::vector<std::uint8_t> cut(jpeg.begin(), jpeg.begin() + 20);
    EXPECT_FALSE(engine::JpegCodec::Decode(cut, Texture2D::kMaxSize, image, &error));
    EXPECT_FALSE(error.empty());
    // The limit of 5 is below the width of 6. The message must name 6x4, so the size is known when
    // the image is refused.
    EXPECT_FALSE(engine::JpegCodec::Decode(jpeg, 5, image, &error));  // larger than allowed
    EXPECT_NE(error.find("6x4"), std::string::npos);
    Texture2D keep(2, 2);
    // A failed load must leave the existing texture alone: it keeps its width of 2.
    EXPECT_FALSE(keep.LoadImage(cut));
    EXPECT_EQ(keep.width(), 2);
}

TEST(Texture2DBlocks, BlocksReadAndWriteInsideTheTextureOnly) {
    Texture2D t(4, 3);
    const std::vector<Color32> block{{1, 0, 0, 255}, {2, 0, 0, 255}, {3, 0, 0, 255}, {4, 0, 0, 255}};
    // The block is laid out row by row, x first. With its corner at (2, 1), entry 1 lands on (3,
    // 1) and entry 2 starts the next row at (2, 2).
    t.SetPixels(2, 1, 2, 2, block);
    EXPECT_EQ(t.GetPixel(3, 1).r, 2);
    EXPECT_EQ(t.GetPixel(2, 2).r, 3);
    EXPECT_EQ(t.GetPixels(2, 1, 2, 2), block);
    // Starting at x = 3 with width 2 would need column 4, but the last column of a texture 4 wide
    // is 3. The block is refused as a whole instead of being clipped.
    EXPECT_THROW(t.GetPixels(3, 1, 2, 2), std::out_of_range);
    EXPECT_THROW(t.GetPixels(-1, 0, 1, 1), std::out_of_range);
    // A 2 by 2 block needs four colours; three are refused.
    EXPECT_THROW(t.SetPixels(0, 0, 2, 2, std::vector<Color32>(3)), std::invalid_argument);
    t.MakeNoLongerReadable();
    // The block lies inside the texture, so what is refused here is reading after the pixels were
    // given up, not the range.
    EXPECT_THROW(t.GetPixels(0, 0, 1, 1), std::logic_error);
}

TEST(Texture2DBlocks, ScalingDownKeepsTheAspectAndAveragesTheCoveredPixels) {
    Texture2D t(8, 4);
    // The left half is 0 and the right half 200, so a result pixel that mixed the two halves would
    // show a value in between.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) t.SetPixel(x, y, {static_cast<std::uint8_t>(x < 4 ? 0 : 200), 0, 0, 255});
    // Scaling has to work without readable pixels too, which is why the results are checked
    // through gpuPixels().
    t.MakeNoLongerReadable();
    // Fitting 8x4 into 4 halves both sides to 4x2. Each new pixel covers a 2 by 2 block: pixel 3
    // of the first row averages x 6..7, all 200.
    t.ScaleDownToFit(4);
    EXPECT_EQ(t.width(), 4);
    EXPECT_EQ(t.height(), 2);
    EXPECT_EQ(t.gpuPixels()[0].r, 0);
    EXPECT_EQ(t.gpuPixels()[3].r, 200);
    // The limit is only an upper bound; a smaller texture is never enlarged.
    t.ScaleDownToFit(16);  // already fits
    EXPECT_EQ(t.width(), 4);
}

TEST(ResourceTypes, TexturesAndSpritesLoadAtOnceOrInALaterFrame) {
    testsupport::AppFolders app;
    testsupport::SteppedPlayer player;
    Texture2D source(4, 2);
    source.SetPixel(0, 0, {9, 8, 7, 255});
    app.root().Write("builtin/ui/icon.png", AsText(source.EncodeToPNG()));
    app.root().Write("builtin/ui/photo.jpg", AsText(testsupport::SolidJpeg(3, 3, {0, 0, 255, 255})));
    // The same picture is stored under a second name with a .sprite.json beside it, so the pivot
    // is the only difference between the two sprites.
    app.root().Write("builtin/ui/arrow.png", AsText(source.EncodeToPNG()));
    app.root().Write("builtin/ui/arrow.sprite.json", R"({"pivot": [0, 1]})");

    auto texture = engine::Resources::Load<Texture2D>("ui/icon");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->name(), "icon");
    EXPECT_FALSE(texture->isReadable());
    // PNG is lossless, so the pixel must match exactly, unlike the JPEG colours above.
    EXPECT_EQ(texture->gpuPixels()[0], (Color32{9, 8, 7, 255}));
    ASSERT_TRUE(engine::Resources::Load<Texture2D>("ui/photo"));
    EXPECT_EQ(engine::Resources::Load<Texture2D>("ui/photo")->width(), 3);

    auto sprite = engine::Resources::Load<engine::Sprite>("ui/icon");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->rect().width, 4.0f);
    // Without a .sprite.json file the pivot is the centre.
    EXPECT_EQ(sprite->normalizedPivot(), engine::Vector2(0.5f, 0.5f));
    EXPECT_EQ(engine::Resources::Load<engine::Sprite>("ui/arrow")->normalizedPivot(), engine::Vector2(0, 1));
    EXPECT_EQ(engine::Resources::Load<engine::Sprite>("ui/photo"), nullptr);  // sprites are PNG files

    auto request = engine::Resources::LoadAsync<engine::Sprite>("ui/arrow");
    auto missing = engine::Resources::LoadAsync<Texture2D>("ui/none");
    // An asynchronous load is not finished within the call that starts it; the player's next frame
    // completes it.
    EXPECT_FALSE(request->isDone());
    player.Step();
    ASSERT_TRUE(request->isDone());
    // Both ways of loading must hand out the same sprite object, not two equal ones.
    EXPECT_EQ(request->asset<engine::Sprite>(), engine::Resources::Load<engine::Sprite>("ui/arrow"));
    EXPECT_EQ(request->asset<Texture2D>(), nullptr);  // asked as a sprite
    // A load that finds nothing still finishes, so a caller waiting for isDone() does not wait
    // forever; the asset is then null.
    EXPECT_TRUE(missing->isDone());
    EXPECT_EQ(missing->asset<Texture2D>(), nullptr);
}

TEST(AsyncFileWriter, WritesWholeFilesInOrderOffTheMainThreadAndReportsFailures) {
    testsupport::TempFolder folder;
    const std::string path = folder / "cache.png";
    // Twenty writes go to one path, with sizes from 1000 to 1019 bytes. Size 1019 at the end
    // proves that the writes kept their order.
    for (int i = 0; i < 20; ++i)
        engine::AsyncFileWriter::Write(path,
                                       std::vector<std::uint8_t>(1000 + i, static_cast<std::uint8_t>(i)));
    // The writes run on another thread, so the file may be read only after this wait.
    engine::AsyncFileWriter::WaitForPendingWrites();
    EXPECT_EQ(engine::AsyncFileWriter::pendingCount(), 0u);
    auto bytes = engine::File::ReadAllBytes(path);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 1019u);  // the last write wins, whole
    // Nothing is left to remove: finished writes leave no temporary files behind.
    EXPECT_EQ(engine::File::RemoveStaleTemporaries(path), 0);

    // The counter is atomic because the callback need not run on this thread. The plain string is
    // read only after the wait below.
    std::atomic<int> failures = 0;
    std::string reason;
    engine::File::SetWriteFault([](const std::string& p) { return p.ends_with("cache.png"); });
    engine::AsyncFileWriter::Write(path, {1, 2, 3}, [&](const std::string& error) {
        reason = error;
        ++failures;
    });
    engine::AsyncFileWriter::WaitForPendingWrites();
    // The fault is set for the whole File class, so it has to be cleared before other code writes
    // a file with this name.
    engine::File::SetWriteFault({});
    EXPECT_EQ(failures.load(), 1);
    EXPECT_NE(reason.find("refused"), std::string::npos);
    EXPECT_EQ(engine::File::ReadAllBytes(path)->size(), 1019u);  // the old file stays whole
}

TEST(Uri, TellsAbsoluteAddressesFromPaths) {
    struct Case {
        const char* text;
        bool absolute;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8080/a.png", true},
        {"HTTPS://cdn.example/x?y=1", true},
        {"file:///tmp/a.png", true},
        {"data:image/png;base64,AAAA", true},
        {"ui/icon", false},
        {"icon.png", false},
        {"C:/images/a.png", false},
        {"http:/a.png", false},
        {"http://", false},
        {"http:///path", false},
        {"http://a b/c.png", false},
        {"", false},
        {":x", false},
        {"1http://x", false},
        {"mailto:", false},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::Uri::IsWellFormedAbsolute(c.text), c.absolute) << c.text;
}

TEST(WebTexture, AJpegBodyBecomesATexture) {
    testsupport::TempFolder folder;
    folder.Write("face.jpg", AsText(testsupport::SolidJpeg(5, 7, {10, 200, 10, 255})));
    // The folder path begins with a slash, so the address gets the three slashes of a file URL
    // without a host.
    auto request = engine::WebRequest::GetTexture("file://" + (folder / "face.jpg"), true)->SendWebRequest();
    ASSERT_TRUE(testsupport::PumpWebUntilDone(*request));
    ASSERT_TRUE(request->texture());
    EXPECT_EQ(request->texture()->height(), 7);
    EXPECT_FALSE(request->texture()->isReadable());
}

TEST(RenderTargets, ANonReadableTextureIsCopiedThroughATemporaryTargetAndReadBack) {
    Texture2D source(2, 2);
    source.SetPixel(1, 0, {5, 6, 7, 255});
    source.MakeNoLongerReadable();
    auto target = engine::RenderTexture::GetTemporary(4, 4);
    EXPECT_EQ(engine::RenderTexture::temporaryCount(), 1);
    engine::Graphics::Blit(&source, target.get());
    // Stretching 2x2 to 4x4 turns each source pixel into a 2 by 2 block. Source pixel (1, 0) fills
    // x 2..3 and y 0..1, which includes (3, 1).
    EXPECT_EQ(target->GetPixel(3, 1), (Color32{5, 6, 7, 255}));  // stretched
    // ReadPixels takes its pixels from the active target, so the target must be set before the
    // call and is unset again before it is released.
    engine::RenderTexture::set_active(target);
    Texture2D copy(3, 3);
    // The source block starts at (2, 0) and lands at (0, 1) in the copy, filling x 0..1 and y
    // 1..2. Row 0 therefore keeps its initial colour.
    copy.ReadPixels(2, 0, 2, 2, 0, 1);  // the right half of the bottom rows, one row up
    engine::RenderTexture::set_active(nullptr);
    engine::RenderTexture::ReleaseTemporary(target);
    EXPECT_EQ(engine::RenderTexture::temporaryCount(), 0);
    EXPECT_EQ(copy.GetPixel(0, 1), (Color32{5, 6, 7, 255}));
    EXPECT_EQ(copy.GetPixel(0, 0), (Color32{}));  // untouched
    Texture2D locked(1, 1);
    locked.MakeNoLongerReadable();
    EXPECT_THROW(locked.ReadPixels(0, 0, 1, 1, 0, 0), std::logic_error);
}

TEST(PhotoAlbum, TheDeviceDefaultAnswersNoneOnTheNextFrameAndPickedFilesLoadScaledDown) {
    testsupport::SteppedPlayer player;
    int answers = 0;
    // Starts with a text so that an answer of "no picture" can be told from no answer at all.
    std::optional<std::string> path = "unset";
    engine::sdk::PhotoAlbum::Current()->PickImage("image/*", "", [&](std::optional<std::string> p) {
        ++answers;
        path = p;
    });
    // The callback must not run inside PickImage itself; the caller can finish its own set-up
    // first.
    EXPECT_EQ(answers, 0);
    player.Step();
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(path);

    auto album = std::make_shared<engine::sdk::RecordingPhotoAlbum>();
    engine::sdk::PhotoAlbum::Install(album);
    engine::sdk::PhotoAlbum::Current()->PickImage("image/*", "Pick",
                                                  [&](std::optional<std::string> p) { path = p; });
    EXPECT_EQ(album->Texts(), (std::vector<std::string>{"PickImage(image/*, Pick)"}));
    EXPECT_TRUE(album->Answer("/x.png"));
    EXPECT_EQ(path, "/x.png");
    // The pick was already answered, so there is no request left and the second answer is refused.
    EXPECT_FALSE(album->Answer(std::nullopt));
    // The installed album is shared by the whole program; leaving it would pass the recording one
    // on to later tests.
    engine::sdk::PhotoAlbum::Install(nullptr);

    testsupport::TempFolder folder;
    folder.Write("big.jpg", AsText(testsupport::SolidJpeg(30, 60, {1, 2, 3, 255})));
    auto texture = engine::sdk::PhotoAlbum::LoadImageAtPath(folder / "big.jpg", 20);
    ASSERT_TRUE(texture);
    // The longer side decides: 60 shrinks to 20, a third, so the width goes from 30 to 10.
    EXPECT_EQ(texture->width(), 10);
    EXPECT_EQ(texture->height(), 20);
    EXPECT_FALSE(texture->isReadable());
    EXPECT_EQ(engine::sdk::PhotoAlbum::LoadImageAtPath(folder / "none.jpg", 20), nullptr);
}

}  // namespace
