#pragma once
// A clock that moves only when told to: tests step frames with it and never sleep.

#include "engine/time/Clock.h"

namespace engine {

class ManualClock final : public Clock {
public:
    explicit ManualClock(double start = 0.0) : now_(start) {}
    double Now() const override { return now_; }
    // Negative steps are ignored: real time never runs backwards.
    void Advance(double seconds);

private:
    double now_;
};

}  // namespace engine
