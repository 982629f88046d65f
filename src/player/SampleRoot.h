#pragma once
// The boot scene's stand-in behaviour until the start-up component arrives: it
// logs its lifecycle and each frame, so a run shows the loop at work.

#include "engine/scene/Behaviour.h"

class SampleRoot : public engine::Behaviour {
protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;
};
