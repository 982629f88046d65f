#pragma once
// Places the active children of a UI rectangle: padding, spacing and the
// alignment of the whole block inside the rectangle. Children are anchored to
// the top left and placed through their anchored position (their pivot
// respected); a child with an ignoring LayoutElement is left alone. The group
// applies in each LateUpdate and whenever SetLayout is called; ContentSizeFitter
// sizes a rectangle to its group's preferred size.

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/LayoutElement.h"

namespace engine {

class RectTransform;

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

class LayoutGroup : public Behaviour {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the children now.
    virtual void SetLayout() = 0;
    // The size the children need, padding included.
    virtual Vector2 preferredSize() const = 0;

    RectTransform* rectTransform() const;
    // The children that take part, in order.
    std::vector<RectTransform*> LayoutChildren() const;
    // A child's size as the layout sees it.
    static Vector2 SizeOf(const RectTransform* child);

protected:
    LayoutGroup() = default;
    void LateUpdate() override { SetLayout(); }
    // Puts a child's top-left corner at (x, y) below the group's top-left corner, with that size.
    static void Place(RectTransform* child, float x, float y, Vector2 size);
    // The shift that aligns a block of that size inside the padded area.
    Vector2 AlignmentOffset(Vector2 block) const;
};

}  // namespace engine
