#include "frame/lua/CollisionHelper.h"

#include "brevin/core/Stack.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"

namespace DravikGame {

void CollisionHelper::Update() {
    Call(updateFunc, engine::Time::deltaTime());
}

void CollisionHelper::LateUpdate() {
    Call(lateUpdateFunc, engine::Time::deltaTime());
}

void CollisionHelper::FixedUpdate() {
    Call(fixedUpdateFunc, engine::Time::fixedDeltaTime());
}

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
