#include "frame/lua/QuelvoHelper.h"

#include "brevin/core/Stack.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"

namespace DravikGame {

void QuelvoHelper::Update() {
    Call(updateFunc, engine::Time::deltaTime());
}

void QuelvoHelper::LateUpdate() {
    Call(lateUpdateFunc, engine::Time::deltaTime());
}

void QuelvoHelper::FixedUpdate() {
    Call(fixedUpdateFunc, engine::Time::fixedDeltaTime());
}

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
