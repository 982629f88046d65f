#pragma once
// A source of real time in seconds from an arbitrary origin. The player uses the
// steady clock; tests inject a ManualClock and step it.

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() const = 0;
};

}  // namespace engine
