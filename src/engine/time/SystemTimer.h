#pragma once
// The platform's system timer: a repeating (or one-shot) interval in
// milliseconds whose ticks run on a worker thread of its own, one std::thread
// per timer, started by the first Start and ended by Dispose. Ticks never
// overlap: one thread runs them in turn, and a manual Tick waits for a running
// one. A tick that overruns the interval is followed by the next at once,
// without a burst of the missed ones.
//
// Start, Stop and Dispose may be called from any thread, also from inside the
// timer's own tick: Stop never waits; Dispose waits for a running tick to end
// unless it is called from that tick. A timer may even be destroyed from its
// own tick. An exception escaping a tick is logged and the timer goes on.
//
// Tests: with threads switched off (SetThreadsEnabled(false)) Start starts no
// thread and ticks come only from Tick, on the caller's thread.

#include <chrono>
#include <functional>
#include <memory>

namespace engine {

class SystemTimer {
public:
    explicit SystemTimer(int intervalMs, bool autoReset = true);
    ~SystemTimer();
    SystemTimer(const SystemTimer&) = delete;
    SystemTimer& operator=(const SystemTimer&) = delete;

    // What a tick calls. Set it before the first Start.
    void SetElapsed(std::function<void()> handler);

    int interval() const;
    // At least 1 ms; a running timer keeps its next tick and uses the new
    // interval after it.
    void set_interval(int intervalMs);
    bool enabled() const;
    bool disposed() const;

    // Starts ticking (the first tick one interval from now); nothing when
    // already started. After Dispose: std::logic_error.
    void Start();
    void Stop();
    // Stops and ends the worker thread. Later Starts are errors.
    void Dispose();

    // One tick now on the calling thread, as the worker would run it, when the
    // timer is started; false (and nothing runs) otherwise.
    bool Tick();

    // Process-wide: whether Start runs a worker thread (the default).
    static void SetThreadsEnabled(bool enabled);
    static bool threadsEnabled();

private:
    struct State;
    static void Run(std::shared_ptr<State> state);
    std::shared_ptr<State> state_;
};

}  // namespace engine
