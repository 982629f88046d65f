#pragma once
// A 2D physics ball that forwards its contacts by the other collider's
// instance id, with velocity, spin and six highlight materials.

#include <array>
#include <functional>

#include "engine/graphics/Material.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Contacts.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Rigidbody2D;
class Transform;
}  // namespace engine

class PachinkoBall : public engine::Behaviour, public engine::ContactHandler2D {
public:
    engine::Rigidbody2D* rigidbody = nullptr;
    engine::Vector2 tmpv;
    engine::MaterialPtr default_mat;
    std::array<engine::MaterialPtr, 6> mats;
    std::function<void(int)> OnColliderEnter;
    std::function<void(int)> OnColliderExit;
    std::function<void()> OnTrigger;

    void SetAngularVelocity(float v);
    void Spin(float angularV);
    void SetVelocity(float x, float y);
    engine::Vector2 GetVelocity() const;
    static int GetColliderInstanceId(engine::Transform* tr);
    void Hightlight(engine::Transform* tr, int a);
    void ActiveSimulate(bool on);
    // Nothing calls it: the default material of its image and six tinted copies.
    void InitDebugMaterials();

protected:
    void Awake() override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;
    void OnCollisionExit2D(engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
