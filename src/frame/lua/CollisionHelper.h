#pragma once
// Forwards an object's frame, late-frame and physics-step ticks and its 2D
// contacts to Lua functions the scripts hand it: trigger enter and collision
// enter to the enter function, collision stay and exit to theirs, each with
// the other object (trigger stay and exit are not forwarded).

#include "engine/physics/Contacts.h"
#include "frame/lua/ContactForwarderSlots.h"
#include "frame/mvc/View.h"

namespace DravikGame {

class CollisionHelper : public View, public engine::ContactHandler2D, public ContactForwarderSlots {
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
    // The destroy handler (also callable from Lua as OnDestroy).
    void OnDestroyHandler() { EmptyAll(); }

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;
    void OnCollisionStay2D(engine::Collision2D& collision) override;
    void OnCollisionExit2D(engine::Collision2D& collision) override;

protected:
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnDestroy() override { OnDestroyHandler(); }
};

}  // namespace DravikGame
