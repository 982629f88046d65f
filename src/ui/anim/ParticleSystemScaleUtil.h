#pragma once
// A one-shot hook: on start it hands its object to the Lua routine
// "ParticleScalerUtil.SetScale", then removes itself.

#include "engine/scene/Behaviour.h"

class ParticleSystemScaleUtil : public engine::Behaviour {
protected:
    void Start() override;
};
