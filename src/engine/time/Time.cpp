/*
 * Keeps all frame timing in one static State, which BeginFrame advances once per frame.
 * BeginFixedStep then lets fixedTime catch up with time, one step per call, until it returns
 * false. Each step it enters needs an EndFixedStep, or deltaTime and time would go on giving the
 * fixed values.
 */
#include "engine/time/Time.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/time/Clock.h"

namespace engine {
Time::State Time::state_;

float Time::deltaTime() {
    return state_.inFixedStep ? state_.fixedDeltaTime : static_cast<float>(state_.deltaTime);
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(state_.unscaledDeltaTime);
}
float Time::fixedDeltaTime() {
    return state_.fixedDeltaTime;
}
void Time::set_fixedDeltaTime(float seconds) {
    // A step of zero would never carry fixedTime past time, so BeginFixedStep would return true
    // forever.
    state_.fixedDeltaTime = std::max(seconds, 0.0001f);
}
float Time::maximumDeltaTime() {
    return state_.maximumDeltaTime;
}
void Time::set_maximumDeltaTime(float seconds) {
    state_.maximumDeltaTime = std::max(seconds, 0.0001f);
}
float Time::timeScale() {
    return state_.timeScale;
}

void Time::set_timeScale(float scale) {
    // Written as a negated range test so that NaN is rejected too.
    if (!(scale >= 0.0f && scale <= 100.0f)) {
        Debug::LogError("Time.timeScale must be between 0 and 100 (got " + std::to_string(scale) + ").");
        return;
    }
    state_.timeScale = scale;
}

float Time::time() {
    return static_cast<float>(timeAsDouble());
}
double Time::timeAsDouble() {
    return state_.inFixedStep ? state_.fixedTime : state_.time;
}
float Time::unscaledTime() {
    return static_cast<float>(state_.unscaledTime);
}

double Time::unscaledTimeAsDouble() {
    return state_.unscaledTime;
}
float Time::fixedTime() {
    return static_cast<float>(state_.fixedTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(realtimeSinceStartupAsDouble());
}

double Time::realtimeSinceStartupAsDouble() {
    // Without a clock, the summed frame time stands in for real time.
    return state_.clock != nullptr ? state_.clock->Now() - state_.startReal : state_.unscaledTime;
}

int Time::frameCount() {
    return state_.frameCount;
}
bool Time::inFixedTimeStep() {
    return state_.inFixedStep;
}

Time::State Time::Saved() {
    return state_;
}

void Time::Restore(const State& state) {
    state_ = state;
}

void Time::Reset(const Clock* clock) {
    state_ = State();
    state_.clock = clock;
    state_.startReal = clock != nullptr ? clock->Now() : 0.0;
}

void Time::BeginFrame(double unscaledDelta) {
    State& t = state_;
    // Negative and NaN deltas count as zero, so the sums never run backwards.
    if (!(unscaledDelta > 0.0)) unscaledDelta = 0.0;
    t.unscaledDeltaTime = unscaledDelta;
    // The cap limits game time only: at scale 1 and the default cap, a 0.5 s frame adds a third of
    // a second to time but 0.5 to unscaledTime.
    t.deltaTime = std::min(unscaledDelta, static_cast<double>(t.maximumDeltaTime)) * t.timeScale;
    t.unscaledTime += unscaledDelta;
    t.time += t.deltaTime;
    ++t.frameCount;
}

bool Time::BeginFixedStep() {
    State& t = state_;
    double step = t.fixedDeltaTime;
    // With time at 0.05 and a step of 0.02, steps end at 0.02 and 0.04; the remaining 0.01 waits
    // for a later frame.
    if (t.fixedTime + step > t.time) return false;
    t.fixedTime += step;
    t.inFixedStep = true;
    return true;
}

void Time::EndFixedStep() {
    state_.inFixedStep = false;
}

}  // namespace engine
