/*
 * Turns a child count into a column and row count, and derives from that pair both the size the
 * grid asks for and the cell each child lands in. GridOf is the shared step: preferredSize and
 * SetLayout both feed it the number of LayoutChildren, so the reported size and the placement
 * agree. The children's own sizes play no part, since Place gives each of them cellSize.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/RectTransform.h"

namespace engine {

void GridLayoutGroup::GridOf(int n, int& columns, int& rows) const {
    const int count = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        // The fixed count holds even with fewer children: 2 children and a count of 5 still give 5
        // columns, so the empty cells count in preferredSize.
        columns = count;
        rows = (n + count - 1) / count;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = count;
        columns = (n + count - 1) / count;
    } else {
        const RectTransform* rect = rectTransform();
        const float width =
            rect != nullptr ? rect->rect().width - static_cast<float>(padding.horizontal()) : 0.0f;
        // k cells need k - 1 gaps, so one gap is added to the width before dividing; 0.001 absorbs
        // float rounding. Width 320, cell 100 and gap 10 give 330.001 / 110, so 3 columns.
        columns = std::max(
            1, static_cast<int>(std::floor((width + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
        if (startAxis == Axis::Vertical) {
            const float height =
                rect != nullptr ? rect->rect().height - static_cast<float>(padding.vertical()) : 0.0f;
            rows = std::max(
                1, static_cast<int>(std::floor((height + spacing.y + 0.001f) / (cellSize.y + spacing.y))));
            // Filling downwards, the height decides the rows, and the columns taken from the width
            // are replaced: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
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
    // The padding comes off again because AlignmentOffset compares the block with the padded area.
    const Vector2 block = preferredSize() - Vector2(static_cast<float>(padding.horizontal()),
                                                    static_cast<float>(padding.vertical()));
    const Vector2 shift = AlignmentOffset(block);
    const bool right = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool lower = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        // With 3 columns filled along rows, child 4 gets column 1, row 1. A right or lower start
        // corner then mirrors the index, so column 0 becomes 2.
        int col = startAxis == Axis::Horizontal ? i % columns : i / rows;
        int row = startAxis == Axis::Horizontal ? i / columns : i % rows;
        if (right) col = columns - 1 - col;
        if (lower) row = rows - 1 - row;
        Place(children[static_cast<std::size_t>(i)],
              static_cast<float>(padding.left) + shift.x + static_cast<float>(col) * (cellSize.x + spacing.x),
              static_cast<float>(padding.top) + shift.y + static_cast<float>(row) * (cellSize.y + spacing.y),
              cellSize);
    }
}

}  // namespace engine
