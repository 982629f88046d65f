/*
 * Calls FrameUtil::M_update directly, without an engine, to pin the order and lifetime of its
 * three kinds of work. A pass walks the frame objects, then empties the queue of one-time actions,
 * then calls the repeat functions. Each step writes its name to a shared trace that is compared
 * with the expected order. The driver's lists are static, so the fixture clears them around every
 * test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "framework/frame/FrameUtil.h"
#include "support/FrameworkTestAccess.h"

namespace {

using Ostrel::Framework::FrameTestAccess;
using Ostrel::Framework::FrameUtil;
using Ostrel::Framework::IFrame;

// A frame object whose flags the test sets and whose steps go to a shared trace.
class TraceFrame : public IFrame {
public:
    TraceFrame(std::string name, std::vector<std::string>& trace) : name_(std::move(name)), trace_(trace) {}
    const std::string& FrameName() const override { return name_; }
    bool UpdateActive() const override { return active; }
    bool UpdateAlive() const override { return alive; }
    int FrameID() const override { return 0; }
    // The name is written before the hook runs, so whatever the hook causes appears after it in
    // the trace.
    void M_update() override {
        trace_.push_back(name_);
        if (onUpdate) onUpdate();
    }

    bool active = true;
    bool alive = true;
    // Optional: an empty function is skipped, since calling one would throw
    // std::bad_function_call.
    std::function<void()> onUpdate;

private:
    std::string name_;
    // A reference to the fixture's trace, so a frame must not run after its fixture is gone;
    // TearDown clears the driver before that.
    std::vector<std::string>& trace_;
};

class FrameUtilTest : public ::testing::Test {
protected:
    void SetUp() override { FrameTestAccess::ClearDriver(); }
    void TearDown() override { FrameTestAccess::ClearDriver(); }

    // The driver shares ownership, so a test may drop the returned pointer and the frame still
    // runs.
    std::shared_ptr<TraceFrame> AddFrame(const std::string& name) {
        auto f = std::make_shared<TraceFrame>(name, trace);
        FrameUtil::M_register(f);
        return f;
    }
    // Clears first, so the result holds the steps of this one pass only.
    std::vector<std::string> Pass() {
        trace.clear();
        FrameUtil::M_update();
        return trace;
    }

    std::vector<std::string> trace;
};

using Trace = std::vector<std::string>;

TEST_F(FrameUtilTest, PassRunsFramesThenActionsThenRepeatsNewestFirst) {
    AddFrame("f1");
    AddFrame("f2");
    FrameUtil::M_register([this] {
        trace.push_back("r1");
        return true;
    });
    FrameUtil::M_register([this] {
        trace.push_back("r2");
        return true;
    });
    // Actions keep the order in which they were queued, while frames and repeat functions run from
    // the newest to the oldest.
    FrameUtil::M_nextFrameDo([this] { trace.push_back("a1"); });
    FrameUtil::M_nextFrameDo([this] { trace.push_back("a2"); });

    EXPECT_EQ(Pass(), (Trace{"f2", "f1", "a1", "a2", "r2", "r1"}));
    // Actions run once; frames and repeats stay.
    EXPECT_EQ(Pass(), (Trace{"f2", "f1", "r2", "r1"}));
}

TEST_F(FrameUtilTest, InactiveFrameStaysRegisteredAndDeadFrameIsDroppedWithoutALastCall) {
    auto sleeping = AddFrame("sleeping");
    sleeping->active = false;
    auto doomed = AddFrame("doomed");

    // An inactive frame is passed over but still counts as registered.
    EXPECT_EQ(Pass(), (Trace{"doomed"}));
    EXPECT_EQ(FrameTestAccess::FrameCount(), 2u);

    // The flag is checked before the update, so the frame leaves no last entry in the trace.
    doomed->alive = false;
    EXPECT_EQ(Pass(), Trace{});
    EXPECT_EQ(FrameTestAccess::FrameCount(), 1u);

    // Setting the flag is enough to resume; no new registration is needed.
    sleeping->active = true;
    EXPECT_EQ(Pass(), (Trace{"sleeping"}));
}

TEST_F(FrameUtilTest, WorkRegisteredDuringAPass) {
    // A frame registered by a frame first runs in the next pass; an action
    // queued by an action runs in the same pass; a repeat function registered
    // by a repeat function first runs in the next pass.
    auto parent = AddFrame("parent");
    bool childAdded = false;
    parent->onUpdate = [this, &childAdded] {
        // Without this guard the parent would add another child in every pass.
        if (childAdded) return;
        childAdded = true;
        AddFrame("child");
    };
    FrameUtil::M_nextFrameDo([this] {
        trace.push_back("a1");
        FrameUtil::M_nextFrameDo([this] { trace.push_back("a1-child"); });
    });
    bool spawned = false;
    FrameUtil::M_register([this, &spawned] {
        trace.push_back("r");
        if (!spawned) {
            spawned = true;
            FrameUtil::M_register([this] {
                trace.push_back("r-child");
                // False ends a repeat function after this call, so "r-child" is in the second pass
                // and missing from the third.
                return false;
            });
        }
        return true;
    });

    EXPECT_EQ(Pass(), (Trace{"parent", "a1", "a1-child", "r"}));
    EXPECT_EQ(Pass(), (Trace{"child", "parent", "r-child", "r"}));
    EXPECT_EQ(Pass(), (Trace{"child", "parent", "r"}));
}

TEST_F(FrameUtilTest, RepeatFunctionReturningTrueThreeTimesIsCalledFourTimes) {
    int calls = 0;
    // Calls 1 to 3 return true and call 4 returns false, which removes the function. The two
    // further passes show that it is not called again.
    FrameUtil::M_register([&calls] { return ++calls <= 3; });
    for (int i = 0; i < 6; ++i) FrameUtil::M_update();
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(FrameTestAccess::RepeatCount(), 0u);
}

TEST_F(FrameUtilTest, AnErrorEndsThePassAndLeavesTheRestInPlace) {
    AddFrame("f");
    int actionsRun = 0;
    FrameUtil::M_nextFrameDo([&actionsRun] { ++actionsRun; });
    FrameUtil::M_nextFrameDo([] { throw std::runtime_error("action failed"); });
    FrameUtil::M_nextFrameDo([&actionsRun] { ++actionsRun; });
    int failingCalls = 0;
    FrameUtil::M_register([&failingCalls]() -> bool {
        ++failingCalls;
        throw std::runtime_error("repeat failed");
    });

    EXPECT_THROW(FrameUtil::M_update(), std::runtime_error);
    EXPECT_EQ(actionsRun, 1);
    // The error in the second action ended the pass before the repeat functions had their turn.
    EXPECT_EQ(failingCalls, 0);
    // Only the third action is left. The one that threw has left the queue, so it cannot block the
    // next pass.
    EXPECT_EQ(FrameTestAccess::ActionCount(), 1u);

    // Next pass: the remaining action runs, then the failing repeat function
    // fails and stays registered; it fails again in the pass after.
    EXPECT_THROW(FrameUtil::M_update(), std::runtime_error);
    EXPECT_EQ(actionsRun, 2);
    EXPECT_EQ(failingCalls, 1);
    EXPECT_THROW(FrameUtil::M_update(), std::runtime_error);
    EXPECT_EQ(failingCalls, 2);
    // A throw does not count as returning false. The function stays and ends every pass at its
    // turn, so repeat functions registered before it would not be reached.
    EXPECT_EQ(FrameTestAccess::RepeatCount(), 1u);
    EXPECT_EQ(FrameTestAccess::FrameCount(), 1u);
}

TEST_F(FrameUtilTest, NullFrameObjectsAndRepeatFunctionsAreRejected) {
    EXPECT_THROW(FrameUtil::M_register(std::shared_ptr<IFrame>()), std::invalid_argument);
    EXPECT_THROW(FrameUtil::M_register(Ostrel::Framework::RepeatFunc()), std::invalid_argument);
    // An empty action is dropped silently, while an empty frame pointer or repeat function throws.
    FrameUtil::M_nextFrameDo(Ostrel::Framework::Action());  // ignored
    EXPECT_EQ(FrameTestAccess::FrameCount(), 0u);
    EXPECT_EQ(FrameTestAccess::RepeatCount(), 0u);
    EXPECT_EQ(FrameTestAccess::ActionCount(), 0u);
    EXPECT_NO_THROW(FrameUtil::M_update());
}

TEST_F(FrameUtilTest, ActionsQueuedFromOtherThreadsRunOnThePassThread) {
    const std::thread::id main = std::this_thread::get_id();
    // Needs no lock: the workers only queue actions, and the vector is written when those run, on
    // the pass thread after the joins.
    std::vector<std::thread::id> ranOn;
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([&ranOn] {
            for (int i = 0; i < 50; ++i)
                FrameUtil::M_nextFrameDo([&ranOn] { ranOn.push_back(std::this_thread::get_id()); });
        });
    for (auto& w : workers) w.join();
    FrameUtil::M_update();
    // One pass empties the whole queue: 4 threads with 50 actions each.
    ASSERT_EQ(ranOn.size(), 200u);
    for (const auto& id : ranOn) EXPECT_EQ(id, main);
}

TEST_F(FrameUtilTest, NestedPassFromARepeatFunctionDoesNotCorruptTheWalk) {
    int outer = 0;
    int inner = 0;
    FrameUtil::M_register([&inner] {
        ++inner;
        return false;
    });
    FrameUtil::M_register([&outer] {
        ++outer;
        // Nests on the first call only, as otherwise the passes would recurse without end.
        if (outer == 1) FrameUtil::M_update();
        return false;
    });
    FrameUtil::M_update();
    // The nested pass calls the outer function once more and drops both.
    EXPECT_EQ(outer, 2);
    // The nested pass has already called and removed this function, so the outer walk, on its
    // return, must notice the shorter list and not call it again.
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(FrameTestAccess::RepeatCount(), 0u);
}

}  // namespace
