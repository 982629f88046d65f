#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/bundles/AssetBundle.h"
#include "engine/io/File.h"
#include "engine/resources/TextAsset.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "resources/bundles/crypto/EncryptionStream.h"
#include "resources/bundles/crypto/StreamEncryption.h"
#include "support/SteppedPlayer.h"
#include "support/TempFolder.h"

namespace {

constexpr std::uint32_t kKey = 0xA1B2C3D4;

std::vector<std::uint8_t> Plain(std::size_t n) {
    std::vector<std::uint8_t> v(n);
    std::iota(v.begin(), v.end(), std::uint8_t{7});
    return v;
}

TEST(StreamEncryptionTest, KeyBytesAreLeastSignificantFirst) {
    EXPECT_EQ(StreamEncryption::UInt32ToByte4(kKey), (std::array<std::uint8_t, 4>{0xD4, 0xC3, 0xB2, 0xA1}));
}

TEST(StreamEncryptionTest, TheStreamUnscramblesByFilePositionAcrossOddReadsAndSeeks) {
    testsupport::TempFolder dir;
    auto data = Plain(37);
    auto scrambled = data;
    StreamEncryption::Scramble(scrambled, kKey);
    ASSERT_TRUE(engine::File::WriteAllBytes(dir / "b.lo", scrambled));

    EncryptionStream s(dir / "b.lo", engine::FileMode::Open, engine::FileAccess::Read, kKey);
    std::vector<std::uint8_t> out(64, 0xEE);
    // Reads of 3, 5 and 10 bytes, the second into position 16 of the buffer.
    ASSERT_EQ(s.Read(out, 0, 3), 3);
    ASSERT_EQ(s.Read(out, 16, 5), 5);
    ASSERT_EQ(s.Read(out, 3, 10), 10);
    EXPECT_EQ(std::vector<std::uint8_t>(out.begin(), out.begin() + 3),
              std::vector<std::uint8_t>(data.begin(), data.begin() + 3));
    EXPECT_EQ(std::vector<std::uint8_t>(out.begin() + 16, out.begin() + 21),
              std::vector<std::uint8_t>(data.begin() + 3, data.begin() + 8));
    EXPECT_EQ(std::vector<std::uint8_t>(out.begin() + 3, out.begin() + 13),
              std::vector<std::uint8_t>(data.begin() + 8, data.begin() + 18));
    EXPECT_EQ(out[13], 0xEE);  // untouched outside what was delivered
    ASSERT_TRUE(s.Seek(33));
    ASSERT_EQ(s.Read(out, 0, 10), 4);
    EXPECT_EQ(std::vector<std::uint8_t>(out.begin(), out.begin() + 4),
              std::vector<std::uint8_t>(data.begin() + 33, data.end()));
    EXPECT_EQ(s.Read(out, 0, 10), 0);  // at the end
}

TEST(StreamEncryptionTest, ScrambledBundlesOpenFromTheStreamAndFromBytes) {
    testsupport::TempFolder dir;
    engine::BundleWriter w;
    w.AddAsset("main.lua", engine::AssetType::TextAsset, std::string_view("return 1"),
               {{"file", "main.lua.bytes"}});
    auto bytes = w.Write();
    StreamEncryption::Scramble(bytes, kKey);
    ASSERT_TRUE(engine::File::WriteAllBytes(dir / "s.lo", bytes));

    EncryptionStream s(dir / "s.lo", engine::FileMode::Open, engine::FileAccess::Read, kKey);
    auto fromStream = engine::AssetBundle::LoadFromStream(s);
    ASSERT_TRUE(fromStream);
    EXPECT_EQ(fromStream->LoadAsset<engine::TextAsset>("main.lua.bytes")->text(), "return 1");

    const std::uint32_t saved = StreamEncryption::encryKey;
    StreamEncryption::encryKey = kKey;
    StreamEncryption::DecryptAssetBundle(bytes);
    StreamEncryption::encryKey = saved;
    auto fromBytes = engine::AssetBundle::LoadFromMemory(bytes);
    ASSERT_TRUE(fromBytes);
    EXPECT_TRUE(fromBytes->Contains("main.lua"));
    engine::AssetBundle::UnloadAllAssetBundles(true);
}

// Hosts the in-memory routine and counts the bytes it has done after each frame.
class Unscrambler : public engine::Behaviour {
public:
    std::vector<std::uint8_t> data;
    void Run() { StartCoroutine(StreamEncryption::DecryptAssetBundleAsync(data)); }
};

TEST(StreamEncryptionTest, TheInMemoryRoutineDoes2048BytesPerFrame) {
    testsupport::SteppedPlayer player;
    const std::uint32_t saved = StreamEncryption::encryKey;
    StreamEncryption::encryKey = kKey;
    auto* u = engine::GameObject::Create("u")->AddComponent<Unscrambler>();
    const auto plain = Plain(4097);
    u->data = plain;
    StreamEncryption::Scramble(u->data, kKey);
    auto done = [&] {
        std::size_t n = 0;
        while (n < plain.size() && u->data[n] == plain[n]) ++n;
        return n;
    };
    u->Run();
    EXPECT_EQ(done(), 1u);  // byte 0 in the first step
    player.Step();
    EXPECT_EQ(done(), 2049u);
    player.Step();
    EXPECT_EQ(done(), 4097u);
    StreamEncryption::encryKey = saved;
}

TEST(StreamEncryptionTest, TheKeyIsASetting) {
    const std::uint32_t saved = StreamEncryption::encryKey;
    EXPECT_TRUE(StreamEncryption::ApplySettings(
        nlohmann::json::parse(R"({"StreamEncryption": {"encryKey": 4294967295}})")));
    EXPECT_EQ(StreamEncryption::encryKey, 4294967295u);
    EXPECT_FALSE(
        StreamEncryption::ApplySettings(nlohmann::json::parse(R"({"StreamEncryption": {"encryKey": -1}})")));
    EXPECT_FALSE(StreamEncryption::ApplySettings(
        nlohmann::json::parse(R"({"StreamEncryption": {"encryKey": 4294967296}})")));
    EXPECT_EQ(StreamEncryption::encryKey, 4294967295u);
    StreamEncryption::encryKey = saved;
}

}  // namespace
