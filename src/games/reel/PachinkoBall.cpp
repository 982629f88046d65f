/*
 * Wraps a 2D rigidbody for game code: collisions go out through settable callbacks as the other
 * collider's instance id, and movement calls go to the body. Awake caches the body, and without
 * one the setters leave physics alone and GetVelocity returns a default vector.
 * GetColliderInstanceId yields the same kind of id, so a caller can match a contact to a
 * transform.
 */
#include "games/reel/PachinkoBall.h"

#include "engine/math/Color.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Image.h"

namespace {

// 0 stands for no collider, here and in GetColliderInstanceId.
int InstanceIdOf(const engine::Ref<engine::Collider2D>& collider) {
    const engine::Collider2D* c = collider.Get();
    return c != nullptr ? c->GetInstanceID() : 0;
}

}  // namespace

void PachinkoBall::Awake() {
    rigidbody = GetComponent<engine::Rigidbody2D>();
}

void PachinkoBall::OnCollisionEnter2D(engine::Collision2D& collision) {
    if (OnColliderEnter) OnColliderEnter(InstanceIdOf(collision.collider));
}

void PachinkoBall::OnCollisionExit2D(engine::Collision2D& collision) {
    if (OnColliderExit) OnColliderExit(InstanceIdOf(collision.collider));
}

void PachinkoBall::OnTriggerEnter2D(engine::Collider2D& /*other*/) {
    if (OnTrigger) OnTrigger();
}

void PachinkoBall::SetAngularVelocity(float v) {
    if (rigidbody != nullptr) rigidbody->angularVelocity = v;
}

void PachinkoBall::Spin(float angularV) {
    SetAngularVelocity(angularV);
}

void PachinkoBall::SetVelocity(float x, float y) {
    // tmpv keeps the last requested velocity even when there is no body to receive it.
    tmpv = {x, y};
    if (rigidbody != nullptr) rigidbody->velocity = tmpv;
}

engine::Vector2 PachinkoBall::GetVelocity() const {
    return rigidbody != nullptr ? rigidbody->velocity : engine::Vector2{};
}

int PachinkoBall::GetColliderInstanceId(engine::Transform* tr) {
    if (tr == nullptr) return 0;
    const auto* collider = tr->GetComponent<engine::Collider2D>();
    return collider != nullptr ? collider->GetInstanceID() : 0;
}

void PachinkoBall::Hightlight(engine::Transform* tr, int a) {
    // An index outside the slots, or a slot with no material yet, leaves the image as it is.
    if (tr == nullptr || a < 0 || a >= static_cast<int>(mats.size()) || !mats[static_cast<std::size_t>(a)])
        return;
    if (auto* image = tr->GetComponent<engine::Image>())
        image->set_material(mats[static_cast<std::size_t>(a)]);
}

void PachinkoBall::ActiveSimulate(bool on) {
    if (rigidbody != nullptr) rigidbody->simulated = on;
}

void PachinkoBall::InitDebugMaterials() {
    auto* image = GetComponent<engine::Image>();
    if (image == nullptr) return;
    default_mat = image->material();
    // Slot order is tint order, so Hightlight with 3 gives yellow. The list needs one colour per
    // entry of mats, or tints[i] would run past its end.
    const engine::Color tints[] = {engine::Color::white(),  engine::Color::gray(), engine::Color::cyan(),
                                   engine::Color::yellow(), engine::Color::blue(), engine::Color::red()};
    for (std::size_t i = 0; i < mats.size(); ++i) {
        // Each slot gets its own copy, so a tint changes neither default_mat nor the other slots.
        auto copy = default_mat ? std::make_shared<engine::Material>(*default_mat)
                                : std::make_shared<engine::Material>("UI/Default", "UI/Default");
        copy->SetColor("_Color", tints[i]);
        mats[i] = std::move(copy);
    }
}
