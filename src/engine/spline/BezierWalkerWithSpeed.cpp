/*
 * Each update moves from NormalizedT by speed times the frame's delta time, negated when not
 * moving forward, then calls Arrive.
 */
#include "engine/spline/BezierWalkerWithSpeed.h"

#include "engine/time/Time.h"

namespace engine {

void BezierWalkerWithSpeed::Update() {
    BezierSpline* s = spline.Get();
    if (s == nullptr) return;
    float t = NormalizedT;
    s->MoveAlongSpline(t, (MovingForward() ? speed : -speed) * Time::deltaTime());
    Arrive(t);
}

}  // namespace engine
