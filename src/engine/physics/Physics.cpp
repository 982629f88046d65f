#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/ContactDelivery.h"

namespace engine {

std::vector<Physics::Pending>& Physics::Queue() {
    static std::vector<Pending> queue;
    return queue;
}

void Physics::InjectTrigger(ContactPhase phase, Collider* a, Collider* b) {
    if (a != nullptr && b != nullptr) Queue().push_back({phase, true, a, b, {}, {}});
}

void Physics::InjectCollision(ContactPhase phase, Collider* a, Collider* b, Vector3 relativeVelocity,
                              Vector3 point) {
    if (a != nullptr && b != nullptr) Queue().push_back({phase, false, a, b, relativeVelocity, point});
}

void Physics::ClearPending() {
    Queue().clear();
}

namespace {
void Tell(ContactPhase phase, bool trigger, Collider* self, Collider* other, Vector3 velocity,
          Vector3 point) {
    if (self == nullptr || other == nullptr) return;
    static const char* const kTrigger[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
    static const char* const kCollision[] = {"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"};
    const int i = static_cast<int>(phase);
    if (trigger) {
        Ref<Collider> keep(other);
        detail::DeliverToHandlers<ContactHandler3D>(self->gameObject(), kTrigger[i],
                                                    [&](ContactHandler3D& h) {
                                                        if (Collider* o = keep.Get()) {
                                                            if (phase == ContactPhase::Enter)
                                                                h.OnTriggerEnter(*o);
                                                            else if (phase == ContactPhase::Stay)
                                                                h.OnTriggerStay(*o);
                                                            else
                                                                h.OnTriggerExit(*o);
                                                        }
                                                    });
        return;
    }
    Collision c{other, self, velocity, point};
    detail::DeliverToHandlers<ContactHandler3D>(self->gameObject(), kCollision[i], [&](ContactHandler3D& h) {
        if (phase == ContactPhase::Enter)
            h.OnCollisionEnter(c);
        else if (phase == ContactPhase::Stay)
            h.OnCollisionStay(c);
        else
            h.OnCollisionExit(c);
    });
}
}  // namespace

void Physics::DeliverContacts() {
    if (Queue().empty()) return;
    std::vector<Pending> now;
    now.swap(Queue());
    for (const Pending& p : now) {
        Tell(p.phase, p.trigger, p.a.Get(), p.b.Get(), p.relativeVelocity, p.point);
        Tell(p.phase, p.trigger, p.b.Get(), p.a.Get(), p.relativeVelocity * -1.0f, p.point);
    }
}

}  // namespace engine
