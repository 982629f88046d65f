/*
 * Hands the other object of each 2D contact to a Lua slot through Call, which skips an empty slot;
 * the argument alone does not tell a trigger enter from a collision enter.
 */
#include "frame/lua/forwarders/CollisionHelper.h"

#include "engine/physics/Collider2D.h"

namespace DravikGame {

void CollisionHelper::OnTriggerEnter2D(engine::Collider2D& other) {
    Call(collEnterFunc, other.gameObject());
}

void CollisionHelper::OnCollisionEnter2D(engine::Collision2D& collision) {
    Call(collEnterFunc, collision.gameObject());
}

void CollisionHelper::OnCollisionStay2D(engine::Collision2D& collision) {
    Call(collStayFunc, collision.gameObject());
}

void CollisionHelper::OnCollisionExit2D(engine::Collision2D& collision) {
    Call(collExitFunc, collision.gameObject());
}

}  // namespace DravikGame
