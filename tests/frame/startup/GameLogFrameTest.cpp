/*
 * Runs the log sink inside a stepped player to pin where its lines come out within a frame. A
 * driver component steps FrameUtil once per frame, and info lines wait in a queue until a pass
 * reaches them. A line logged after the driver has updated therefore appears one frame later.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "frame/startup/GameLog.h"
#include "framework/frame/Frame.h"
#include "framework/frame/FrameUtil.h"
#include "framework/log/Log.h"
#include "resources/bundles/paths/Global.h"
#include "support/FrameworkTestAccess.h"
#include "support/QuietLog.h"
#include "support/SteppedPlayer.h"

namespace {

using Ostrel::Framework::Frame;
using Ostrel::Framework::FrameTestAccess;
using Ostrel::Framework::FrameUtil;
using Ostrel::Framework::Log;

// Steps the frame driver once per frame, as the start-up component does.
class DriverBehaviour : public engine::Behaviour {
public:
    void Update() override { FrameUtil::M_update(); }
};

// The app's log sink printing through the framework's frame driver.
class GameLogFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        FrameTestAccess::Reset();
        // Added first, so its Update runs before that of the Logger component the test adds later.
        driver = engine::GameObject::Create("root")->AddComponent<DriverBehaviour>();
    }
    void TearDown() override {
        FrameTestAccess::Reset();
        Ostrel::Framework::LogTestAccess::Reset();
        Ostrel::Game::Global::log_on_screen = false;
    }

    testsupport::SteppedPlayer player;
    DriverBehaviour* driver = nullptr;
};

TEST_F(GameLogFrameTest, GameLogLinesFromAComponentUpdatePrintInTheNextPassBetweenFramesAndRepeats) {
    testsupport::QuietLog quiet;
    engine::LogCapture capture;
    Ostrel::Game::Global::log_on_screen = true;
    Log::M_config(std::make_shared<Ostrel::Game::GameLog>());

    class Marker : public Frame {
    public:
        Marker() { update_active = true; }
        void M_update() override { engine::Debug::Log("frame object"); }
    };
    FrameUtil::M_register(std::make_shared<Marker>());
    FrameUtil::M_register([] {
        engine::Debug::Log("repeat");
        // True keeps the function registered, so it runs again in the second frame.
        return true;
    });
    // A component updated after the driver logs two lines in the first frame.
    class Logger : public engine::Behaviour {
    public:
        void Update() override {
            if (engine::Time::frameCount() != 1) return;
            Log::M_info("one");
            Log::M_info("two");
        }
    };
    driver->gameObject()->AddComponent<Logger>();
    player.StepFrames(2);

    // Frame 1 prints the frame object and the repeat, and then Logger queues its lines. Frame 2
    // runs the frame object, drains the queue and ends with the repeat, which puts the two C#
    // lines in between.
    EXPECT_EQ(
        capture.Lines(engine::LogLevel::Info),
        (std::vector<std::string>{"frame object", "repeat", "frame object", "C#:one", "C#:two", "repeat"}));
}

}  // namespace
