#pragma once
// Sets the render queue of the shared material of every renderer under its
// object, each frame; with `runOnlyOnce` it disables itself after the first
// frame of the running app. The materials are shared, so every object that
// uses them is affected.

#include "engine/scene/Behaviour.h"

class RenderQueue : public engine::Behaviour {
public:
    int renderQueue = 3000;
    bool runOnlyOnce = true;

protected:
    void Update() override;
};
