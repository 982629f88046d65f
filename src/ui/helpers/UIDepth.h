#pragma once
// Sets a drawing order on start: with `isUI` the object's canvas (added when
// missing) overrides its sorting with `order`; otherwise every renderer of the
// object and its descendants gets the sorting order `order`.

#include "engine/scene/Behaviour.h"

class UIDepth : public engine::Behaviour {
public:
    int order = 0;
    bool isUI = false;

protected:
    void Start() override;
};
