/*
 * Adds handler lists, a tick count and an optional limit to the system timer. Add and Remove never
 * alter a published list but swap in a changed copy under handlers_lock. Snapshot shares the
 * current list, so M_onTimer can call handlers without holding the lock, and they may add or
 * remove handlers themselves. A tick handler has to be added before M_start.
 */
#include "framework/timers/Timer.h"

#include <algorithm>
#include <stdexcept>

#include "framework/log/Log.h"

namespace Ostrel::Framework {

Timer::Timer(int _delay, int _repeatCount)
    : delay(_delay), repeatCount(_repeatCount), limitRepeat(_repeatCount > 0), timer(_delay) {
    timer.SetElapsed([this] { M_onTimer(); });
}

// A count of -1 leaves limitRepeat false, so the timer has no end of its own.
Timer::Timer(int _delay) : Timer(_delay, -1) {}

void Timer::Add(std::mutex& lock, std::shared_ptr<const Handlers>& list, Delegate<> handler) {
    std::lock_guard guard(lock);
    auto next = list ? std::make_shared<Handlers>(*list) : std::make_shared<Handlers>();
    next->push_back(std::move(handler));
    list = std::move(next);
}

// Takes out the first equal handler only; one added twice needs two removals.
void Timer::Remove(std::mutex& lock, std::shared_ptr<const Handlers>& list, const Delegate<>& handler) {
    std::lock_guard guard(lock);
    if (!list) return;
    auto it = std::find(list->begin(), list->end(), handler);
    if (it == list->end()) return;
    auto next = std::make_shared<Handlers>(*list);
    // The position is carried over as an offset, since an iterator of the old list is not valid in
    // the copy.
    next->erase(next->begin() + (it - list->begin()));
    list = std::move(next);
}

std::shared_ptr<const Timer::Handlers> Timer::Snapshot(std::mutex& lock,
                                                       const std::shared_ptr<const Handlers>& list) {
    std::lock_guard guard(lock);
    return list;
}

void Timer::add_timerEvent(TimerEventHandler _handler) {
    Add(handlers_lock, eventList, std::move(_handler));
}
void Timer::remove_timerEvent(const TimerEventHandler& _handler) {
    Remove(handlers_lock, eventList, _handler);
}
void Timer::add_completeEvent(CompleteEventHandler _handler) {
    Add(handlers_lock, completeList, std::move(_handler));
}
void Timer::remove_completeEvent(const CompleteEventHandler& _handler) {
    Remove(handlers_lock, completeList, _handler);
}

void Timer::M_start() {
    if (timer.disposed()) throw std::logic_error("Timer.M_start: the timer has been disposed");
    auto ticks = Snapshot(handlers_lock, eventList);
    if (!ticks || ticks->empty()) {
        Log::M_error("_timerEvent is null!");
        return;
    }
    // Set before starting, so that a quick last tick on the worker cannot have its false
    // overwritten.
    running = true;
    timer.Start();
}

void Timer::M_stop() {
    timer.Stop();
    running = false;
}

void Timer::M_reset() {
    M_stop();
    currentCount = 0;
}

void Timer::M_dispose() {
    timer.Stop();
    timer.Dispose();
    running = false;
}

void Timer::M_onTimer() {
    if (auto ticks = Snapshot(handlers_lock, eventList))
        for (const auto& handler : *ticks) handler();
    // Counted after the handlers, so during the third tick CurrentCount() still reads 2 to them.
    // With a repeat count of 3, that tick then ends the run.
    const int count = ++currentCount;
    if (limitRepeat && count >= repeatCount) {
        // Stopping comes before the completion handlers, so they see Running() as false and a
        // restart made by one of them is not undone here.
        running = false;
        timer.Stop();
        if (auto completes = Snapshot(handlers_lock, completeList))
            for (const auto& handler : *completes) handler();
    }
}

}  // namespace Ostrel::Framework
