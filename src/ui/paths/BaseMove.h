#pragma once
// Base of the movers: components that fly their object (a bullet) to a target
// point, then call the arrive callback and deactivate the object.

#include <functional>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace DravikGame {

class BaseMove : public engine::Behaviour {
public:
    engine::Vector3 target_position;

    void set_arrive_callback(std::function<void()> callback) { p_arrive_callback = std::move(callback); }
    virtual void Launch(engine::Vector3 target) = 0;

protected:
    // Calls the arrive callback (if set), then deactivates the object.
    void Arrive();

    std::function<void()> p_arrive_callback;
};

}  // namespace DravikGame
