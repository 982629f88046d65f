#pragma once
// Test-only access to the framework's countdown table and counted timers:
// manual ticks, the table's state and a clean start. Not part of the
// framework's interface.

#include <mutex>

#include "framework/timers/CountDownUtil.h"
#include "framework/timers/Timer.h"

namespace Ostrel::Framework {

struct CountDownTestAccess {
    // An empty, stopped table handing out keys from 100 again, ticking every
    // `intervalMs` (1000 by default).
    static void Reset(int intervalMs = 1000) {
        CountDownUtil& c = CountDownUtil::countdown();
        std::lock_guard lock(c.lock_obj);
        c.countdown_dict.clear();
        c.running = false;
        c.timer.Stop();
        c.timer.set_interval(intervalMs);
        CountDownUtil::key = 100;
    }
    // One tick on this thread, as the system timer would run it; false when
    // the timer is not started.
    static bool Tick() { return CountDownUtil::countdown().timer.Tick(); }
    static bool Running() {
        CountDownUtil& c = CountDownUtil::countdown();
        std::lock_guard lock(c.lock_obj);
        return c.running;
    }
    static bool TimerStarted() { return CountDownUtil::countdown().timer.enabled(); }
    static std::size_t Size() {
        CountDownUtil& c = CountDownUtil::countdown();
        std::lock_guard lock(c.lock_obj);
        return c.countdown_dict.size();
    }
};

struct TimerTestAccess {
    static bool Tick(Timer& t) { return t.timer.Tick(); }
    static bool TimerStarted(const Timer& t) { return t.timer.enabled(); }
};

}  // namespace Ostrel::Framework
