/*
 * Keeps a spline point and its two handle children consistent. Handle finds or creates a child by
 * name, and the control point accessors go through it. Setters that take world positions convert
 * them to the point's local space and pass them to the local setters, which store the value and
 * then call Keep to adjust the opposite handle as the mode demands. CopyTo and Reset bypass that
 * adjustment so that both handles land exactly where they are put.
 */
#include "engine/spline/BezierPoint.h"

#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
constexpr const char* kPreceding = "PrecedingHandle";
constexpr const char* kFollowing = "FollowingHandle";
}  // namespace

void BezierPoint::Awake() {
    Handle(false);
    Handle(true);
}

Transform* BezierPoint::Handle(bool following) const {
    const char* name = following ? kFollowing : kPreceding;
    // The name is the only link to a handle: if the child is renamed, the next call makes a new
    // one at the default offset.
    if (Transform* t = transform()->Find(name)) return t;
    // Made on first use (a template's fields come before the point wakes).
    GameObject* handle = GameObject::Create(name);
    handle->transform()->SetParent(transform(), false);
    handle->transform()->set_localPosition(Vector3(following ? 1.0f : -1.0f, 0.0f, 0.0f));
    return handle->transform();
}

void BezierPoint::set_handleMode(HandleMode mode) {
    mode_ = mode;
    // The following handle is taken as the reference, so switching to Aligned or Mirrored may move
    // the preceding one.
    Keep(true);
}

Vector3 BezierPoint::position() const {
    return transform()->position();
}
void BezierPoint::set_position(Vector3 p) {
    transform()->set_position(p);
}
Vector3 BezierPoint::localPosition() const {
    return transform()->localPosition();
}
void BezierPoint::set_localPosition(Vector3 p) {
    transform()->set_localPosition(p);
}
Quaternion BezierPoint::rotation() const {
    return transform()->rotation();
}
void BezierPoint::set_rotation(Quaternion q) {
    transform()->set_rotation(q);
}
Quaternion BezierPoint::localRotation() const {
    return transform()->localRotation();
}
void BezierPoint::set_localRotation(Quaternion q) {
    transform()->set_localRotation(q);
}
Vector3 BezierPoint::localScale() const {
    return transform()->localScale();
}
void BezierPoint::set_localScale(Vector3 s) {
    transform()->set_localScale(s);
}

Vector3 BezierPoint::precedingControlPointLocalPosition() const {
    return Handle(false)->localPosition();
}
void BezierPoint::set_precedingControlPointLocalPosition(Vector3 p) {
    Handle(false)->set_localPosition(p);
    Keep(false);
}
Vector3 BezierPoint::followingControlPointLocalPosition() const {
    return Handle(true)->localPosition();
}
void BezierPoint::set_followingControlPointLocalPosition(Vector3 p) {
    Handle(true)->set_localPosition(p);
    Keep(true);
}
Vector3 BezierPoint::precedingControlPointPosition() const {
    return Handle(false)->position();
}
void BezierPoint::set_precedingControlPointPosition(Vector3 world) {
    // A handle's parent is the point itself, so the point's inverse transform gives exactly the
    // local position to store.
    set_precedingControlPointLocalPosition(transform()->InverseTransformPoint(world));
}
Vector3 BezierPoint::followingControlPointPosition() const {
    return Handle(true)->position();
}
void BezierPoint::set_followingControlPointPosition(Vector3 world) {
    set_followingControlPointLocalPosition(transform()->InverseTransformPoint(world));
}

// Writes the other handle's transform directly; going through the public setters would call Keep
// again without end. With the changed handle at (2, 0, 0) and the other one 1 long, Mirrored puts
// the other at (-2, 0, 0) and Aligned puts it at (-1, 0, 0).
void BezierPoint::Keep(bool followingChanged) {
    if (mode_ == HandleMode::Free) return;
    Transform* changed = Handle(followingChanged);
    Transform* other = Handle(!followingChanged);
    const Vector3 c = changed->localPosition();
    if (mode_ == HandleMode::Mirrored) {
        other->set_localPosition(-c);
        return;
    }
    const float length = other->localPosition().magnitude();
    other->set_localPosition(-c.normalized() * length);
}

void BezierPoint::CopyTo(BezierPoint* other) const {
    if (other == nullptr) throw std::invalid_argument("BezierPoint.CopyTo: no point to copy to");
    // Local values are copied, so under a different parent the copy may stand elsewhere in the
    // world.
    other->transform()->set_localPosition(localPosition());
    other->transform()->set_localRotation(localRotation());
    other->transform()->set_localScale(localScale());
    // In Free mode the second handle set cannot disturb the first. The real mode is then assigned
    // to the field, since set_handleMode would run Keep and could move the preceding handle.
    other->mode_ = HandleMode::Free;
    other->set_precedingControlPointLocalPosition(precedingControlPointLocalPosition());
    other->set_followingControlPointLocalPosition(followingControlPointLocalPosition());
    other->mode_ = mode_;
}

// Restores the mode and handles only; the point's own position, rotation and scale stay as they
// are.
void BezierPoint::Reset() {
    mode_ = HandleMode::Free;
    Handle(false)->set_localPosition(Vector3(-1.0f, 0.0f, 0.0f));
    Handle(true)->set_localPosition(Vector3(1.0f, 0.0f, 0.0f));
}

}  // namespace engine
