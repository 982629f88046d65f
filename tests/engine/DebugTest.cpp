#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/core/Debug.h"

namespace {

TEST(Debug, CaptureRecordsLevelsAndTextFromManyThreads) {
    engine::Debug::SetEcho(false);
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
    engine::Debug::SetEcho(true);

    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "careful"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "broken"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Exception, "thrown"));
    EXPECT_FALSE(capture.Contains(engine::LogLevel::Error, "hello"));
    EXPECT_EQ(capture.Lines(engine::LogLevel::Info).size(), 401u);
}

}  // namespace
