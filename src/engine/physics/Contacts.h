#pragma once
// What a contact tells each side, and the handlers that receive contacts. A
// component takes part by deriving from ContactHandler2D or ContactHandler3D
// and overriding what it needs; each side of a contact hears about the other.

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {

class Collider;
class Collider2D;

enum class ContactPhase { Enter = 0, Stay = 1, Exit = 2 };

// A 2D collision as one side sees it: `collider` and `gameObject` are the other side's.
struct Collision2D {
    Ref<Collider2D> collider;       // the other collider
    Ref<Collider2D> otherCollider;  // this side's collider
    Vector2 relativeVelocity;
    Vector2 point;
    GameObject* gameObject() const;
};

struct Collision {
    Ref<Collider> collider;
    Ref<Collider> otherCollider;
    Vector3 relativeVelocity;
    Vector3 point;
    GameObject* gameObject() const;
};

class ContactHandler2D {
public:
    virtual ~ContactHandler2D() = default;
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(Collision2D& /*collision*/) {}
};

class ContactHandler3D {
public:
    virtual ~ContactHandler3D() = default;
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collision& /*collision*/) {}
    virtual void OnCollisionStay(Collision& /*collision*/) {}
    virtual void OnCollisionExit(Collision& /*collision*/) {}
};

}  // namespace engine
