#pragma once
// The UI effect of a graphic on the same object, as data: how strongly its
// effect (grey, sepia ... as the template configures it) applies, and how
// strongly its colour does, each from 0 (none) to 1 (full). Values outside
// that range are clamped; NaN reads as 0. Nothing is drawn.

#include "engine/scene/Behaviour.h"

namespace engine {

class UIEffect : public Behaviour {
public:
    float effectFactor() const { return effectFactor_; }
    void set_effectFactor(float v) { effectFactor_ = Clamp01(v); }
    float colorFactor() const { return colorFactor_; }
    void set_colorFactor(float v) { colorFactor_ = Clamp01(v); }

private:
    static float Clamp01(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }
    float effectFactor_ = 1.0f;
    float colorFactor_ = 1.0f;
};

}  // namespace engine
