#pragma once
// The injected contacts of one dimension (Physics2D, Physics), delivered to
// both sides in the next fixed step in the order injected: trigger notices
// with the other collider, collision notices with a collision naming the other
// side (the relative velocity reversed for the second side). A side whose
// object is gone or inactive hears nothing. D names the dimension's types and
// handler members:
//
//   struct D {
//       using Collider = ...; using Vector = ...; using Collision = ...; using Handler = ...;
//       static constexpr const char* kTriggerNames[3], *kCollisionNames[3];   // by ContactPhase
//       static constexpr void (Handler::*kTrigger[3])(Collider&);
//       static constexpr void (Handler::*kCollision[3])(Collision&);
//   };

#include <vector>

#include "engine/physics/ContactDelivery.h"
#include "engine/physics/Contacts.h"
#include "engine/scene/Ref.h"

namespace engine::detail {

template <class D>
class ContactQueue {
public:
    using Collider = typename D::Collider;
    using Vector = typename D::Vector;

    void Inject(ContactPhase phase, bool trigger, Collider* a, Collider* b, Vector relativeVelocity,
                Vector point) {
        if (a != nullptr && b != nullptr) pending_.push_back({phase, trigger, a, b, relativeVelocity, point});
    }
    void Clear() { pending_.clear(); }

    void Deliver() {
        if (pending_.empty()) return;
        std::vector<Pending> now;
        now.swap(pending_);  // contacts injected by a handler wait for the next step
        for (const Pending& p : now) {
            Tell(p.phase, p.trigger, p.a.Get(), p.b.Get(), p.relativeVelocity, p.point);
            Tell(p.phase, p.trigger, p.b.Get(), p.a.Get(), p.relativeVelocity * -1.0f, p.point);
        }
    }

private:
    struct Pending {
        ContactPhase phase;
        bool trigger;
        Ref<Collider> a, b;
        Vector relativeVelocity, point;
    };

    static void Tell(ContactPhase phase, bool trigger, Collider* self, Collider* other, Vector velocity,
                     Vector point) {
        if (self == nullptr || other == nullptr) return;
        using Handler = typename D::Handler;
        const int i = static_cast<int>(phase);
        if (trigger) {
            Ref<Collider> keep(other);
            DeliverToHandlers<Handler>(self->gameObject(), D::kTriggerNames[i], [&](Handler& h) {
                if (Collider* o = keep.Get()) (h.*D::kTrigger[i])(*o);
            });
            return;
        }
        typename D::Collision c{other, self, velocity, point};
        DeliverToHandlers<Handler>(self->gameObject(), D::kCollisionNames[i],
                                   [&](Handler& h) { (h.*D::kCollision[i])(c); });
    }

    std::vector<Pending> pending_;
};

}  // namespace engine::detail
