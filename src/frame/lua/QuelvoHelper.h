#pragma once
// The 3D twin of CollisionHelper: frame, late-frame and physics-step ticks and
// 3D contacts forwarded to Lua functions (trigger enter and collision enter
// to the enter function; collision stay and exit to theirs).

#include "engine/physics/Contacts.h"
#include "engine/scene/Behaviour.h"
#include "frame/lua/ContactForwarderSlots.h"

namespace DravikGame {

class QuelvoHelper : public engine::Behaviour, public engine::ContactHandler3D, public ContactForwarderSlots {
public:
    void AddUpdateFunc(brevin::LuaFunction f) { updateFunc = std::move(f); }
    void AddLateUpdateFunc(brevin::LuaFunction f) { lateUpdateFunc = std::move(f); }
    void AddFixedUpdateFunc(brevin::LuaFunction f) { fixedUpdateFunc = std::move(f); }
    void AddCollEnterFunc(brevin::LuaFunction f) { collEnterFunc = std::move(f); }
    void AddCollStayFunc(brevin::LuaFunction f) { collStayFunc = std::move(f); }
    void AddCollExitFunc(brevin::LuaFunction f) { collExitFunc = std::move(f); }
    void RemoveUpdateFunc() { Empty(updateFunc); }
    void RemoveLateUpdateFunc() { Empty(lateUpdateFunc); }
    void RemoveFixedUpdateFunc() { Empty(fixedUpdateFunc); }
    void RemoveEnterFunc() { Empty(collEnterFunc); }
    void RemoveStayFunc() { Empty(collStayFunc); }
    void RemoveExitFunc() { Empty(collExitFunc); }
    void OnDestroyHandler() { EmptyAll(); }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(engine::Collision& collision) override;
    void OnCollisionStay(engine::Collision& collision) override;
    void OnCollisionExit(engine::Collision& collision) override;

protected:
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnDestroy() override { OnDestroyHandler(); }
};

}  // namespace DravikGame
