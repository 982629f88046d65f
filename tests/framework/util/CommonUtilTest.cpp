#include "framework/util/CommonUtil.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "framework/util/FormatUtil.h"
#include "framework/util/GMath.h"
#include "framework/util/Md5.h"
#include "framework/util/RandomSource.h"
#include "framework/util/WeightRandom.h"

namespace {

using Ostrel::FormatUtil;
using Ostrel::Framework::GMath;
using Ostrel::Framework::Md5;
using Ostrel::Framework::RandomSource;
using Ostrel::Framework::WeightRandom;
using Ostrel::Game::CommonUtil;

TEST(CommonUtil, Md5DigestsOfUtf8Text) {
    struct Case {
        std::string source;
        const char* digest;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {"\xe4\xbd\xa0\xe5\xa5\xbd", "7eca689f0d3389d9dea66ae112e5cfd7"},  // 你好
        {std::string("a\0b", 3), "70350f6027bce3713f6b76473084309b"},
    };
    for (const auto& c : cases) EXPECT_EQ(CommonUtil::Md5String(c.source), c.digest) << c.digest;
    EXPECT_EQ(Md5::Hex("abc", true), "900150983CD24FB0D6963F7D28E17F72");
}

TEST(CommonUtil, TrimZero) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"1.500", "1.5"},  {"2.000", "2"},   {"100.0", "100"}, {"120", "120"}, {".0", ""},     {"0.0", "0"},
        {"10.50", "10.5"}, {"1.05", "1.05"}, {"", ""},         {"1.", "1"},    {"100", "100"}, {"0.", "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(CommonUtil::TrimZero(c.in), c.out) << c.in;
}

TEST(CommonUtil, ModuleNameOfResourcePaths) {
    struct Case {
        const char* path;
        const char* module;
        const char* oldUrl;
    };
    const Case cases[] = {
        {"builds/modules/fish/a.lo", "fish", "builds/modules/fish/a.lo"},
        {"builds/lua/com/x/games/slots/main.lua", "slots", "builds/lua/com/x/games/slots/main.lua"},
        {"builds/ui/a.lo", "home", "builds/ui/a.lo"},
        {"builds", "home", "builds"},
        {"builds/modules", "home", "builds/modules"},
        {"builds/lua/com/x/games/slots", "home", "builds/lua/com/x/games/slots"},
        {"fish/builds/ui/a.lo", "fish", "builds/ui/a.lo"},
        {"fish/builds/fish/builds/x", "fish", "builds/builds/x"},
        {"fish/other/a.lo", "fish", "fish/other/a.lo"},
        {"/builds/a", "", "builds/a"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        std::string oldUrl = "stale";
        EXPECT_EQ(CommonUtil::getModuleName(c.path, oldUrl), c.module) << c.path;
        EXPECT_EQ(oldUrl, c.oldUrl) << c.path;
    }
    // The out text may be the path itself.
    std::string same = "fish/builds/ui/a.lo";
    EXPECT_EQ(CommonUtil::getModuleName(same, same), "fish");
    EXPECT_EQ(same, "builds/ui/a.lo");
    EXPECT_STREQ(CommonUtil::default_asset_module_name, "home");
    EXPECT_EQ(CommonUtil::GetNowPlatForm(), "Android");
}

TEST(CommonUtil, RandomNumbersStayInTheirRanges) {
    RandomSource::Seeded seeded(7);
    EXPECT_EQ(CommonUtil::GetRoundNum(3, 3), 3);
    EXPECT_EQ(GMath::M_random(3, 3), 3);
    bool seenLow = false, seenHigh = false;
    for (int i = 0; i < 400; ++i) {
        const int below = CommonUtil::GetRoundNum(-2, 2);
        EXPECT_TRUE(below >= -2 && below < 2) << below;
        const int both = GMath::M_random(-2, 2);
        EXPECT_TRUE(both >= -2 && both <= 2) << both;
        seenLow = seenLow || both == -2;
        seenHigh = seenHigh || both == 2;
    }
    EXPECT_TRUE(seenLow && seenHigh);
    EXPECT_EQ(GMath::M_random(2147483647, 2147483647), 2147483647);
    EXPECT_THROW(CommonUtil::GetRoundNum(4, 3), std::invalid_argument);
    EXPECT_THROW(GMath::M_random(4, 3), std::invalid_argument);
}

TEST(CommonUtil, SeededDrawsRepeat) {
    const auto draws = [] {
        RandomSource::Seeded seeded(42);
        std::string out;
        for (int i = 0; i < 20; ++i) out += std::to_string(CommonUtil::GetRoundNum(0, 1000)) + ",";
        return out;
    };
    EXPECT_EQ(draws(), draws());
}

TEST(WeightRandom, DrawsFollowTheWeights) {
    RandomSource::Seeded seeded(1234);
    WeightRandom pick;
    pick.Put(1, 3);
    pick.Put(2, 1);
    pick.Put(3, 0);
    pick.Put(4, -5);
    EXPECT_EQ(pick.values(), (std::vector<int>{1, 1, 1, 2}));
    int ones = 0;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) {
        const int v = pick.Random();
        ASSERT_TRUE(v == 1 || v == 2) << v;
        ones += v == 1;
    }
    EXPECT_NEAR(static_cast<double>(ones) / draws, 0.75, 0.03);

    pick.Reset();
    EXPECT_THROW(pick.Random(), std::logic_error);
    pick.Put(9, 1);
    EXPECT_EQ(pick.Random(), 9);
}

TEST(FormatUtil, ClockTexts) {
    struct Case {
        int seconds;
        const char* hours;
        const char* minutes;
    };
    const Case cases[] = {
        {0, "00:00:00", "00:00"},
        {59, "00:00:59", "00:59"},
        {61, "00:01:01", "01:01"},
        {3725, "01:02:05", "02:05"},
        {90061, "25:01:01", "01:01"},
        {36000, "10:00:00", "00:00"},
        {2147483647, "596523:14:07", "14:07"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatUtil::M_timeStringToHours(c.seconds), c.hours) << c.seconds;
        EXPECT_EQ(FormatUtil::M_timeStringToMinutes(c.seconds), c.minutes) << c.seconds;
    }
}

}  // namespace
