#pragma once
// Walks its spline at `speed` world units per second of game time.

#include "engine/spline/BezierWalker.h"

namespace engine {

class BezierWalkerWithSpeed : public BezierWalker {
public:
    float speed = 5.0f;

protected:
    void Update() override;
};

}  // namespace engine
