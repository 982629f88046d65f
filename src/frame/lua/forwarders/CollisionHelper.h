#pragma once
// Forwards an object's frame, late-frame and physics-step ticks and its 2D
// contacts to Lua functions the scripts hand it: trigger enter and collision
// enter to the enter function, collision stay and exit to theirs, each with
// the other object (trigger stay and exit are not forwarded).

#include "engine/physics/Contacts.h"
#include "frame/lua/forwarders/ContactForwarderSlots.h"
#include "frame/mvc/managers/View.h"

namespace DravikGame {

class CollisionHelper : public ContactForwarder<View>, public engine::ContactHandler2D {
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;
    void OnCollisionStay2D(engine::Collision2D& collision) override;
    void OnCollisionExit2D(engine::Collision2D& collision) override;
};

}  // namespace DravikGame
