/*
 * Hands the other object of each 3D contact to a Lua slot through Call, which does nothing for an
 * empty slot; both enter events share collEnterFunc.
 */
#include "frame/lua/forwarders/QuelvoHelper.h"

#include "engine/physics/Collider.h"

namespace DravikGame {

void QuelvoHelper::OnTriggerEnter(engine::Collider& other) {
    Call(collEnterFunc, other.gameObject());
}

void QuelvoHelper::OnCollisionEnter(engine::Collision& collision) {
    Call(collEnterFunc, collision.gameObject());
}

void QuelvoHelper::OnCollisionStay(engine::Collision& collision) {
    Call(collStayFunc, collision.gameObject());
}

void QuelvoHelper::OnCollisionExit(engine::Collision& collision) {
    Call(collExitFunc, collision.gameObject());
}

}  // namespace DravikGame
