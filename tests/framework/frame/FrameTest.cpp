/*
 * Runs FrameUtil inside stepped engine frames and checks what is built on it: the interval
 * time-outs of Frame and the key polling of InputUtil. Each player step calls the driver's Update,
 * which makes one FrameUtil pass. Ids, registrations and key state are shared by the whole
 * process, so the fixture resets them before and after each test, and the expected ids hold only
 * because of that.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "framework/frame/Frame.h"
#include "framework/frame/FrameUtil.h"
#include "framework/frame/InputUtil.h"
#include "framework/log/Log.h"
#include "support/FrameworkTestAccess.h"
#include "support/SteppedPlayer.h"

namespace {

using engine::KeyCode;
using Ostrel::Framework::EnumKeyEvent;
using Ostrel::Framework::Frame;
using Ostrel::Framework::FrameTestAccess;
using Ostrel::Framework::FrameUtil;
using Ostrel::Framework::InputUtil;
using Ostrel::Framework::Log;

// Steps the frame driver once per frame, as the start-up component does.
class DriverBehaviour : public engine::Behaviour {
public:
    void Update() override { FrameUtil::M_update(); }
};

// A frame object that counts its time-outs by frame.
class TickFrame : public Frame {
public:
    // The interval is in whole milliseconds. The object is made active here because the driver
    // skips inactive ones.
    explicit TickFrame(int intervalMs) {
        deltaTime = intervalMs;
        update_active = true;
    }
    // Stores the engine's frame number, so a test can name the exact frames in which the interval
    // ran out.
    void M_onTimeOutHandler() override { timeouts.push_back(engine::Time::frameCount()); }
    // Only lowers the flag; the driver drops the object when its next pass meets it.
    void Kill() { update_alive = false; }
    std::vector<int> timeouts;
};

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must run before a test creates its first frame object or key event, as the tests expect
        // ids from 1000 and from 1.
        FrameTestAccess::Reset();
        engine::Input::Reset();
        driver = engine::GameObject::Create("root")->AddComponent<DriverBehaviour>();
    }
    void TearDown() override {
        FrameTestAccess::Reset();
        Ostrel::Framework::LogTestAccess::Reset();
        engine::Input::Reset();
    }

    testsupport::SteppedPlayer player;
    DriverBehaviour* driver = nullptr;
};

TEST_F(FrameTest, IdsCountUpFromTheStartAndAreNeverReused) {
    auto a = std::make_shared<TickFrame>(0);
    auto b = std::make_shared<TickFrame>(0);
    auto c = std::make_shared<TickFrame>(0);
    EXPECT_EQ(a->FrameID(), 1000);
    EXPECT_EQ(b->FrameID(), 1001);
    EXPECT_EQ(c->FrameID(), 1002);
    a.reset();
    // Destroying the first object does not free 1000 for use again; the counter simply goes on.
    EXPECT_EQ(std::make_shared<TickFrame>(0)->FrameID(), 1003);
}

TEST_F(FrameTest, IntervalGathersWholeMillisecondsAndCarriesTheRemainder) {
    // 100 ms under 30 ms frames: 120 at frame 4 (20 left), 110 at frame 7 (10
    // left), 40 at frame 8.
    auto tick = std::make_shared<TickFrame>(100);
    // An interval of 0 means no time-outs at all, not one in every frame.
    auto off = std::make_shared<TickFrame>(0);
    FrameUtil::M_register(tick);
    FrameUtil::M_register(off);
    player.StepFrames(8, 0.03);
    EXPECT_EQ(tick->timeouts, (std::vector<int>{4, 7}));
    EXPECT_TRUE(off->timeouts.empty());

    tick->Kill();
    // 40 ms were already gathered, so four more frames would reach 160 and cause a time-out if the
    // object were still alive.
    player.StepFrames(4, 0.03);
    EXPECT_EQ(tick->timeouts, (std::vector<int>{4, 7}));
    // Only the object with interval 0 is left; the killed one has been dropped.
    EXPECT_EQ(FrameTestAccess::FrameCount(), 1u);
}

TEST_F(FrameTest, KeyEventsFireByTheirType) {
    std::vector<std::string> fired;
    const int down =
        InputUtil::M_register(KeyCode::Space, EnumKeyEvent::down, [&] { fired.push_back("down"); });
    const int held =
        InputUtil::M_register(KeyCode::Space, EnumKeyEvent::no, [&] { fired.push_back("held"); });
    const int up = InputUtil::M_register(KeyCode::Space, EnumKeyEvent::up, [&] { fired.push_back("up"); });
    EXPECT_EQ(down, 1);
    EXPECT_EQ(held, 2);
    EXPECT_EQ(up, 3);

    player.Step();
    EXPECT_TRUE(fired.empty());
    engine::Input::InjectKeyDown(KeyCode::Space);
    // The first of these frames fires both "down" and "held", the other two only "held". The frame
    // after the release fires "up" and no further "held".
    player.StepFrames(3);
    engine::Input::InjectKeyUp(KeyCode::Space);
    player.StepFrames(2);
    EXPECT_EQ(fired, (std::vector<std::string>{"down", "held", "held", "held", "up"}));
}

TEST_F(FrameTest, UnregisteringDuringAPollAndSwitchingThePollerOff) {
    int second = 0;
    // Captured by reference, because the first callback is registered before the second id exists.
    int secondId = 0;
    const int first =
        InputUtil::M_register(KeyCode::A, EnumKeyEvent::no, [&] { InputUtil::M_unregister(secondId); });
    secondId = InputUtil::M_register(KeyCode::A, EnumKeyEvent::no, [&] { ++second; });
    engine::Input::InjectKeyDown(KeyCode::A);
    // Events are polled in the order of registration, so the first removes the second before its
    // turn comes.
    player.Step();
    EXPECT_EQ(second, 0);  // removed earlier in the same poll

    // An id that is not there changes nothing; removing the last switches the poller off.
    InputUtil::M_unregister(999);
    EXPECT_TRUE(FrameTestAccess::PollerActive());
    InputUtil::M_unregister(first);
    EXPECT_FALSE(FrameTestAccess::PollerActive());
    InputUtil::M_unregister(999);
    EXPECT_FALSE(FrameTestAccess::PollerActive());
    // A key event may remove itself while it runs.
    int self = 0;
    int selfId = 0;
    // Registering also switches the poller on again after the last removal turned it off. Key A is
    // still held, so a callback that failed to remove itself would run in both frames.
    selfId = InputUtil::M_register(KeyCode::A, EnumKeyEvent::no, [&] {
        ++self;
        InputUtil::M_unregister(selfId);
    });
    player.StepFrames(2);
    EXPECT_EQ(self, 1);
}

}  // namespace
