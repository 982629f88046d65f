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

class LayoutElement : public Behaviour {
public:
    bool ignoreLayout = false;
    // -1: not set (the child's own size counts).
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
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

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    // Stretch children across the other axis (and share the spare length along it).
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool reverseArrangement = false;

    void SetLayout() override;
    Vector2 preferredSize() const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(int axis) : axis_(axis) {}

private:
    int axis_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
};

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void SetLayout() override;
    Vector2 preferredSize() const override;
    // Columns and rows for n children.
    void GridOf(int n, int& columns, int& rows) const;
};

class ContentSizeFitter : public Behaviour {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayout();

protected:
    void LateUpdate() override { SetLayout(); }
};

// Applies every layout group and size fitter in a subtree now, children first.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* root);
};

}  // namespace engine
