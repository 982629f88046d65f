/*
 * Each update shifts NormalizedT by deltaTime / travelTime, so 0.02 s of a 5 s trip is 0.004.
 */
#include "engine/spline/BezierWalkerWithTime.h"

#include "engine/time/Time.h"

namespace engine {

void BezierWalkerWithTime::Update() {
    if (!spline || travelTime <= 0.0f) return;
    const float step = Time::deltaTime() / travelTime;
    Arrive(NormalizedT + (MovingForward() ? step : -step));
}

}  // namespace engine
