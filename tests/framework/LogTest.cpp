#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/Log.h"
#include "support/FrameworkTestAccess.h"

namespace {

using Ostrel::Framework::E_LogColor;
using Ostrel::Framework::ILog;
using Ostrel::Framework::Log;
using Ostrel::Framework::LogTestAccess;

struct Line {
    std::string kind;
    std::string text;
    bool operator==(const Line&) const = default;
};

class RecordingSink : public ILog {
public:
    void M_info(const std::string& m) override { lines.push_back({"info", m}); }
    void M_warn(const std::string& m) override { lines.push_back({"warn", m}); }
    void M_error(const std::string& m) override { lines.push_back({"error", m}); }
    void M_exception(const std::exception& e) override { lines.push_back({"exception", e.what()}); }
    void M_special(const std::string& m) override { lines.push_back({"special", m}); }
    std::vector<Line> lines;
};

// 2024-01-02 03:04:05.006 local time.
std::chrono::system_clock::time_point FixedNow() {
    std::tm t{};
    t.tm_year = 2024 - 1900;
    t.tm_mon = 0;
    t.tm_mday = 2;
    t.tm_hour = 3;
    t.tm_min = 4;
    t.tm_sec = 5;
    t.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&t)) + std::chrono::milliseconds(6);
}

class LogTest : public ::testing::Test {
protected:
    void SetUp() override { LogTestAccess::Reset(); }
    void TearDown() override { LogTestAccess::Reset(); }

    std::shared_ptr<RecordingSink> Install() {
        auto sink = std::make_shared<RecordingSink>();
        Log::M_config(sink);
        return sink;
    }
};

TEST_F(LogTest, WithoutASinkEveryCallDoesNothing) {
    EXPECT_NO_THROW({
        Log::M_info("a", 1);
        Log::M_warn("b");
        Log::M_error("c", nullptr);
        Log::M_special();
        Log::M_info(E_LogColor::red, "d");
        Log::M_exception(std::runtime_error("e"));
        Log::M_exception("f", 2);
    });
}

TEST_F(LogTest, ValuesArePackedWithCommasAndReachTheMatchingSinkOperation) {
    auto sink = Install();
    const char* nullText = nullptr;
    Log::M_error("x", 5, nullptr);
    Log::M_info("a", nullText, 3);
    Log::M_warn(true, 1.5, 'c');
    Log::M_special();
    Log::M_exception("boom", false);
    Log::M_exception(std::logic_error("thrown"));
    EXPECT_EQ(sink->lines, (std::vector<Line>{{"error", "x,5,"},
                                              {"info", "a,,3"},
                                              {"warn", "True,1.5,c"},
                                              {"special", ""},
                                              {"exception", "boom,False"},
                                              {"exception", "thrown"}}));
}

TEST_F(LogTest, ColouredInfoLineCarriesTheColourAndTheLocalTime) {
    auto sink = Install();
    LogTestAccess::SetClock(&FixedNow);
    Log::M_info(E_LogColor::green, "a", 1);
    Log::M_info(E_LogColor::red, "r");
    Log::M_info(E_LogColor::blue);
    EXPECT_EQ(sink->lines, (std::vector<Line>{
                               {"info", "<color=#00FF21FF>a,1  2024-01-02 03:04:05:006 </color>"},
                               {"info", "<color=#C86400FF>r  2024-01-02 03:04:05:006 </color>"},
                               {"info", "<color=#0099FFFF>  2024-01-02 03:04:05:006 </color>"},
                           }));
}

TEST_F(LogTest, BufferTakesLinesWithAndWithoutTheLocalTime) {
    LogTestAccess::SetClock(&FixedNow);
    Log::M_log("first", false);
    Log::M_log("second", true);
    EXPECT_EQ(LogTestAccess::Buffer(), "first\nsecond 2024-01-02 03:04:05:006\n");
    Log::M_clearLog();
    EXPECT_EQ(LogTestAccess::Buffer(), "");
}

}  // namespace
