#pragma once
// Walks its spline end to end in `travelTime` seconds of game time.

#include "engine/spline/BezierWalker.h"

namespace engine {

class BezierWalkerWithTime : public BezierWalker {
public:
    float travelTime = 5.0f;

protected:
    void Update() override;
};

}  // namespace engine
