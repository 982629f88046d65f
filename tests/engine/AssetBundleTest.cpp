/*
 * Checks the bundle format end to end through its public calls: BundleWriter packs assets into
 * bytes, AssetBundle opens them from memory, a file or a stream, and typed loads turn entries back
 * into engine objects. SampleBundle supplies the bytes for the good-path tests and the base for
 * most of the damaged ones. Open bundles sit in a list shared by the whole process, so the fixture
 * empties it after each test. Asynchronous requests complete only when the fixture's player is
 * stepped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/AssetBundleManifest.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/SpriteAtlas.h"
#include "engine/graphics/Texture2D.h"
#include "engine/io/File.h"
#include "engine/io/FileStream.h"
#include "engine/io/Stream.h"
#include "engine/resources/TextAsset.h"
#include "engine/scene/GameObjectTemplate.h"
#include "support/SteppedPlayer.h"
#include "support/TempFolder.h"

namespace {

using engine::AssetBundle;
using engine::AssetType;
using engine::BundleWriter;

std::vector<std::uint8_t> SampleBundle() {
    engine::Texture2D tex(4, 2);
    // The marked pixel is in the last column and second row of a 4 by 2 image, so a swapped axis
    // or flipped row on the way through PNG would move it and be noticed.
    tex.SetPixel(3, 1, {1, 2, 3, 4});
    BundleWriter w;
    w.AddAsset("readme", AssetType::TextAsset, std::string_view("hello"), {{"file", "readme.txt"}});
    w.AddAsset("atlas", AssetType::Texture2D, tex.EncodeToPNG());
    // The rects are x, y, width, height: left covers columns 0 to 1 and right columns 2 to 3 of
    // the 4 by 2 texture. Sprites carry no payload, only metadata that refers to the texture entry
    // by name.
    w.AddAsset("left", AssetType::Sprite, std::string_view(), {{"texture", "atlas"}, {"rect", {0, 0, 2, 2}}});
    w.AddAsset("right", AssetType::Sprite, std::string_view(),
               {{"texture", "atlas"}, {"rect", {2, 0, 2, 2}}});
    // Reuses the name of the texture on purpose, and has to be added after it: the lookup by name
    // alone expects the texture, the first entry.
    w.AddAsset("atlas", AssetType::SpriteAtlas, std::string_view(), {{"sprites", {"left", "right"}}});
    w.AddAsset("click", AssetType::AudioClip, std::string_view(), {{"length", 0.5}});
    w.AddAsset("ui", AssetType::Material,
               std::string_view(R"({"shader": "UI/Default", "colors": {"_Color": [1, 0, 0, 1]}})"));
    w.AddAsset("Panel", AssetType::GameObject, std::string_view(R"({"name": "Panel"})"));
    // The dependencies form a ring, x to y to z and back to x, so a walk that did not remember
    // visited bundles would never finish.
    w.AddAsset("AssetBundleManifest", AssetType::AssetBundleManifest,
               std::string_view(
                   R"({"bundles": {"a/x.lo": ["a/y.lo"], "a/y.lo": ["a/z.lo"], "a/z.lo": ["a/x.lo"]}})"));
    w.AddScene("Game", R"({"objects": [{"name": "GameRoot"}]})");
    return w.Write();
}

class AssetBundleTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT has ended the test early. Without it a bundle left open would still
    // be listed in the next test, and the checks on the number of loaded bundles would fail.
    void TearDown() override { AssetBundle::UnloadAllAssetBundles(true); }
    testsupport::SteppedPlayer player;
};

TEST_F(AssetBundleTest, EveryAssetTypeReadsBack) {
    auto b = AssetBundle::LoadFromMemory(SampleBundle());
    // ASSERT rather than EXPECT, because the lines below dereference the result and a null one
    // would crash the run instead of failing the test.
    ASSERT_TRUE(b);
    EXPECT_EQ(b->LoadAsset<engine::TextAsset>("readme")->text(), "hello");
    EXPECT_EQ(b->LoadAsset<engine::TextAsset>("README.TXT")->text(), "hello");  // by file name, any case
    const auto tex = b->LoadAsset<engine::Texture2D>("atlas");
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->GetPixel(3, 1), (engine::Color32{1, 2, 3, 4}));
    const auto atlas = b->LoadAsset<engine::SpriteAtlas>("atlas");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->spriteCount(), 2);
    EXPECT_EQ(atlas->GetSprite("right")->rect().x, 2.0f);
    // The lookup ignores a "(Clone)" suffix and returns the very same sprite object, not an equal
    // copy.
    EXPECT_EQ(atlas->GetSprite("right(Clone)"), atlas->GetSprite("right"));
    EXPECT_EQ(atlas->GetSprite("right")->texture(), tex);  // one texture, shared
    EXPECT_EQ(atlas->GetSprite("none"), nullptr);
    EXPECT_FLOAT_EQ(b->LoadAsset<engine::AudioClip>("click")->length(), 0.5f);
    EXPECT_EQ(b->LoadAsset<engine::Material>("ui")->color().r, 1.0f);
    EXPECT_TRUE(b->LoadAsset<engine::GameObjectTemplate>("Panel"));
    const auto m = b->LoadAsset<engine::AssetBundleManifest>("AssetBundleManifest");
    ASSERT_TRUE(m);
    // The starting bundle is not listed among its own dependencies, although z leads back to it.
    EXPECT_EQ(m->GetAllDependencies("a/x.lo"),
              (std::vector<std::string>{"a/y.lo", "a/z.lo"}));  // the cycle ends
    // By name alone the first entry of that name; typed loads choose.
    EXPECT_EQ(b->LoadAsset("atlas").type, AssetType::Texture2D);
    // The name exists, but as a texture and a sprite atlas. Asking for another type gives an empty
    // result, not the first entry of that name.
    EXPECT_FALSE(b->LoadAsset("atlas", AssetType::AudioClip));
    // Compares the handles, not the text: a second load returns the object already loaded.
    EXPECT_EQ(b->LoadAsset<engine::TextAsset>("readme"), b->LoadAsset<engine::TextAsset>("readme"));
    EXPECT_TRUE(b->isStreamedSceneAssetBundle());
    EXPECT_EQ(b->GetAllScenePaths(), std::vector<std::string>{"Game"});
}

TEST_F(AssetBundleTest, DamagedOrTruncatedBytesGiveNoBundle) {
    const auto good = SampleBundle();
    std::vector<std::vector<std::uint8_t>> bad;
    // The fixed part is 16 bytes: signature at 0 to 7, version at 8 to 11, header length at 12 to
    // 15. So 7 cuts inside the signature, 15 leaves the length one byte short, 40 keeps 24 bytes
    // of JSON, and the last case loses just the final byte.
    for (std::size_t cut :
         {std::size_t{0}, std::size_t{7}, std::size_t{15}, std::size_t{40}, good.size() - 1})
        bad.emplace_back(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut));
    // Each case starts again from the good bytes, so it has a single fault and no earlier one can
    // hide whether its own check works.
    auto flip = good;
    flip[0] ^= 0xFF;  // signature
    bad.push_back(flip);
    flip = good;
    flip[8] = 9;  // version
    bad.push_back(flip);
    flip = good;
    // Stored low byte first, these read as 0x7FFFFFFF, or 2147483647: far beyond the buffer, yet
    // still positive as a signed 32-bit number, so a test for negative lengths alone would let it
    // through.
    flip[12] = 0xFF, flip[13] = 0xFF, flip[14] = 0xFF, flip[15] = 0x7F;  // header length
    bad.push_back(flip);
    flip = good;
    flip[16] = '#';  // the JSON header's first byte
    bad.push_back(flip);
    // A header whose entry points past the payloads.
    const std::string header =
        R"({"assets": [{"name": "x", "type": "TextAsset", "offset": 0, "size": 1000}]})";
    // Built by hand, with a correct signature, version and header length, so that the entry's
    // range is the sole thing wrong: it claims 1000 bytes where one follows.
    std::vector<std::uint8_t> lying(engine::BundleFormat::kMagic, engine::BundleFormat::kMagic + 8);
    for (std::uint32_t v : {engine::BundleFormat::kVersion, static_cast<std::uint32_t>(header.size())})
        for (int i = 0; i < 4; ++i) lying.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    lying.insert(lying.end(), header.begin(), header.end());
    lying.push_back('a');
    bad.push_back(lying);
    for (std::size_t i = 0; i < bad.size(); ++i) {
        std::string error;
        // The index printed on failure names the case: 0 to 4 are the cuts, 5 the signature, 6 the
        // version, 7 the header length, 8 the JSON, 9 the entry past the payloads.
        EXPECT_FALSE(AssetBundle::LoadFromMemory(bad[i], &error)) << i;
        EXPECT_FALSE(error.empty()) << i;
    }
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
    // A damaged payload is a failed load of that asset, not of the bundle.
    BundleWriter w;
    w.AddAsset("tex", AssetType::Texture2D, std::string_view("not a png"));
    auto b = AssetBundle::LoadFromMemory(w.Write());
    ASSERT_TRUE(b);
    EXPECT_FALSE(b->LoadAsset<engine::Texture2D>("tex"));
}

TEST_F(AssetBundleTest, FilesAndStreamsOpenTheSameBundle) {
    testsupport::TempFolder dir;
    ASSERT_TRUE(engine::File::WriteAllBytes(dir / "s.lo", SampleBundle()));
    auto fromFile = AssetBundle::LoadFromFile(dir / "s.lo");
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(fromFile->name(), "s.lo");
    engine::FileStream stream(dir / "s.lo", engine::FileMode::Open, engine::FileAccess::Read);
    stream.Seek(5);  // the open reads from the start
    auto fromStream = AssetBundle::LoadFromStream(stream);
    ASSERT_TRUE(fromStream);
    // Equal name lists show that the stream, although moved to byte 5 beforehand, was read as the
    // same bundle as the file.
    EXPECT_EQ(fromStream->GetAllAssetNames(), fromFile->GetAllAssetNames());
    EXPECT_FALSE(AssetBundle::LoadFromFile(dir / "missing.lo"));
    // A missing file is reported in two ways: opening a bundle gives an empty result, while
    // constructing the stream throws.
    EXPECT_THROW(engine::FileStream(dir / "missing.lo", engine::FileMode::Open, engine::FileAccess::Read),
                 std::runtime_error);
}

TEST_F(AssetBundleTest, AsynchronousOpensAndLoadsFinishInTheNextFrame) {
    testsupport::TempFolder dir;
    ASSERT_TRUE(engine::File::WriteAllBytes(dir / "s.lo", SampleBundle()));
    auto fromFile = AssetBundle::LoadFromFileAsync(dir / "s.lo");
    auto bytes = std::make_shared<std::vector<std::uint8_t>>(SampleBundle());
    auto fromStream = AssetBundle::LoadFromStreamAsync(std::make_shared<engine::MemoryStream>(*bytes));
    auto broken = AssetBundle::LoadFromMemoryAsync({1, 2, 3});
    EXPECT_FALSE(fromFile->isDone());
    EXPECT_EQ(fromFile->progress(), 0.0f);
    player.Step();
    // Raw pointers give the braced list one element type and leave ownership with the three
    // requests. The failed open must be done as well, or code waiting on it would wait forever.
    for (auto* op : {fromFile.get(), fromStream.get(), broken.get()}) EXPECT_TRUE(op->isDone());
    ASSERT_TRUE(fromFile->assetBundle());
    ASSERT_TRUE(fromStream->assetBundle());
    EXPECT_FALSE(broken->assetBundle());
    EXPECT_FALSE(broken->error().empty());

    auto load = fromFile->assetBundle()->LoadAssetAsync("readme", AssetType::TextAsset);
    auto none = fromFile->assetBundle()->LoadAssetAsync("absent");
    EXPECT_FALSE(load->isDone());
    player.Step();
    ASSERT_TRUE(load->isDone());
    EXPECT_EQ(load->asset().As<engine::TextAsset>()->text(), "hello");
    // An unknown name still completes, with an empty asset.
    EXPECT_TRUE(none->isDone());
    EXPECT_FALSE(none->asset());
}

TEST_F(AssetBundleTest, UnloadClosesTheBundleAndUnusedAssetsAreReleased) {
    auto b = AssetBundle::LoadFromMemory(SampleBundle());
    ASSERT_TRUE(b);
    auto kept = b->LoadAsset<engine::TextAsset>("readme");
    b->LoadAsset<engine::AudioClip>("click");  // held by nothing but the bundle
    // Just the clip counts: the text asset is still held by kept, and entries that were never
    // loaded have nothing to release.
    EXPECT_EQ(AssetBundle::UnloadUnusedAssets(), 1);
    EXPECT_EQ(b->LoadAsset<engine::TextAsset>("readme"), kept);
    EXPECT_EQ(AssetBundle::GetAllLoadedAssetBundles().size(), 1u);
    // With false, assets that are already loaded outlive the bundle; the bundle itself refuses
    // further loads and leaves the shared list.
    b->Unload(false);
    EXPECT_TRUE(b->unloaded());
    EXPECT_FALSE(b->LoadAsset("readme"));
    EXPECT_EQ(kept->text(), "hello");  // a holder keeps its copy
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
}

}  // namespace
