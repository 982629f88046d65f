/*
 * Checks both outputs of the static Log class: the sink installed with M_config, and the text
 * buffer that M_save writes to a file in the persistent folder. That state is static, so LogTest
 * resets it before and after each test and puts the clock source back. Install supplies a sink
 * that turns calls into comparable lines, and FixClock pins the time wherever a timestamp is
 * expected. LogFileTest adds application folders for the tests that save.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/io/File.h"
#include "engine/time/DateTime.h"
#include "framework/log/Log.h"
#include "support/FrameworkTestAccess.h"
#include "support/TempFolder.h"

namespace {

using Ostrel::Framework::E_LogColor;
using Ostrel::Framework::ILog;
using Ostrel::Framework::Log;
using Ostrel::Framework::LogTestAccess;

struct Line {
    std::string kind;
    std::string text;
    // The defaulted comparison lets a whole list of lines be checked at once, covering order, kind
    // and text together.
    bool operator==(const Line&) const = default;
};

class RecordingSink : public ILog {
public:
    void M_info(const std::string& m) override { lines.push_back({"info", m}); }
    void M_warn(const std::string& m) override { lines.push_back({"warn", m}); }
    void M_error(const std::string& m) override { lines.push_back({"error", m}); }
    // Keeps a copy of the text, because the exception is passed by reference and may be gone once
    // the call returns.
    void M_exception(const std::exception& e) override { lines.push_back({"exception", e.what()}); }
    void M_special(const std::string& m) override { lines.push_back({"special", m}); }
    std::vector<Line> lines;
};

// The local clock reads 2024-01-02 03:04:05.006.
void FixClock() {
    // The lambda yields the same instant at each call, so lines logged one after another carry
    // identical times.
    engine::DateTime::SetNowSource([] { return engine::DateTime(2024, 1, 2, 3, 4, 5, 6).Ticks(); }, 0);
}

class LogTest : public ::testing::Test {
protected:
    void SetUp() override { LogTestAccess::Reset(); }
    void TearDown() override {
        LogTestAccess::Reset();
        // Without this, a clock fixed by one test would stay fixed for the tests that follow.
        engine::DateTime::ResetNowSource();
    }

    std::shared_ptr<RecordingSink> Install() {
        auto sink = std::make_shared<RecordingSink>();
        Log::M_config(sink);
        return sink;
    }
};

TEST_F(LogTest, WithoutASinkEveryCallDoesNothing) {
    // Covers the different call shapes before any sink is installed: value lists, no values, a
    // colour, an exception object and an exception made from values.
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
    // A typed null string takes a different route from the nullptr literal, yet both pack as empty
    // text: "a", null, 3 becomes "a,,3".
    const char* nullText = nullptr;
    Log::M_error("x", 5, nullptr);
    Log::M_info("a", nullText, 3);
    Log::M_warn(true, 1.5, 'c');
    Log::M_special();
    Log::M_exception("boom", false);
    // An exception object is handed on with its own message, while the call above packs plain
    // values into one.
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
    FixClock();
    Log::M_info(E_LogColor::green, "a", 1);
    Log::M_info(E_LogColor::red, "r");
    // With no values the text part is empty, so the line goes straight from the colour tag to the
    // two spaces before the time.
    Log::M_info(E_LogColor::blue);
    EXPECT_EQ(sink->lines, (std::vector<Line>{
                               {"info", "<color=#00FF21FF>a,1  2024-01-02 03:04:05:006 </color>"},
                               {"info", "<color=#C86400FF>r  2024-01-02 03:04:05:006 </color>"},
                               {"info", "<color=#0099FFFF>  2024-01-02 03:04:05:006 </color>"},
                           }));
}

class LogFileTest : public LogTest {
protected:
    std::string FileBytes() const {
        auto bytes = engine::File::ReadAllBytes(folders.persistent() + "/mo_projgect_log.txt");
        // The marker keeps an absent file distinct from one that exists but is empty.
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<missing>");
    }
    testsupport::AppFolders folders;
};

TEST_F(LogFileTest, SaveWritesTheBufferAsOneLengthPrefixedText) {
    EXPECT_EQ(Log::local_asset_root_url_persistent(), folders.persistent() + "/");

    // Saving an empty buffer still creates the file, which then holds just a zero count.
    Log::M_save();
    EXPECT_EQ(FileBytes(), std::string(1, '\0'));

    FixClock();
    // The second argument decides whether the time is added after the text; a newline ends the
    // entry either way.
    Log::M_log("first", false);
    Log::M_log("second", true);
    const std::string text = "first\nsecond 2024-01-02 03:04:05:006\n";
    EXPECT_EQ(LogTestAccess::Buffer(), text);
    Log::M_save();
    // The text is 37 bytes long, and a length below 128 fits in one count byte.
    EXPECT_EQ(FileBytes(), std::string(1, static_cast<char>(text.size())) + text);

    // A longer buffer takes a two-byte count (200 = 0xC8 0x01); saving again
    // replaces the file and the buffer keeps its text.
    Log::M_clearLog();
    // 199 letters plus the newline make 200, which is 1 * 128 + 72. The low seven bits go first
    // with the continuation bit set, 72 + 128 = 0xC8, followed by 0x01.
    const std::string longText(199, 'z');
    Log::M_log(longText, false);
    Log::M_save();
    Log::M_save();
    EXPECT_EQ(FileBytes(), std::string("\xC8\x01") + longText + "\n");
    EXPECT_EQ(LogTestAccess::Buffer().size(), 200u);
}

TEST_F(LogFileTest, SaveIntoAMissingFolderFailsToTheCaller) {
    engine::Application::SetPersistentDataPath(folders.root() / "missing");
    // Logging only fills the buffer, so the missing folder is not noticed until the save.
    Log::M_log("x", false);
    EXPECT_THROW(Log::M_save(), std::runtime_error);
}

}  // namespace
