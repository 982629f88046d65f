#pragma once
// Test-only access to the framework's web queues (HTTP and download) and a small driver for tests that run
// them on a stepped player: frames are stepped (the web client pumps in each) until a condition holds, with
// a wall-clock guard. Nothing sleeps: between frames the test waits for network activity.

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/web/WebClient.h"
#include "framework/http/HttpUtil.h"
#include "framework/http/LoadUtil.h"
#include "framework/log/ILog.h"
#include "framework/log/Log.h"
#include "support/SteppedPlayer.h"

namespace Ostrel::Framework {

struct HttpQueueTestAccess {
    static void Reset() {
        HttpUtil& q = HttpUtil::www_util();
        q.task_queue.clear();
        q.cur_task.reset();
        q.www.reset();
        HttpUtil::game_brusk = nullptr;
    }
};

struct LoadQueueTestAccess {
    static void Reset() {
        LoadUtil& q = LoadUtil::www_util();
        q.task_queue.clear();
        q.cur_task.reset();
        q.www.reset();
        q.update_active = false;
        LoadUtil::game_brusk = nullptr;
    }
};

}  // namespace Ostrel::Framework

namespace testsupport {

// A log sink that keeps "level:text" lines.
class RecordingLog : public Ostrel::Framework::ILog {
public:
    void M_info(const std::string& m) override { lines.push_back("info:" + m); }
    void M_warn(const std::string& m) override { lines.push_back("warn:" + m); }
    void M_error(const std::string& m) override { lines.push_back("error:" + m); }
    void M_exception(const std::exception& e) override {
        lines.push_back(std::string("exception:") + e.what());
    }
    void M_special(const std::string& m) override { lines.push_back("special:" + m); }
    std::vector<std::string> lines;
};

// Steps frames until done() holds; false when the guard ran out first.
inline bool StepUntil(testsupport::SteppedPlayer& player, const std::function<bool()>& done,
                      std::chrono::milliseconds guard = std::chrono::milliseconds(10000)) {
    const auto deadline = std::chrono::steady_clock::now() + guard;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        player.Step();
        engine::WebClient::Instance().Wait(std::chrono::milliseconds(10));
    }
    return true;
}

}  // namespace testsupport
