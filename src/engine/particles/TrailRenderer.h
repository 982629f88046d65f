#pragma once
// A trail behind a moving object, as state: Clear drops the trail's points,
// counted here so callers can be observed. Nothing is recorded or drawn.

#include "engine/graphics/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
public:
    float time = 5.0f;
    void Clear() { ++clears_; }
    int clearCount() const { return clears_; }

private:
    int clears_ = 0;
};

}  // namespace engine
