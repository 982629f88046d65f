#pragma once
// Moves the first and last end points of the spline under its object to two
// given positions, so that one flight template serves between any two places:
// the first point's handles are pulled onto it, and with `linear` the spline
// is rebuilt as straight segments. A spline of one point only keeps the
// positions.

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/spline/BezierSpline.h"
#include "engine/spline/BezierWalkerWithSpeed.h"
#include "engine/spline/BezierWalkerWithTime.h"
#include "engine/ui/events/UIEvent.h"

namespace SenmorGame {

class ResetBezierStartEndPoint : public engine::Behaviour {
public:
    engine::Vector3 StartPoint;
    engine::Vector3 EndPoint;
    bool inited = false;
    bool linear = false;
    engine::Ref<engine::BezierSpline> spline;
    engine::Ref<engine::BezierWalkerWithSpeed> walkerWithSpeed;
    engine::Ref<engine::BezierWalkerWithTime> walkerWithTime;

    // The speed walker's path-completed event, else the time walker's, else null.
    engine::ClickEvent* GetOnCompleteEvent();
    void ResetStartEndPoint(engine::Vector3 start, engine::Vector3 end);

protected:
    void Awake() override;
};

}  // namespace SenmorGame
