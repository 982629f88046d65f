// File lists as the modules read them: the line format, repeated paths, and
// the paths that may not leave the module folder.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/bundles/ResManager.h"
#include "resources/hotupdate/check/AssetCheckModule.h"
#include "resources/hotupdate/check/ItemLine.h"
#include "resources/hotupdate/check/ItemModule.h"
#include "support/HotUpdateTestSupport.h"
#include "support/SteppedPlayer.h"

namespace {

using Ostrel::AssetCheck::ItemLine;
using Ostrel::AssetCheck::ItemLineMap;
using Ostrel::AssetCheck::ItemModule;

std::vector<std::string> Read(const ItemLineMap& map) {
    std::vector<std::string> out;
    for (const auto& l : map) out.push_back(l.ToString());
    return out;
}

TEST(ItemModuleTest, ListLinesAreTrimmedSplitAtBarsAndARepeatedPathKeepsItsLastLineInItsFirstPlace) {
    ItemLineMap map;
    // A line of blanks is a line, and one without fields: the list is malformed, its sound lines are kept.
    EXPECT_FALSE(ItemModule::SetFilesContent(" a b.lo | AB12 | 7 |extra\r\n\r\nz.lo|00|1\n   \n", map));
    EXPECT_EQ(Read(map), (std::vector<std::string>{"a b.lo|AB12|7", "z.lo|00|1"}));
    ItemLineMap strict;
    EXPECT_FALSE(ItemModule::SetFilesContent("z.lo|00|seven\n", strict));
    EXPECT_FALSE(ItemModule::SetFilesContent("z.lo|00\n", strict));
    EXPECT_TRUE(ItemModule::SetFilesContent("z.lo|00|1\r\nq.lo|01|2\nz.lo|02|3\n", strict));
    EXPECT_EQ(Read(strict), (std::vector<std::string>{"z.lo|02|3", "q.lo|01|2"}));
    EXPECT_EQ(strict.Find("z.lo")->m_line, "z.lo|02|3");
}

TEST(ItemModuleTest, PathsThatWouldLeaveTheModuleFolderAreDropped) {
    ItemLineMap map;
    ASSERT_TRUE(ItemModule::SetFilesContent(
        "ok/a.lo|00|1\n/abs.lo|00|1\n../up.lo|00|1\nx/../../up.lo|00|1\nx\\..\\..\\up.lo|00|1\n"
        "C:/drive.lo|00|1\nc:drive.lo|00|1\n|00|1\n./.|00|1\nbad\x01name.lo|00|1\nx/./b.lo|00|1\n",
        map));
    EXPECT_EQ(Read(map), (std::vector<std::string>{"ok/a.lo|00|1", "x/./b.lo|00|1"}));
}

TEST(ItemModuleTest, SizesAreReadAs64BitAndBackslashesBecomeSlashes) {
    struct Case {
        const char* line;
        bool parses;
        std::int64_t size;
        const char* path;
    };
    const Case cases[] = {
        {"big.lo|00|3221226967", true, 3221226967LL, "big.lo"},  // a 3 GiB file
        {"max.lo|00|9223372036854775807", true, INT64_MAX, "max.lo"},
        {"over.lo|00|9223372036854775808", false, 0, ""},
        {"lua\\x.lo|00| 5 ", true, 5, "lua/x.lo"},
        {"a\\b\\c.lo|00|+1", true, 1, "a/b/c.lo"},
        {"n.lo|00|1.5", false, 0, ""},
    };
    for (const auto& c : cases) {
        std::string why;
        const auto line = ItemLine::Parse(c.line, &why);
        ASSERT_EQ(line.has_value(), c.parses) << c.line << ": " << why;
        if (!line) continue;
        EXPECT_EQ(line->size, c.size) << c.line;
        EXPECT_EQ(line->fileName, c.path) << c.line;
    }
}

TEST(ItemModuleTest, AModuleNameIsOneSafeFolderName) {
    for (const char* bad : {"", ".", "..", "../x", "a/b", "a\\b", "/abs", "c:", "x\ny"})
        EXPECT_FALSE(ItemModule::IsSafeName(bad)) << bad;
    for (const char* good : {"assetbundleinfo", "game1", "Game_1-b"})
        EXPECT_TRUE(ItemModule::IsSafeName(good)) << good;
    EXPECT_EQ(ItemModule::PackSuffix("VekMenu"), "vekmenu.lo");
    EXPECT_EQ(ItemModule::PackSuffix("vekmenu.lo"), "vekmenu.lo");
    // One rule with the resource system: the key a module checks is the key it loads.
    for (const char* name : {"VekMenu", "vekmenu.lo", "VEKMENU.LO", "panels/VekMenu", "a.LO.b"})
        EXPECT_EQ(ItemModule::PackSuffix(name), Ostrel::Game::ResManager::PackSuffix(name)) << name;
}

TEST(AssetCheckModuleTest, TheLeastRecentlyUsedChildIsPickedAndBecomesTheMostRecent) {
    testsupport::ResetHotUpdate();
    testsupport::SteppedPlayer player;
    auto& registry = Ostrel::AssetCheck::AssetCheckModule::Instance();
    EXPECT_EQ(registry.GetCacheUnModule(), nullptr);
    auto a = registry.GetModule("a");
    player.Step(1.0);
    auto b = registry.GetModule("b");
    player.Step(1.0);
    registry.GetModule("assetbundleinfo");
    EXPECT_EQ(registry.GetModule("a"), a);  // the same module, used again now
    player.Step(1.0);
    EXPECT_EQ(registry.GetCacheUnModule(), b);
    player.Step(1.0);
    EXPECT_EQ(registry.GetCacheUnModule(), a);
    testsupport::ResetHotUpdate();
}

}  // namespace
