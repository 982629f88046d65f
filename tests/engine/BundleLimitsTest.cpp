// What a damaged or hostile bundle cannot make the engine do: parse a header
// nested deep enough to exhaust the stack, decode one payload many times over
// through entries that share it, or decode more than a bundle's share of memory.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/BundleFormat.h"
#include "engine/core/JsonReader.h"
#include "engine/graphics/Texture2D.h"
#include "engine/scene/GameObjectTemplate.h"
#include "support/QuietLog.h"

namespace {

using engine::AssetBundle;
using engine::AssetType;
using engine::BundleFormat;
using engine::JsonReader;

// A bundle file with this header text and payload, as a writer of our own never makes one.
std::vector<std::uint8_t> RawBundle(const std::string& header,
                                    const std::vector<std::uint8_t>& payload = {}) {
    std::vector<std::uint8_t> out(std::begin(BundleFormat::kMagic), std::end(BundleFormat::kMagic));
    for (std::uint32_t v : {BundleFormat::kVersion, static_cast<std::uint32_t>(header.size())})
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    out.insert(out.end(), header.begin(), header.end());
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

std::string Nested(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(JsonReaderTest, NestingIsCountedOutsideStringsAndBoundedBeforeParsing) {
    struct Case {
        std::string text;
        std::size_t maxDepth;
        bool accepted;
    };
    const Case cases[] = {
        {"{}", 1, true},
        {Nested(3), 3, true},
        {Nested(4), 3, false},
        {R"({"a": {"b": [1]}})", 3, true},
        {R"({"a": {"b": [[1]]}})", 3, false},
        {R"(["[[[[{{{{"])", 1, true},        // brackets inside a string
        {R"(["\"[[[[", "]]]]"])", 1, true},  // an escaped quote does not end the string
        {R"(["\\", [[1]]])", 2, false},      // an escaped backslash does
        {"[1, 2", 5, false},                 // not JSON at all
        {Nested(100000), JsonReader::kMaxDepth, false},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto doc = JsonReader::Parse(c.text, &error, c.maxDepth);
        EXPECT_EQ(!doc.is_discarded(), c.accepted) << c.text.substr(0, 40);
        EXPECT_EQ(error.empty(), c.accepted) << c.text.substr(0, 40);
    }
}

TEST(BundleLimitsTest, HeadersAndTemplatesNestedTooDeepAreRefusedNotCrashedOn) {
    testsupport::QuietLog quiet;
    const std::string deepMeta =
        R"({"assets":[{"name":"x","type":"TextAsset","offset":0,"size":0,"meta":{"m":)" + Nested(100000) +
        "}}]}";
    std::string error;
    EXPECT_FALSE(BundleFormat::Parse(RawBundle(deepMeta), &error));
    EXPECT_NE(error.find("JSON"), std::string::npos) << error;
    EXPECT_EQ(AssetBundle::LoadFromMemory(RawBundle(deepMeta)), nullptr);

    std::string deepTemplate = R"({"name": "a", "children": [)";
    for (int i = 0; i < 50000; ++i) deepTemplate += R"({"name": "a", "children": [)";
    EXPECT_EQ(engine::GameObjectTemplate::Parse("deep", deepTemplate, &error), nullptr);
    // A deep but reasonable template still reads.
    std::string fine = R"({"name": "a"})";
    for (int i = 0; i < 50; ++i) fine = R"({"name": "a", "children": [)" + fine + "]}";
    EXPECT_NE(engine::GameObjectTemplate::Parse("fine", fine, &error), nullptr) << error;
}

TEST(BundleLimitsTest, EntriesThatSharePayloadBytesRefuseTheBundle) {
    struct Case {
        const char* name;
        std::uint64_t offsetA, sizeA, offsetB, sizeB;
        bool opens;
    };
    const Case cases[] = {
        {"same range", 0, 8, 0, 8, false},
        {"overlapping tail", 0, 8, 7, 1, false},
        {"inside", 0, 8, 2, 2, false},
        {"adjacent", 0, 4, 4, 4, true},
        {"empty entry at a used place", 0, 8, 3, 0, true},
    };
    for (const auto& c : cases) {
        const std::string header =
            R"({"assets":[{"name":"a","type":"TextAsset","offset":)" + std::to_string(c.offsetA) +
            R"(,"size":)" + std::to_string(c.sizeA) + R"(},{"name":"b","type":"TextAsset","offset":)" +
            std::to_string(c.offsetB) + R"(,"size":)" + std::to_string(c.sizeB) + "}]}";
        std::string error;
        EXPECT_EQ(
            BundleFormat::Parse(RawBundle(header, std::vector<std::uint8_t>(8, 'x')), &error).has_value(),
            c.opens)
            << c.name << ": " << error;
    }
    // A scene sharing an asset's bytes is refused too.
    const std::string scene = R"({"assets":[{"name":"a","type":"TextAsset","offset":0,"size":8}],)"
                              R"("scenes":[{"name":"s","offset":4,"size":4}]})";
    EXPECT_FALSE(BundleFormat::Parse(RawBundle(scene, std::vector<std::uint8_t>(8, 'x')), nullptr));
}

class DecodedLimitTest : public ::testing::Test {
protected:
    void TearDown() override {
        AssetBundle::SetDecodedByteLimit(AssetBundle::kDefaultDecodedByteLimit);
        AssetBundle::UnloadAllAssetBundles(true);
    }
    testsupport::QuietLog quiet;
};

TEST_F(DecodedLimitTest, TheAssetsOfOneBundleDecodeToNoMoreThanTheLimit) {
    const auto png = engine::Texture2D(64, 64).EncodeToPNG();  // 16384 bytes of pixels
    engine::BundleWriter w;
    w.AddAsset("one", AssetType::Texture2D, png);
    w.AddAsset("two", AssetType::Texture2D, png);
    w.AddAsset("note", AssetType::TextAsset, std::string_view("0123456789"));
    AssetBundle::SetDecodedByteLimit(16384 + 10);
    auto bundle = AssetBundle::LoadFromMemory(w.Write());
    ASSERT_TRUE(bundle);

    auto one = bundle->LoadAsset<engine::Texture2D>("one");
    ASSERT_TRUE(one);
    EXPECT_EQ(bundle->decodedBytes(), 16384u);
    EXPECT_EQ(bundle->LoadAsset<engine::Texture2D>("two"), nullptr);  // past the limit: not decoded
    EXPECT_TRUE(bundle->LoadAsset("note"));                           // fits what is left
    EXPECT_EQ(bundle->LoadAsset<engine::Texture2D>("one"), one);      // made once, counted once

    // Released assets give their share back.
    one.reset();
    EXPECT_GE(AssetBundle::UnloadUnusedAssets(), 1);
    EXPECT_TRUE(bundle->LoadAsset<engine::Texture2D>("two"));

    // A claim above the limit by itself is refused from the header alone.
    AssetBundle::SetDecodedByteLimit(1000);
    auto other = AssetBundle::LoadFromMemory(w.Write());
    ASSERT_TRUE(other);
    EXPECT_EQ(other->LoadAsset<engine::Texture2D>("one"), nullptr);
    EXPECT_EQ(other->decodedBytes(), 0u);
}

}  // namespace
