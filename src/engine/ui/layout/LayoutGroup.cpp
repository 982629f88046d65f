#include "engine/ui/layout/LayoutGroup.h"

#include <algorithm>
#include <cmath>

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
    return {(area.x - block.x) * fx, (area.y - block.y) * fy};
}

// ---------------------------------------------------------------------------

Vector2 HorizontalOrVerticalLayoutGroup::preferredSize() const {
    const auto children = LayoutChildren();
    float along = 0.0f, across = 0.0f;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Vector2 s = SizeOf(children[i]);
        along += axis_ == 0 ? s.x : s.y;
        across = std::max(across, axis_ == 0 ? s.y : s.x);
    }
    if (!children.empty()) along += spacing * static_cast<float>(children.size() - 1);
    const float padAlong = static_cast<float>(axis_ == 0 ? padding.horizontal() : padding.vertical());
    const float padAcross = static_cast<float>(axis_ == 0 ? padding.vertical() : padding.horizontal());
    return axis_ == 0 ? Vector2(along + padAlong, across + padAcross) : Vector2(across + padAcross, along + padAlong);
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    RectTransform* rect = rectTransform();
    if (rect == nullptr) return;
    auto children = LayoutChildren();
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    const Vector2 area = rect->rect().size() -
                         Vector2(static_cast<float>(padding.horizontal()), static_cast<float>(padding.vertical()));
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
        const float extra = (areaAlong - total) / static_cast<float>(children.size());
        for (auto& s : sizes) (axis_ == 0 ? s.x : s.y) += extra;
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
    const float acrossFraction = axis_ == 0 ? static_cast<float>(a / 3) * 0.5f : static_cast<float>(a % 3) * 0.5f;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Vector2 s = sizes[i];
        const float across = (areaAcross - (axis_ == 0 ? s.y : s.x)) * acrossFraction;
        if (axis_ == 0)
            Place(children[i], static_cast<float>(padding.left) + pos, static_cast<float>(padding.top) + across, s);
        else
            Place(children[i], static_cast<float>(padding.left) + across, static_cast<float>(padding.top) + pos, s);
        pos += (axis_ == 0 ? s.x : s.y) + spacing;
    }
}

// ---------------------------------------------------------------------------

void GridLayoutGroup::GridOf(int n, int& columns, int& rows) const {
    const int count = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        columns = count;
        rows = (n + count - 1) / count;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = count;
        columns = (n + count - 1) / count;
    } else {
        const RectTransform* rect = rectTransform();
        const float width = rect != nullptr ? rect->rect().width - static_cast<float>(padding.horizontal()) : 0.0f;
        columns = std::max(1, static_cast<int>(std::floor((width + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
        if (startAxis == Axis::Vertical) {
            const float height = rect != nullptr ? rect->rect().height - static_cast<float>(padding.vertical()) : 0.0f;
            rows = std::max(1, static_cast<int>(std::floor((height + spacing.y + 0.001f) / (cellSize.y + spacing.y))));
            columns = (n + rows - 1) / rows;
            return;
        }
        rows = (n + columns - 1) / columns;
    }
    if (n == 0) rows = columns = 0;
}

Vector2 GridLayoutGroup::preferredSize() const {
    int columns = 0, rows = 0;
    GridOf(static_cast<int>(LayoutChildren().size()), columns, rows);
    auto extent = [](int cells, float cell, float gap) {
        return cells > 0 ? static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * gap : 0.0f;
    };
    return {extent(columns, cellSize.x, spacing.x) + static_cast<float>(padding.horizontal()),
            extent(rows, cellSize.y, spacing.y) + static_cast<float>(padding.vertical())};
}

void GridLayoutGroup::SetLayout() {
    const auto children = LayoutChildren();
    const int n = static_cast<int>(children.size());
    int columns = 0, rows = 0;
    GridOf(n, columns, rows);
    if (n == 0) return;
    const Vector2 block = preferredSize() -
                          Vector2(static_cast<float>(padding.horizontal()), static_cast<float>(padding.vertical()));
    const Vector2 shift = AlignmentOffset(block);
    const bool right = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool lower = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        int col = startAxis == Axis::Horizontal ? i % columns : i / rows;
        int row = startAxis == Axis::Horizontal ? i / columns : i % rows;
        if (right) col = columns - 1 - col;
        if (lower) row = rows - 1 - row;
        Place(children[static_cast<std::size_t>(i)],
              static_cast<float>(padding.left) + shift.x + static_cast<float>(col) * (cellSize.x + spacing.x),
              static_cast<float>(padding.top) + shift.y + static_cast<float>(row) * (cellSize.y + spacing.y), cellSize);
    }
}

// ---------------------------------------------------------------------------

void ContentSizeFitter::SetLayout() {
    auto* rect = dynamic_cast<RectTransform*>(transform());
    if (rect == nullptr) return;
    auto* group = gameObject()->GetComponent<LayoutGroup>();
    Vector2 preferred = group != nullptr ? group->preferredSize() : rect->rect().size();
    if (group == nullptr) {
        if (auto* text = gameObject()->GetComponent<Text>()) preferred = {text->preferredWidth(), text->preferredHeight()};
    }
    Vector2 size = rect->sizeDelta();
    const Vector2 anchorsSpan = rect->rect().size() - size;  // the part that comes from the anchors
    if (horizontalFit != FitMode::Unconstrained) size.x = (horizontalFit == FitMode::PreferredSize ? preferred.x : 0.0f) - anchorsSpan.x;
    if (verticalFit != FitMode::Unconstrained) size.y = (verticalFit == FitMode::PreferredSize ? preferred.y : 0.0f) - anchorsSpan.y;
    rect->set_sizeDelta(size);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (root == nullptr) return;
    for (int i = 0; i < root->childCount(); ++i)
        ForceRebuildLayoutImmediate(dynamic_cast<RectTransform*>(root->GetChild(i)));
    if (auto* fitter = root->gameObject()->GetComponent<ContentSizeFitter>(); fitter != nullptr && fitter->enabled())
        fitter->SetLayout();
    if (auto* group = root->gameObject()->GetComponent<LayoutGroup>(); group != nullptr && group->enabled())
        group->SetLayout();
}

}  // namespace engine
