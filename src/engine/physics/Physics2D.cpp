/*
 * Passes injected 2D contacts to a process-wide queue of their own and steps the enabled bodies
 * under one shared gravity. Contacts wait until DeliverContacts or ClearPending is called, while
 * StepBodies acts at once on the bodies listed at that moment.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactQueue.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

Vector2 Physics2D::gravity{0.0f, -9.81f};

namespace {

// Fits the shared queue template to the 2D types. A phase is used directly as an index, so Exit
// (2) must find its name and its handler in the third place of each table.
struct Contacts2D {
    using Collider = Collider2D;
    using Vector = Vector2;
    using Collision = Collision2D;
    using Handler = ContactHandler2D;
    static constexpr const char* kTriggerNames[] = {"OnTriggerEnter2D", "OnTriggerStay2D", "OnTriggerExit2D"};
    static constexpr const char* kCollisionNames[] = {"OnCollisionEnter2D", "OnCollisionStay2D",
                                                      "OnCollisionExit2D"};
    static constexpr void (Handler::*kTrigger[])(Collider&) = {
        &Handler::OnTriggerEnter2D, &Handler::OnTriggerStay2D, &Handler::OnTriggerExit2D};
    static constexpr void (Handler::*kCollision[])(Collision&) = {
        &Handler::OnCollisionEnter2D, &Handler::OnCollisionStay2D, &Handler::OnCollisionExit2D};
};

detail::ContactQueue<Contacts2D>& Queue() {
    static detail::ContactQueue<Contacts2D> queue;
    return queue;
}

}  // namespace

void Physics2D::InjectTrigger(ContactPhase phase, Collider2D* a, Collider2D* b) {
    Queue().Inject(phase, true, a, b, {}, {});
}

void Physics2D::InjectCollision(ContactPhase phase, Collider2D* a, Collider2D* b, Vector2 relativeVelocity,
                                Vector2 point) {
    Queue().Inject(phase, false, a, b, relativeVelocity, point);
}

void Physics2D::ClearPending() {
    Queue().Clear();
}

void Physics2D::DeliverContacts() {
    Queue().Deliver();
}

void Physics2D::StepBodies(float dt) {
    const auto& bodies = Rigidbody2D::Active();
    // Spares the allocation of the copy when no body is enabled.
    if (bodies.empty()) return;
    // A body's step cannot add or remove bodies; still walk a copy to be safe against handlers.
    const std::vector<Rigidbody2D*> now = bodies;
    for (Rigidbody2D* body : now) body->Step(dt, gravity);
}

}  // namespace engine
