/*
 * Logs from the main thread and from four workers at once, then checks that no line is lost, given
 * the wrong level or mixed with another. One test reads the lines back through a capture object,
 * the other from the standard error stream.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/core/Debug.h"
#include "support/QuietLog.h"

namespace {

TEST(Debug, CaptureRecordsLevelsAndTextFromManyThreads) {
    testsupport::QuietLog quiet;
    engine::LogCapture capture;
    engine::Debug::Log("hello");
    engine::Debug::LogWarning("careful");
    engine::Debug::LogError("broken");
    engine::Debug::LogException(std::runtime_error("thrown"));
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 100; ++i) engine::Debug::Log("worker");
        });
    for (auto& th : threads) th.join();

    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "careful"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "broken"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Exception, "thrown"));
    EXPECT_FALSE(capture.Contains(engine::LogLevel::Error, "hello"));
    // One "hello" and 4 × 100 worker lines; the warning, error and exception count under their own
    // levels.
    EXPECT_EQ(capture.Lines(engine::LogLevel::Info).size(), 401u);
}

TEST(Debug, StandardErrorShowsEachLineWholeWithItsMark) {
    ::testing::internal::CaptureStderr();
    // The explicit length keeps the zero byte and what follows it inside the string.
    engine::Debug::LogError(std::string("zero\0inside", 11));
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 50; ++i) engine::Debug::LogWarning("from a worker thread");
        });
    for (auto& th : threads) th.join();
    const std::string out = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(out.rfind(std::string("[E] zero\0inside\n", 16), 0), 0u);
    std::size_t lines = 0;
    // Starts after the error line. The order of the workers is open, but their text is the same,
    // so any torn or merged line fails the comparison.
    for (std::size_t at = out.find('\n') + 1; at < out.size(); ++lines) {
        const std::size_t end = out.find('\n', at);
        ASSERT_NE(end, std::string::npos);
        EXPECT_EQ(out.substr(at, end - at), "[W] from a worker thread");
        at = end + 1;
    }
    EXPECT_EQ(lines, 200u);
}

}  // namespace
