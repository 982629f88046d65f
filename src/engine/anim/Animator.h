#pragma once
// The animator as state: its playback speed (1 normal, 0 frozen). Its
// animation events are raised by the engine on the animator's object; nothing
// is evaluated here.

#include "engine/scene/Behaviour.h"

namespace engine {

class Animator : public Behaviour {
public:
    float speed = 1.0f;
};

}  // namespace engine
