/*
 * Lays children out along axis_ (0 is x, otherwise y) with one code path that swaps the components
 * of each size. Both methods measure with SizeOf and add up lengths and gaps along the axis.
 * SetLayout goes on to share out spare length, stretch across, and place each child at a running
 * position. The expand flags act only there, so preferredSize reports the unstretched need.
 */
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/scene/RectTransform.h"

namespace engine {

Vector2 HorizontalOrVerticalLayoutGroup::preferredSize() const {
    const auto children = LayoutChildren();
    float along = 0.0f, across = 0.0f;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Vector2 s = SizeOf(children[i]);
        along += axis_ == 0 ? s.x : s.y;
        across = std::max(across, axis_ == 0 ? s.y : s.x);
    }
    // The empty check matters: size() is unsigned, so size() - 1 would wrap round to a huge count
    // of gaps.
    if (!children.empty()) along += spacing * static_cast<float>(children.size() - 1);
    const float padAlong = static_cast<float>(axis_ == 0 ? padding.horizontal() : padding.vertical());
    const float padAcross = static_cast<float>(axis_ == 0 ? padding.vertical() : padding.horizontal());
    return axis_ == 0 ? Vector2(along + padAlong, across + padAcross)
                      : Vector2(across + padAcross, along + padAlong);
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    RectTransform* rect = rectTransform();
    if (rect == nullptr) return;
    auto children = LayoutChildren();
    // Only this local list is reversed; the order of the children in the transform stays as it is.
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    const Vector2 area = rect->rect().size() - Vector2(static_cast<float>(padding.horizontal()),
                                                       static_cast<float>(padding.vertical()));
    const bool expandAlong = axis_ == 0 ? childForceExpandWidth : childForceExpandHeight;
    const bool expandAcross = axis_ == 0 ? childForceExpandHeight : childForceExpandWidth;
    std::vector<Vector2> sizes;
    float total = 0.0f;
    for (auto* c : children) {
        sizes.push_back(SizeOf(c));
        total += axis_ == 0 ? sizes.back().x : sizes.back().y;
    }
    if (!children.empty()) total += spacing * static_cast<float>(children.size() - 1);
    const float areaAlong = axis_ == 0 ? area.x : area.y;
    const float areaAcross = axis_ == 0 ? area.y : area.x;
    if (expandAlong && !children.empty() && total < areaAlong) {
        // Each child gets an equal share whatever its size: lengths 100 and 50 with a gap of 10 in
        // an area of 300 leave 140, so they become 170 and 120. A total beyond the area is not
        // shrunk, and the children run over.
        const float extra = (areaAlong - total) / static_cast<float>(children.size());
        for (auto& s : sizes) (axis_ == 0 ? s.x : s.y) += extra;
        // The row now fills the area, so the alignment shift along the axis comes out as zero.
        total = areaAlong;
    }
    float block = 0.0f;
    for (auto& s : sizes) {
        if (expandAcross) (axis_ == 0 ? s.y : s.x) = areaAcross;
        block = std::max(block, axis_ == 0 ? s.y : s.x);
    }
    const Vector2 shift = AlignmentOffset(axis_ == 0 ? Vector2(total, block) : Vector2(block, total));
    float pos = axis_ == 0 ? shift.x : shift.y;
    const int a = static_cast<int>(childAlignment);
    // The anchor counts row by row in threes, so a / 3 is the row and a % 3 the column, each
    // giving 0, 0.5 or 1. Across the axis every child is aligned by itself: 20 high in an area of
    // 100 at 0.5 starts at 40.
    const float acrossFraction =
        axis_ == 0 ? static_cast<float>(a / 3) * 0.5f : static_cast<float>(a % 3) * 0.5f;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Vector2 s = sizes[i];
        const float across = (areaAcross - (axis_ == 0 ? s.y : s.x)) * acrossFraction;
        if (axis_ == 0)
            Place(children[i], static_cast<float>(padding.left) + pos,
                  static_cast<float>(padding.top) + across, s);
        else
            Place(children[i], static_cast<float>(padding.left) + across,
                  static_cast<float>(padding.top) + pos, s);
        pos += (axis_ == 0 ? s.x : s.y) + spacing;
    }
}

}  // namespace engine
