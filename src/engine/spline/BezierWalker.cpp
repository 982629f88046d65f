/*
 * Applies a walker's new position to its object, turning or wrapping at the ends according to the
 * travel mode.
 */
#include "engine/spline/BezierWalker.h"

#include "engine/scene/Transform.h"

namespace engine {

void BezierWalker::Arrive(float t) {
    BezierSpline* s = spline.Get();
    if (s == nullptr) return;
    bool ended = false;
    if (t >= 1.0f && forward_) {
        ended = true;
        if (travelMode == TravelMode::Once) {
            t = 1.0f;
        } else if (travelMode == TravelMode::Loop) {
            // Overshoot is carried over: 1.1 becomes 0.1 here, while PingPong turns it into 0.9
            // going backwards.
            t -= 1.0f;
        } else {
            t = 2.0f - t;
            forward_ = false;
        }
    } else if (t <= 0.0f && !forward_) {
        ended = true;
        t = -t;
        forward_ = true;
    }
    NormalizedT = t;
    transform()->set_position(s->GetPoint(t));
    if (!ended) {
        completed_ = false;
        return;
    }
    // Once stays silent while the walker rests at the end; an arrival short of it clears the flag
    // again.
    if (travelMode == TravelMode::Once && completed_) return;
    completed_ = true;
    onPathCompleted.Invoke();
}

}  // namespace engine
