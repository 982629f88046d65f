#include "engine/time/Time.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

struct TimeState {
    const Clock* clock = nullptr;
    double startReal = 0.0;
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    double deltaTime = 0.0;
    double unscaledDeltaTime = 0.0;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    float timeScale = 1.0f;
    int frameCount = 0;
    bool inFixedStep = false;
};

TimeState g_time;

}  // namespace

float Time::deltaTime() {
    return g_time.inFixedStep ? g_time.fixedDeltaTime : static_cast<float>(g_time.deltaTime);
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(g_time.unscaledDeltaTime);
}
float Time::fixedDeltaTime() {
    return g_time.fixedDeltaTime;
}
void Time::set_fixedDeltaTime(float seconds) {
    g_time.fixedDeltaTime = std::max(seconds, 0.0001f);
}
float Time::maximumDeltaTime() {
    return g_time.maximumDeltaTime;
}
void Time::set_maximumDeltaTime(float seconds) {
    g_time.maximumDeltaTime = std::max(seconds, 0.0001f);
}
float Time::timeScale() {
    return g_time.timeScale;
}

void Time::set_timeScale(float scale) {
    if (!(scale >= 0.0f && scale <= 100.0f)) {
        Debug::LogError("Time.timeScale must be between 0 and 100 (got " + std::to_string(scale) + ").");
        return;
    }
    g_time.timeScale = scale;
}

float Time::time() {
    return static_cast<float>(timeAsDouble());
}
double Time::timeAsDouble() {
    return g_time.inFixedStep ? g_time.fixedTime : g_time.time;
}
float Time::unscaledTime() {
    return static_cast<float>(g_time.unscaledTime);
}
float Time::fixedTime() {
    return static_cast<float>(g_time.fixedTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(realtimeSinceStartupAsDouble());
}

double Time::realtimeSinceStartupAsDouble() {
    return g_time.clock != nullptr ? g_time.clock->Now() - g_time.startReal : g_time.unscaledTime;
}

int Time::frameCount() {
    return g_time.frameCount;
}
bool Time::inFixedTimeStep() {
    return g_time.inFixedStep;
}

void Time::Reset(const Clock* clock) {
    g_time = TimeState();
    g_time.clock = clock;
    g_time.startReal = clock != nullptr ? clock->Now() : 0.0;
}

void Time::BeginFrame(double unscaledDelta) {
    TimeState& t = g_time;
    if (!(unscaledDelta > 0.0)) unscaledDelta = 0.0;
    t.unscaledDeltaTime = unscaledDelta;
    t.deltaTime = std::min(unscaledDelta, static_cast<double>(t.maximumDeltaTime)) * t.timeScale;
    t.unscaledTime += unscaledDelta;
    t.time += t.deltaTime;
    ++t.frameCount;
}

bool Time::BeginFixedStep() {
    TimeState& t = g_time;
    double step = t.fixedDeltaTime;
    if (t.fixedTime + step > t.time) return false;
    t.fixedTime += step;
    t.inFixedStep = true;
    return true;
}

void Time::EndFixedStep() {
    g_time.inFixedStep = false;
}

}  // namespace engine
