#pragma once
// What the two spline walkers share: the spline they follow, the travel mode,
// the position on it and the path-completed event, raised each time the walker
// arrives at an end (once for Once, at every end for Loop and PingPong).

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/spline/BezierSpline.h"
#include "engine/ui/events/UIEvent.h"

namespace engine {

enum class TravelMode { Once = 0, Loop = 1, PingPong = 2 };

class BezierWalker : public Behaviour {
public:
    Ref<BezierSpline> spline;
    TravelMode travelMode = TravelMode::Once;
    float NormalizedT = 0.0f;
    bool MovingForward() const { return forward_; }
    ClickEvent onPathCompleted;

protected:
    // Moves to t (already advanced by the walker), handling the ends.
    void Arrive(float t);

private:
    bool forward_ = true;
    bool completed_ = false;
};

}  // namespace engine
