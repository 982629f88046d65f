/*
 * Writes, reads and hashes files in a temporary folder and checks the number added to download
 * addresses. Failures are told in different ways, which a caller has to know: CreateFile returns
 * false, Md5File throws, and ReadFile gives an empty string.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/File.h"
#include "resources/hotupdate/AssetUpdata_Utils.h"
#include "support/TempFolder.h"

namespace {

using AssetUpdata::AssetUpdata_Utils;

std::vector<std::uint8_t> B(const std::string& s) {
    return {s.begin(), s.end()};
}

TEST(AssetUpdataUtilsTest, CreateFileWritesWholeFilesAndSaysWhenItFails) {
    testsupport::TempFolder dir;
    const std::string file = dir / "a/b/c.lo";
    const auto longer = B("a longer content");
    EXPECT_TRUE(
        AssetUpdata_Utils::CreateFile(file, std::span<const std::uint8_t>(longer)));  // folder chain made
    // Shorter content shows that the file is replaced as a whole: writing over its start would
    // leave "shortger content".
    const auto shorter = B("short");
    EXPECT_TRUE(AssetUpdata_Utils::CreateFile(file, std::span<const std::uint8_t>(shorter)));
    EXPECT_EQ(*engine::File::ReadAllText(file), "short");

    // A failed write keeps the old file whole and reports false.
    engine::File::SetWriteFault([](const std::string&) { return true; });
    EXPECT_FALSE(AssetUpdata_Utils::CreateFile(file, std::span<const std::uint8_t>(longer)));
    // The fault hook is static and would make later writes fail as well, so it is removed at once.
    engine::File::SetWriteFault(nullptr);
    EXPECT_EQ(*engine::File::ReadAllText(file), "short");
    // Without content nothing is written, not even an empty file.
    EXPECT_FALSE(AssetUpdata_Utils::CreateFile(dir / "none.lo", std::nullopt));
    EXPECT_FALSE(engine::File::Exists(dir / "none.lo"));
    // A folder that cannot be made (a file stands in its place).
    EXPECT_FALSE(AssetUpdata_Utils::CreateFile(file + "/x", std::span<const std::uint8_t>(shorter)));
}

TEST(AssetUpdataUtilsTest, DigestsAndAddresses) {
    testsupport::TempFolder dir;
    dir.Write("t.txt", "héllo");
    // The accented letter takes more than one byte, so both digests must come from the same
    // encoded bytes.
    EXPECT_EQ(AssetUpdata_Utils::Md5String("héllo"), AssetUpdata_Utils::Md5File(dir / "t.txt"));
    EXPECT_EQ(AssetUpdata_Utils::Md5String("").size(), 32u);
    EXPECT_THROW(AssetUpdata_Utils::Md5File(dir / "missing"), std::runtime_error);
    for (int i = 0; i < 20; ++i) {
        const std::string url = AssetUpdata_Utils::RoundURL("http://h/a");
        ASSERT_EQ(url.rfind("http://h/a?datatime=", 0), 0u);
        // The address and "?datatime=" are ten characters each, so the number starts at 20. It
        // must lie between 0 and 9999 without leading zeros.
        const std::string n = url.substr(20);
        EXPECT_TRUE(!n.empty() && (n == "0" || n[0] != '0') && std::stoi(n) < 10000) << url;
    }
    EXPECT_EQ(AssetUpdata_Utils::ReadFile(dir / "missing"), "");
}

}  // namespace
