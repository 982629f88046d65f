#pragma once
// A repeating millisecond timer on a worker thread of the system timer, with
// tick and completion events. Made with a repeat count above 0 it stops after
// that many ticks and then raises its completion handlers; made without one it
// ticks until stopped. Handlers run on the worker thread, never on the main
// thread: they hand work for the main thread over themselves (for example
// through FrameUtil::M_nextFrameDo).
//
// Handlers may be added and removed from any thread; a tick calls the handlers
// present when it begins. A handler may stop, reset or dispose its own timer.
// Not the global Timer of repeating frame timers.

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/time/SystemTimer.h"
#include "framework/core/Delegate.h"

namespace Ostrel::Framework {

struct TimerTestAccess;

class Timer {
public:
    using TimerEventHandler = Delegate<>;
    using CompleteEventHandler = Delegate<>;

    Timer(int _delay, int _repeatCount);
    explicit Timer(int _delay);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Adding appends; removing takes the handler out only when it was added.
    void add_timerEvent(TimerEventHandler _handler);
    void remove_timerEvent(const TimerEventHandler& _handler);
    void add_completeEvent(CompleteEventHandler _handler);
    void remove_completeEvent(const CompleteEventHandler& _handler);

    int Delay() const { return delay; }
    int RepeatCount() const { return repeatCount; }
    int CurrentCount() const { return currentCount.load(); }
    bool Running() const { return running.load(); }

    // Starts ticking when there is a tick handler; otherwise logs
    // "_timerEvent is null!" and stays stopped. After M_dispose: std::logic_error.
    void M_start();
    void M_stop();
    // Stops and counts from 0 again.
    void M_reset();
    // Stops and releases the system timer (ending its thread).
    void M_dispose();

private:
    friend struct TimerTestAccess;
    using Handlers = std::vector<Delegate<>>;
    void M_onTimer();
    static void Add(std::mutex& lock, std::shared_ptr<const Handlers>& list, Delegate<> handler);
    static void Remove(std::mutex& lock, std::shared_ptr<const Handlers>& list, const Delegate<>& handler);
    static std::shared_ptr<const Handlers> Snapshot(std::mutex& lock,
                                                    const std::shared_ptr<const Handlers>& list);

    // The handler lists are replaced whole on each change; a tick walks the
    // list it took at its start.
    mutable std::mutex handlers_lock;
    std::shared_ptr<const Handlers> eventList;
    std::shared_ptr<const Handlers> completeList;
    int delay;
    int repeatCount;
    std::atomic<int> currentCount{0};
    std::atomic<bool> running{false};
    float curTime = 0.0f;
    bool limitRepeat;
    engine::SystemTimer timer;
};

}  // namespace Ostrel::Framework
