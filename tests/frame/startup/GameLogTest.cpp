/*
 * Checks when log lines come out and in what form. A global switch lets info and warning lines
 * through or drops them as they are logged, and those let through wait for the next
 * FrameUtil::M_update(). Errors, exceptions and special lines skip both the switch and the wait.
 * The sink, the switch and the frame driver are process-wide, so the fixture clears them before
 * and after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "frame/startup/GameLog.h"
#include "framework/frame/FrameUtil.h"
#include "framework/log/Log.h"
#include "resources/bundles/paths/Global.h"
#include "support/FrameworkTestAccess.h"
#include "support/QuietLog.h"

namespace {

using engine::LogLevel;
using Ostrel::Framework::FrameTestAccess;
using Ostrel::Framework::FrameUtil;
using Ostrel::Framework::Log;
using Ostrel::Framework::LogTestAccess;
using Ostrel::Game::GameLog;
using Ostrel::Game::Global;

class GameLogTest : public ::testing::Test {
protected:
    testsupport::QuietLog quiet;
    void SetUp() override {
        FrameTestAccess::ClearDriver();
        LogTestAccess::Reset();
        Global::log_on_screen = false;
        Log::M_config(std::make_shared<GameLog>());
    }
    void TearDown() override {
        Global::log_on_screen = false;
        LogTestAccess::Reset();
        FrameTestAccess::ClearDriver();
    }
    engine::LogCapture capture;
};

TEST_F(GameLogTest, InfoAndWarnAreDroppedWhileOnScreenLoggingIsOff) {
    Log::M_info("lost", 1);
    Log::M_warn("lost too");
    // Switched on after the calls, which must not revive them: a line is judged when it is logged,
    // not when the queue is drained.
    Global::log_on_screen = true;
    FrameUtil::M_update();
    FrameUtil::M_update();
    EXPECT_TRUE(capture.Entries().empty());
}

TEST_F(GameLogTest, InfoAndWarnArePrintedAtTheNextDrainWithTheirPrefixes) {
    Global::log_on_screen = true;
    Log::M_info("a", 1);
    Log::M_warn("w");
    // Switching off after the call does not withdraw the lines.
    Global::log_on_screen = false;
    EXPECT_TRUE(capture.Entries().empty());
    FrameUtil::M_update();
    // Warnings come out at Info level too; the second # in the prefix is what sets them apart.
    EXPECT_EQ(capture.Lines(LogLevel::Info), (std::vector<std::string>{"C#:a,1", "C##:w"}));
    EXPECT_EQ(capture.Entries().size(), 2u);
}

TEST_F(GameLogTest, LinesFromAQueuedActionOrARepeatFunction) {
    // From a queued action: printed in the same drain. From a repeat function
    // (after the drain): printed in the next pass.
    Global::log_on_screen = true;
    FrameUtil::M_nextFrameDo([] { Log::M_info("from action"); });
    FrameUtil::M_register([] {
        Log::M_info("from repeat");
        // False ends the registration after this one run, so the line appears once.
        return false;
    });
    FrameUtil::M_update();
    EXPECT_EQ(capture.Lines(LogLevel::Info), (std::vector<std::string>{"C#:from action"}));
    FrameUtil::M_update();
    EXPECT_EQ(capture.Lines(LogLevel::Info), (std::vector<std::string>{"C#:from action", "C#:from repeat"}));
}

TEST_F(GameLogTest, ErrorExceptionAndSpecialGoOutAtOnceWhateverTheSwitch) {
    // Arguments are joined with commas, and nullptr adds empty text, which leaves the comma at the
    // end of the result.
    Log::M_error("x", 5, nullptr);
    // An exception object gives its what() text, while loose arguments are joined as for an error.
    Log::M_exception(std::runtime_error("bad"));
    Log::M_exception("packed", 2);
    Log::M_special("sp");
    auto entries = capture.Entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].level, LogLevel::Error);
    EXPECT_EQ(entries[0].text, "x,5,");
    EXPECT_EQ(entries[1].level, LogLevel::Exception);
    EXPECT_EQ(entries[1].text, "bad");
    EXPECT_EQ(entries[2].level, LogLevel::Exception);
    EXPECT_EQ(entries[2].text, "packed,2");
    EXPECT_EQ(entries[3].level, LogLevel::Info);
    EXPECT_EQ(entries[3].text, "sp");
}

}  // namespace
