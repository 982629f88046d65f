#pragma once
// A routine host: a behaviour with nothing of its own, on which code that is
// not itself a scene component runs its routines (see CoroutineUtil).

#include "engine/scene/Behaviour.h"

namespace Ostrel::Framework {

class BruskCoroutine : public engine::Behaviour {
public:
    BruskCoroutine() = default;
};

}  // namespace Ostrel::Framework
