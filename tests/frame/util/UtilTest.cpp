#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

#include "engine/core/Debug.h"
#include "frame/util/Util.h"
#include "framework/util/RandomSource.h"
#include "resources/bundles/paths/Global.h"
#include "support/QuietLog.h"

namespace {

TEST(UtilText, ParseThousandFormatToNumber) {
    struct Case {
        const char* text;
        const char* split;
        const char* expected;
    };
    const Case cases[] = {
        {"12,345K", ",", "12345000"},
        {"5KM", ",", "5000000000"},
        {"", ",", "0"},
        {"1.234.567", ".", "1234567"},
        {"7b", ",", "7000000000"},
        {"3T", ",", "3000000000000"},
        {"2X", ",", "2"},  // other letters append nothing
        {"-1,000", ",", "-1000"},
        {"12,345", ",;", "12345"},  // only the first character splits
    };
    for (const auto& c : cases)
        EXPECT_EQ(Util::ParseThousandFormatToNumber(c.text, c.split), c.expected) << c.text;
    for (const char* bad : {"1.5K", "1K2M", "abc", "1 2"})
        EXPECT_THROW(Util::ParseThousandFormatToNumber(bad, ","), std::exception) << bad;
    EXPECT_THROW(Util::ParseThousandFormatToNumber("12", ""), std::exception);
}

TEST(UtilText, Uid) {
    EXPECT_EQ(Util::Uid("guest_1234"), "1234");
    EXPECT_EQ(Util::Uid("a_b_c"), "c");
    EXPECT_EQ(Util::Uid("plain"), "plain");
    EXPECT_EQ(Util::Uid("trailing_"), "");
}

TEST(UtilNumbers, IntRoundsHalfToEvenAndRejectsNonIntegerText) {
    struct Case {
        double value;
        int expected;
    };
    const Case cases[] = {{2.5, 2},    {3.5, 4},   {-2.5, -2},
                          {1.4999, 1}, {-7.6, -8}, {2147483647.0, 2147483647}};
    for (const auto& c : cases) EXPECT_EQ(Util::Int(c.value), c.expected) << c.value;
    EXPECT_EQ(Util::Int(" 42 "), 42);
    EXPECT_EQ(Util::Int("-17"), -17);
    EXPECT_EQ(Util::Int("+5"), 5);
    for (const char* bad : {"4.5", "", "12a", "0x10", "2147483648", "--1"})
        EXPECT_THROW(Util::Int(bad), std::exception) << bad;
    EXPECT_THROW(Util::Int(3e9), std::overflow_error);
    EXPECT_THROW(Util::Int(std::nan("")), std::overflow_error);
}

TEST(UtilNumbers, FloatRoundsToTwoDecimalsInSinglePrecision) {
    struct Case {
        double value;
        float expected;
    };
    const Case cases[] = {
        {3.14159, 3.14f}, {0.125, 0.12f},  // exact half: ties to even
        {0.375, 0.38f},                    // exact half: ties to even
        {1.005, 1.0f},                     // the float is 1.00499999..., below the half
        {2.0, 2.0f},      {-1.236, -1.24f}, {123456.789, 123456.79f},
    };
    for (const auto& c : cases) EXPECT_EQ(Util::Float(c.value), c.expected) << c.value;
    EXPECT_EQ(Util::Float("2.345"), Util::Float(2.345));
    EXPECT_THROW(Util::Float("two"), std::exception);
}

TEST(UtilNumbers, RandomFloatStaysInsideBothEnds) {
    Ostrel::Framework::RandomSource::Seeded seeded(7);
    float lowest = 10.0f, highest = 0.0f;
    for (int i = 0; i < 2000; ++i) {
        const float v = Util::RandomFloat(1.5f, 2.5f);
        ASSERT_GE(v, 1.5f);
        ASSERT_LE(v, 2.5f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    EXPECT_LT(lowest, 1.6f);
    EXPECT_GT(highest, 2.4f);
    EXPECT_EQ(Util::RandomFloat(3.0f, 3.0f), 3.0f);
}

TEST(UtilDigests, Md5OfTextBytesAndFile) {
    EXPECT_EQ(Util::md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Util::md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Util::md5Data(Util::StringToBytes("abc")), "900150983cd24fb0d6963f7d28e17f72");
    const auto file =
        std::filesystem::temp_directory_path() / ("dravik_md5_" + std::to_string(std::random_device()()));
    std::ofstream(file, std::ios::binary) << "abc";
    std::int64_t size = 0;
    EXPECT_EQ(Util::md5file(file.string(), size), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(size, 3);
    std::filesystem::remove(file);
    try {
        Util::md5file(file.string());
        FAIL() << "no error for a missing file";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()).rfind("md5file() fail, error:", 0), 0u) << e.what();
    }
}

TEST(UtilLog, LogFollowsTheOnScreenSwitchErrorAlwaysWarningNever) {
    testsupport::QuietLog quiet;
    engine::LogCapture capture;
    Ostrel::Game::Global::log_on_screen = false;
    Util::Log("hidden line");
    Util::LogWarning("warning line");
    Util::LogError("error line");
    Ostrel::Game::Global::log_on_screen = true;
    Util::Log("shown line");
    Ostrel::Game::Global::log_on_screen = false;
    EXPECT_FALSE(capture.Contains("hidden line"));
    EXPECT_FALSE(capture.Contains("warning line"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "error line"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "shown line"));
}

}  // namespace
