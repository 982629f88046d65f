#pragma once
// The 3D twin of CollisionHelper: frame, late-frame and physics-step ticks and
// 3D contacts forwarded to Lua functions (trigger enter and collision enter
// to the enter function; collision stay and exit to theirs).

#include "engine/physics/Contacts.h"
#include "engine/scene/Behaviour.h"
#include "frame/lua/forwarders/ContactForwarderSlots.h"

namespace DravikGame {

class QuelvoHelper : public ContactForwarder<engine::Behaviour>, public engine::ContactHandler3D {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(engine::Collision& collision) override;
    void OnCollisionStay(engine::Collision& collision) override;
    void OnCollisionExit(engine::Collision& collision) override;
};

}  // namespace DravikGame
