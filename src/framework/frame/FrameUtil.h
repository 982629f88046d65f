#pragma once
// The framework's per-frame driver. Once per frame (the start-up component
// calls M_update) it steps the registered frame objects, runs the actions
// queued for the next frame and calls the repeat functions that ask to be
// called again.
//
// A frame pass, in this order:
//   1. frame objects, newest first: a dead one is dropped without a last call,
//      an active one is stepped; objects registered during the walk first run
//      in the next pass;
//   2. next-frame actions, oldest first; an action queued during the drain
//      runs in this same pass;
//   3. repeat functions, newest first; one that returns false is dropped;
//      functions registered during the walk first run in the next pass.
// Each collection is locked (re-entrantly) while it is added to or walked, one
// at a time, so other threads may hand work to the main thread through
// M_nextFrameDo. Nothing is caught: an error ends the pass and reaches the
// caller of M_update; what was not reached stays registered or queued.

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/frame/IFrame.h"

namespace Ostrel::Framework {

struct FrameTestAccess;

using Action = std::function<void()>;
using RepeatFunc = std::function<bool()>;

class FrameUtil {
public:
    FrameUtil(const FrameUtil&) = delete;
    FrameUtil& operator=(const FrameUtil&) = delete;

    // The one driver, created on first use and kept for the whole run.
    static FrameUtil& frame_util();

    // One frame pass on the driver.
    static void M_update();
    // Appends a frame object. A null object is rejected (std::invalid_argument).
    static void M_register(std::shared_ptr<IFrame> _frame);
    // Queues an action for the next pass. An empty action is ignored.
    static void M_nextFrameDo(Action _callback);
    // Appends a repeat function, called every pass while it returns true.
    // An empty function is rejected (std::invalid_argument).
    static void M_register(RepeatFunc _callback);

    void M_doLogic();
    void M_registerFU(std::shared_ptr<IFrame> _frame);
    void M_registerFC(Action _callback);
    void M_registerFRC(RepeatFunc _callback);

private:
    friend struct FrameTestAccess;
    FrameUtil() = default;

    void StepFrames();
    void DrainActions();
    void CallRepeats();

    std::recursive_mutex frame_update_lock_;
    std::vector<std::shared_ptr<IFrame>> frame_update_list;

    std::recursive_mutex frame_callback_lock_;
    std::deque<Action> frame_callback_queue;

    // Held through shared pointers so that a function stays where it is while
    // it runs, even when it registers further functions.
    std::recursive_mutex frame_rcallback_lock_;
    std::vector<std::shared_ptr<RepeatFunc>> frame_rcallback_queue;
};

}  // namespace Ostrel::Framework
