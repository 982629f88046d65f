/*
 * Keeps the scene hierarchy and converts between local and world space. Only local values are
 * stored, so world reads walk up the parent chain, and world writes are turned into local ones
 * through the parent. Each transform sits in exactly one ordered list, its parent's children or
 * the scene's roots, and parent_ must agree with that list. SetParent changes both together, while
 * SetSiblingIndex only reorders within the list.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Gives 0 for a zero divisor, so an axis flattened by scale 0 yields 0 instead of infinity or NaN.
float SafeDivide(float a, float b) {
    return b == 0.0f ? 0.0f : a / b;
}

}  // namespace

// Returns the live list, chosen by the present value of parent_, so edits through the reference
// change the hierarchy itself.
std::vector<Transform*>& Transform::Siblings() const {
    if (parent_ != nullptr) return parent_->children_;
    return gameObject()->scene()->roots_;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    GameObject* go = gameObject();
    // IsChildOf is also true for the transform itself, so this refuses self-parenting too. A loop
    // in the chain would keep root() and the world getters from ever ending.
    if (parent != nullptr && parent->IsChildOf(this)) {
        Debug::LogError("Cannot set the parent of '" + go->name() + "' to '" + parent->name() +
                        "': it is the object itself or one of its children.");
        return;
    }
    if (go->destroying_) {
        Debug::LogError("Cannot set the parent of '" + go->name() + "': it is being destroyed.");
        return;
    }
    if (parent != nullptr && parent->gameObject()->destroying_) {
        Debug::LogError("Cannot set the parent of '" + go->name() + "' to '" + parent->name() +
                        "': it is being destroyed.");
        return;
    }
    // World values and activity depend on the parent chain, so they are read before parent_
    // changes.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    bool wasActive = go->activeInHierarchy();

    // Must be fetched before parent_ is assigned, because afterwards Siblings() names the new
    // list. The erase relies on this transform being in the old one.
    auto& oldList = Siblings();
    oldList.erase(std::find(oldList.begin(), oldList.end(), this));
    parent_ = parent;
    Siblings().push_back(this);
    if (parent != nullptr) go->persistent_ = false;  // only roots are kept across loads by themselves

    if (worldPositionStays) {
        // Dividing by the new parent's world scale keeps the product: world scale 6 under a parent
        // of 2 gives local 3.
        Vector3 ps = parent != nullptr ? parent->lossyScale() : Vector3::one();
        localScale_ = {SafeDivide(worldScale.x, ps.x), SafeDivide(worldScale.y, ps.y),
                       SafeDivide(worldScale.z, ps.z)};
        set_rotation(worldRot);
        set_position(worldPos);
    }
    bool nowActive = go->activeInHierarchy();
    // Reported only when the effective activity flips, not on every move.
    if (wasActive != nowActive) go->scene()->ActivationChanged(go, nowActive);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_ != nullptr) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) throw std::out_of_range("Transform child out of bounds");
    return children_[static_cast<std::size_t>(index)];
}

// Empty parts are skipped, so "A//B" and "A/B/" act like "A/B", and an empty path gives this
// transform. There is no backtracking: once the first child of a name is taken, a later namesake
// is not tried.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    std::size_t start = 0;
    while (start <= path.size() && current != nullptr) {
        std::size_t slash = path.find('/', start);
        std::string_view part =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (!part.empty()) {
            const Transform* next = nullptr;
            for (Transform* child : current->children_)
                if (child->name() == part) {
                    next = child;
                    break;
                }
            current = next;
        }
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform* parent) const {
    if (parent == nullptr) return false;
    for (const Transform* t = this; t != nullptr; t = t->parent_)
        if (t == parent) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    const auto& list = Siblings();
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& list = Siblings();
    int last = static_cast<int>(list.size()) - 1;
    // The upper bound equals the list's length after the erase, so inserting there appends. The
    // index is the final position: in [A, B, C], moving A to 1 gives [B, A, C].
    index = std::clamp(index, 0, last);
    list.erase(std::find(list.begin(), list.end(), this));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()) - 1);
}

// The local position is in the parent's space, so the parent's TransformPoint is used, not this
// transform's own.
Vector3 Transform::position() const {
    return parent_ != nullptr ? parent_->TransformPoint(localPosition()) : localPosition();
}

void Transform::set_position(Vector3 worldPosition) {
    set_localPosition(parent_ != nullptr ? parent_->InverseTransformPoint(worldPosition) : worldPosition);
}

Quaternion Transform::rotation() const {
    return parent_ != nullptr ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::set_rotation(Quaternion worldRotation) {
    localRotation_ =
        parent_ != nullptr ? Quaternion::Inverse(parent_->rotation()) * worldRotation : worldRotation;
}

Vector3 Transform::lossyScale() const {
    return parent_ != nullptr ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

// Scale, then rotate, then move, repeated for each ancestor. Unrotated with scale 2 and position x
// 1, local x 3 becomes 7.
Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    Vector3 p = localRotation_ * Vector3::Scale(localScale_, localPoint) + localPosition();
    return parent_ != nullptr ? parent_->TransformPoint(p) : p;
}

// Undoes TransformPoint in reverse, starting with the outermost ancestor: x 7 becomes 7 - 1 = 6,
// then 6 / 2 = 3.
Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    Vector3 p = parent_ != nullptr ? parent_->InverseTransformPoint(worldPoint) : worldPoint;
    Vector3 d = Quaternion::Inverse(localRotation_) * (p - localPosition());
    return {SafeDivide(d.x, localScale_.x), SafeDivide(d.y, localScale_.y), SafeDivide(d.z, localScale_.z)};
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    const Vector3 direction = worldPosition - position();
    // Written as a negated test so that a NaN length also returns, leaving the rotation untouched.
    if (!(direction.magnitude() > 1e-6f)) return;
    set_rotation(Quaternion::LookRotation(direction, worldUp));
}

}  // namespace engine
