#include "engine/physics/Physics2D.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactDelivery.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Scene.h"

namespace engine {

Vector2 Physics2D::gravity{0.0f, -9.81f};

std::vector<Physics2D::Pending>& Physics2D::Queue() {
    static std::vector<Pending> queue;
    return queue;
}

void Physics2D::InjectTrigger(ContactPhase phase, Collider2D* a, Collider2D* b) {
    if (a != nullptr && b != nullptr) Queue().push_back({phase, true, a, b, {}, {}});
}

void Physics2D::InjectCollision(ContactPhase phase, Collider2D* a, Collider2D* b, Vector2 relativeVelocity,
                                Vector2 point) {
    if (a != nullptr && b != nullptr) Queue().push_back({phase, false, a, b, relativeVelocity, point});
}

void Physics2D::ClearPending() {
    Queue().clear();
}

namespace {
void Tell(ContactPhase phase, bool trigger, Collider2D* self, Collider2D* other, Vector2 velocity,
          Vector2 point) {
    if (self == nullptr || other == nullptr) return;
    // An object on its way out takes no more contacts (a box entered twice in one step counts once).
    if (const Scene* scene = Scene::Active();
        scene != nullptr && (scene->IsDestroyPending(self) || scene->IsDestroyPending(other)))
        return;
    if (!self->enabled() || !other->enabled()) return;
    static const char* const kTrigger[] = {"OnTriggerEnter2D", "OnTriggerStay2D", "OnTriggerExit2D"};
    static const char* const kCollision[] = {"OnCollisionEnter2D", "OnCollisionStay2D", "OnCollisionExit2D"};
    const int i = static_cast<int>(phase);
    if (trigger) {
        Ref<Collider2D> keep(other);
        detail::DeliverToHandlers<ContactHandler2D>(self->gameObject(), kTrigger[i],
                                                    [&](ContactHandler2D& h) {
                                                        if (Collider2D* o = keep.Get()) {
                                                            if (phase == ContactPhase::Enter)
                                                                h.OnTriggerEnter2D(*o);
                                                            else if (phase == ContactPhase::Stay)
                                                                h.OnTriggerStay2D(*o);
                                                            else
                                                                h.OnTriggerExit2D(*o);
                                                        }
                                                    });
        return;
    }
    Collision2D c{other, self, velocity, point};
    detail::DeliverToHandlers<ContactHandler2D>(self->gameObject(), kCollision[i], [&](ContactHandler2D& h) {
        if (phase == ContactPhase::Enter)
            h.OnCollisionEnter2D(c);
        else if (phase == ContactPhase::Stay)
            h.OnCollisionStay2D(c);
        else
            h.OnCollisionExit2D(c);
    });
}
}  // namespace

void Physics2D::DeliverContacts() {
    if (Queue().empty()) return;
    std::vector<Pending> now;
    now.swap(Queue());  // contacts injected by a handler wait for the next step
    for (const Pending& p : now) {
        Tell(p.phase, p.trigger, p.a.Get(), p.b.Get(), p.relativeVelocity, p.point);
        Tell(p.phase, p.trigger, p.b.Get(), p.a.Get(), p.relativeVelocity * -1.0f, p.point);
    }
}

void Physics2D::StepBodies(float dt) {
    const auto& bodies = Rigidbody2D::Active();
    if (bodies.empty()) return;
    // A body's step cannot add or remove bodies; still walk a copy to be safe against handlers.
    const std::vector<Rigidbody2D*> now = bodies;
    for (Rigidbody2D* body : now) body->Step(dt, gravity);
}

}  // namespace engine
