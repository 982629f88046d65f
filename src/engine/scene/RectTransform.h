#pragma once
// The placement of a UI object: a rectangle relative to its parent's rectangle.
// Anchors (fractions of the parent rectangle) give a reference area; the pivot
// (fraction of the own rectangle) is the point placed at `anchoredPosition`
// from the anchors' reference point; `sizeDelta` is the size beyond the anchor
// area. The local position follows from these (and a parent that is not a
// RectTransform counts as an empty rectangle at its origin).

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Transform.h"

namespace engine {

class RectTransform final : public Transform {
public:
    RectTransform() = default;

    Vector2 anchorMin() const { return anchorMin_; }
    void set_anchorMin(Vector2 v) { anchorMin_ = v; }
    Vector2 anchorMax() const { return anchorMax_; }
    void set_anchorMax(Vector2 v) { anchorMax_ = v; }
    Vector2 pivot() const { return pivot_; }
    void set_pivot(Vector2 v) { pivot_ = v; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void set_anchoredPosition(Vector2 v) { anchoredPosition_ = v; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void set_sizeDelta(Vector2 v) { sizeDelta_ = v; }
    // The own rectangle in local coordinates (pivot at the origin).
    Rect rect() const;

    Vector3 localPosition() const override;
    void set_localPosition(Vector3 p) override;

private:
    friend class GameObject;
    Rect ParentRect() const;
    Vector2 AnchorReference() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine
