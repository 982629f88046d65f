/*
 * Supplies the steps the concrete groups share: choosing the children, measuring them, aligning a
 * block and writing a child's rectangle. Offsets run right and down from the group's top-left
 * corner until Place turns them into anchored positions, where y points up.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/scene/RectTransform.h"

namespace engine {

RectTransform* LayoutGroup::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (int i = 0; i < transform()->childCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(transform()->GetChild(i));
        if (child == nullptr || !child->gameObject()->activeSelf()) continue;
        auto* element = child->gameObject()->GetComponent<LayoutElement>();
        if (element != nullptr && element->enabled() && element->ignoreLayout) continue;
        out.push_back(child);
    }
    return out;
}

Vector2 LayoutGroup::SizeOf(const RectTransform* child) {
    Vector2 size = child->rect().size();
    if (auto* e = child->gameObject()->GetComponent<LayoutElement>(); e != nullptr && e->enabled()) {
        // Each axis is decided separately; 0 counts as a set size, and a negative value leaves the
        // rectangle's own.
        if (e->preferredWidth >= 0.0f) size.x = e->preferredWidth;
        if (e->preferredHeight >= 0.0f) size.y = e->preferredHeight;
    }
    return size;
}

void LayoutGroup::Place(RectTransform* child, float x, float y, Vector2 size) {
    child->set_anchorMin(Vector2(0.0f, 1.0f));
    child->set_anchorMax(Vector2(0.0f, 1.0f));
    child->set_sizeDelta(size);
    const Vector2 pivot = child->pivot();
    // The anchored position locates the pivot, not the corner: x 10, y 20, size 100 by 40 and a
    // centred pivot give (60, -40).
    child->set_anchoredPosition(Vector2(x + size.x * pivot.x, -(y + size.y * (1.0f - pivot.y))));
}

Vector2 LayoutGroup::AlignmentOffset(Vector2 block) const {
    const RectTransform* rect = rectTransform();
    if (rect == nullptr) return {};
    const Vector2 area = rect->rect().size() - Vector2(static_cast<float>(padding.horizontal()),
                                                       static_cast<float>(padding.vertical()));
    const int a = static_cast<int>(childAlignment);
    const float fx = static_cast<float>(a % 3) * 0.5f;
    const float fy = static_cast<float>(a / 3) * 0.5f;
    // A block larger than the area gives a negative shift: 140 in 100, centred, moves by -20 and
    // spills equally on both sides.
    return {(area.x - block.x) * fx, (area.y - block.y) * fy};
}

}  // namespace engine
