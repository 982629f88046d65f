/*
 * Runs a handler at an interval, on a worker thread or through manual calls to Tick. The timer and
 * its worker share one State: mutex guards the settings and the due time, and wake tells the
 * worker that they changed. Start sets the due time and creates the thread if needed; Run waits
 * for that time, copies the handler, releases mutex and calls RunTick. Handlers run without mutex
 * held, so they can call Start, Stop or Dispose themselves.
 */
#include "engine/time/SystemTimer.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/core/Debug.h"
#include "engine/core/Guard.h"

namespace engine {

namespace {
std::atomic<bool> g_threadsEnabled{true};
using Clock = std::chrono::steady_clock;
}  // namespace

// Shared with the worker thread, so that a timer destroyed from its own tick
// leaves the thread something valid to finish with.
struct SystemTimer::State {
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::mutex tickMutex;  // held while a tick runs: ticks never overlap
    std::function<void()> handler;
    std::chrono::milliseconds interval;
    bool autoReset = true;
    bool enabled = false;
    bool disposed = false;
    Clock::time_point due;
    std::thread thread;

    void RunTick(const std::function<void()>& h) {
        std::lock_guard tick(tickMutex);
        if (h) RunGuarded(h, "SystemTimer tick");
    }
};

SystemTimer::SystemTimer(int intervalMs, bool autoReset) : state_(std::make_shared<State>()) {
    // The floor of 1 ms keeps a zero or negative interval from making the worker tick without
    // pause.
    state_->interval = std::chrono::milliseconds(std::max(1, intervalMs));
    state_->autoReset = autoReset;
}

SystemTimer::~SystemTimer() {
    Dispose();
    std::thread& worker = state_->thread;
    if (!worker.joinable()) return;
    // Disposed from its own tick earlier: that tick may still be finishing.
    if (worker.get_id() != std::this_thread::get_id())
        worker.join();
    else
        worker.detach();  // destroyed from its own tick: the thread ends once the tick returns
}

void SystemTimer::SetElapsed(std::function<void()> handler) {
    std::lock_guard lock(state_->mutex);
    state_->handler = std::move(handler);
}

int SystemTimer::interval() const {
    std::lock_guard lock(state_->mutex);
    return static_cast<int>(state_->interval.count());
}

void SystemTimer::set_interval(int intervalMs) {
    std::lock_guard lock(state_->mutex);
    state_->interval = std::chrono::milliseconds(std::max(1, intervalMs));
}

bool SystemTimer::enabled() const {
    std::lock_guard lock(state_->mutex);
    return state_->enabled;
}

bool SystemTimer::disposed() const {
    std::lock_guard lock(state_->mutex);
    return state_->disposed;
}

void SystemTimer::Start() {
    std::lock_guard lock(state_->mutex);
    if (state_->disposed) throw std::logic_error("SystemTimer: started after it was disposed");
    // A repeated Start returns before touching due, so it doesn't postpone the next tick.
    if (state_->enabled) return;
    state_->enabled = true;
    state_->due = Clock::now() + state_->interval;
    // After Stop or a finished one-shot the worker is still waiting in Run, so a restart reuses
    // it.
    if (g_threadsEnabled.load() && !state_->thread.joinable())
        state_->thread = std::thread(&SystemTimer::Run, state_);
    state_->wake.notify_all();
}

void SystemTimer::Stop() {
    std::lock_guard lock(state_->mutex);
    state_->enabled = false;
    state_->wake.notify_all();
}

void SystemTimer::Dispose() {
    {
        // This lock must be released before the join below, because the worker needs mutex to see
        // disposed and leave its loop.
        std::lock_guard lock(state_->mutex);
        if (state_->disposed) return;
        state_->disposed = true;
        state_->enabled = false;
        state_->wake.notify_all();
    }
    // A thread can't join itself, so a Dispose from the tick leaves the thread to the destructor.
    if (state_->thread.joinable() && state_->thread.get_id() != std::this_thread::get_id())
        state_->thread.join();
}

bool SystemTimer::Tick() {
    std::function<void()> handler;
    {
        std::lock_guard lock(state_->mutex);
        if (!state_->enabled) return false;
        // A one-shot is switched off before its handler runs, so the handler can start it again.
        if (!state_->autoReset) state_->enabled = false;
        handler = state_->handler;
    }
    state_->RunTick(handler);
    return true;
}

void SystemTimer::Run(std::shared_ptr<State> state) {
    std::unique_lock lock(state->mutex);
    while (!state->disposed) {
        if (!state->enabled) {
            state->wake.wait(lock);
            continue;
        }
        // Copied because waiting releases mutex, and a Start meanwhile may change state->due.
        const Clock::time_point due = state->due;
        if (Clock::now() < due) {
            state->wake.wait_until(lock, due);
            continue;  // look again: stopped, restarted, disposed or woken early
        }
        const Clock::time_point now = Clock::now();
        // With a 100 ms interval and a tick due at 1000, waking at 1003 sets the next to 1100,
        // which keeps the rhythm. Waking at 1250 sets it to 1250, so one tick follows at once and
        // the missed ones are dropped.
        state->due = std::max(due + state->interval, now);
        if (!state->autoReset) state->enabled = false;
        std::function<void()> handler = state->handler;
        lock.unlock();
        state->RunTick(handler);
        lock.lock();
    }
}

void SystemTimer::SetThreadsEnabled(bool enabled) {
    // Only Start reads this flag, so workers that already run carry on.
    g_threadsEnabled.store(enabled);
}

bool SystemTimer::threadsEnabled() {
    return g_threadsEnabled.load();
}

}  // namespace engine
