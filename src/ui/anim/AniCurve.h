#pragma once
// Holds an animation curve for the scripts, which read and write it.

#include <memory>

#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Behaviour.h"

class AniCurve : public engine::Behaviour {
public:
    std::shared_ptr<engine::AnimationCurve> curve = std::make_shared<engine::AnimationCurve>();
};
