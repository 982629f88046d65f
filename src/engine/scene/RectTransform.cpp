/*
 * Works out a UI object's rectangle and position from its parent's rectangle on each call, up
 * through nested parents, and caches nothing.
 */
#include "engine/scene/RectTransform.h"

namespace engine {
namespace {

Vector2 LerpUnclamped(Vector2 a, Vector2 b, Vector2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

}  // namespace

Rect RectTransform::ParentRect() const {
    if (auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect();
    return Rect();
}

Vector2 RectTransform::AnchorReference() const {
    Rect pr = ParentRect();
    Vector2 aMin{pr.x + pr.width * anchorMin_.x, pr.y + pr.height * anchorMin_.y};
    Vector2 aMax{pr.x + pr.width * anchorMax_.x, pr.y + pr.height * anchorMax_.y};
    return LerpUnclamped(aMin, aMax, pivot_);
}

Rect RectTransform::rect() const {
    Rect pr = ParentRect();
    // A parent 400 wide with anchors 0.25 to 0.75 and a sizeDelta of 20 gives 400 * 0.5 + 20 =
    // 220.
    Vector2 size{pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                 pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    return Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
}

Vector3 RectTransform::localPosition() const {
    Vector2 p = AnchorReference() + anchoredPosition_;
    return {p.x, p.y, localPosition_.z};
}

void RectTransform::set_localPosition(Vector3 p) {
    // Undoes the sum in localPosition(), so a later change of anchors, pivot or parent size moves
    // the object.
    anchoredPosition_ = p.xy() - AnchorReference();
    localPosition_.z = p.z;
}

}  // namespace engine
