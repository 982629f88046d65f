#pragma once
// Destroys its object `life` seconds (game time) after it starts.

#include "engine/scene/Behaviour.h"

namespace Ostrel::Framework {

class GoLife : public engine::Behaviour {
public:
    GoLife();

    float life = 0.0f;  // seconds; set on the template

    // Destroys the object at once.
    void TimeOut();

protected:
    void Start() override;
};

}  // namespace Ostrel::Framework
