/*
 * Checks that a guarded call stops whatever its body throws, writes it as one log line and reports
 * through its bool result whether the body finished. Stored exceptions must yield the same text as
 * caught ones, and the scoped log silencer must restore the echo setting even when nested.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Guard.h"
#include "support/QuietLog.h"

namespace {

using engine::LogLevel;

TEST(Guard, ACallThatReturnsBuildsNoMessageAndLogsNothing) {
    engine::LogCapture capture;
    bool ran = false;
    int described = 0;
    EXPECT_TRUE(engine::RunGuarded([&] { ran = true; },
                                   [&] {
                                       // The context can be a callable so that its text is built
                                       // only on failure; the counter shows it never ran.
                                       ++described;
                                       return std::string("never");
                                   }));
    EXPECT_TRUE(ran);
    EXPECT_EQ(described, 0);
    EXPECT_TRUE(capture.Entries().empty());
}

TEST(Guard, WhatACallThrowsIsLoggedWithItsContextAndGoesNoFurther) {
    testsupport::QuietLog quiet;
    engine::LogCapture capture;
    EXPECT_FALSE(engine::RunGuarded([] { throw std::runtime_error("broken"); }, "Frame hook (Poll)"));
    // A thrown int is no std::exception and has no message, so the text falls back to a fixed
    // phrase.
    EXPECT_FALSE(engine::RunGuarded([] { throw 42; }, [] { return std::string("Player.Update"); }));
    EXPECT_FALSE(engine::RunGuarded([] { throw std::logic_error("alone"); }, ""));
    EXPECT_FALSE(engine::RunGuarded([] { throw std::runtime_error("bad area"); }, "Lua bindings of x failed",
                                    LogLevel::Error));

    EXPECT_EQ(
        capture.Lines(LogLevel::Exception),
        (std::vector<std::string>{"Frame hook (Poll): broken", "Player.Update: unknown exception", "alone"}));
    EXPECT_EQ(capture.Lines(LogLevel::Error),
              (std::vector<std::string>{"Lua bindings of x failed: bad area"}));
}

TEST(Guard, AStoredExceptionIsDescribedLikeACaughtOne) {
    EXPECT_EQ(engine::ExceptionText(std::make_exception_ptr(std::out_of_range("past the end"))),
              "past the end");
    EXPECT_EQ(engine::ExceptionText(std::make_exception_ptr(3.5)), "unknown exception");
    EXPECT_EQ(engine::ExceptionText(nullptr), "unknown exception");
}

TEST(QuietLog, PutsTheEchoBackAsItFoundIt) {
    engine::Debug::SetEcho(true);
    {
        testsupport::QuietLog outer;
        EXPECT_FALSE(engine::Debug::Echo());
        { testsupport::QuietLog inner; }
        // The inner object found the echo already off and must leave it off; simply switching it
        // on at the end would fail here.
        EXPECT_FALSE(engine::Debug::Echo());
    }
    EXPECT_TRUE(engine::Debug::Echo());
}

}  // namespace
