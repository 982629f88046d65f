#pragma once
// Placement of a game object in the hierarchy: parent, ordered children, and
// local position, rotation and scale relative to the parent. World values are
// computed through the parent chain.

#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

class Transform : public Component {
public:
    Transform() = default;

    Transform* parent() const { return parent_; }
    // Same as SetParent(parent, true).
    void set_parent(Transform* parent) { SetParent(parent, true); }
    // Moves under `parent` (null: to the scene's roots), as its last child.
    // With worldPositionStays the world position, rotation and scale are kept;
    // otherwise the local ones. A parent inside this object's own subtree is
    // reported and ignored. The object's activity follows its new parent.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    // Throws std::out_of_range outside 0..childCount-1.
    Transform* GetChild(int index) const;
    // A descendant by a "/"-separated path of child names ("Canvas/Layer2"),
    // inactive ones included; the first child of each name wins. Null when a
    // step does not resolve.
    Transform* Find(std::string_view path) const;
    // True for this transform itself and for any of its descendants.
    bool IsChildOf(const Transform* parent) const;

    // Position among the parent's children (or among the scene's roots).
    int GetSiblingIndex() const;
    // Clamped to the valid range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    virtual Vector3 localPosition() const { return localPosition_; }
    virtual void set_localPosition(Vector3 p) { localPosition_ = p; }
    Quaternion localRotation() const { return localRotation_; }
    void set_localRotation(Quaternion q) { localRotation_ = q; }
    Vector3 localScale() const { return localScale_; }
    void set_localScale(Vector3 s) { localScale_ = s; }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void set_localEulerAngles(Vector3 degrees) { localRotation_ = Quaternion::Euler(degrees); }

    Vector3 position() const;
    void set_position(Vector3 worldPosition);
    Quaternion rotation() const;
    void set_rotation(Quaternion worldRotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void set_eulerAngles(Vector3 degrees) { set_rotation(Quaternion::Euler(degrees)); }
    // World scale as the product of the local scales (rotation ignored).
    Vector3 lossyScale() const;

    // Local point of this transform -> world point, and back.
    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    // Turns the transform so that its forward (+z) points at the world position, its up as close
    // to worldUp as possible; nothing when the point is where the transform is.
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up());
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::up()) {
        LookAt(target.position(), worldUp);
    }
    // Directions: rotation only.
    Vector3 TransformDirection(Vector3 localDirection) const { return rotation() * localDirection; }
    Vector3 InverseTransformDirection(Vector3 worldDirection) const {
        return Quaternion::Inverse(rotation()) * worldDirection;
    }

protected:
    Vector3 localPosition_;

private:
    friend class GameObject;
    friend class Scene;
    std::vector<Transform*>& Siblings() const;

    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
