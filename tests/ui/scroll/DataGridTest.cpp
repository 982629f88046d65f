/*
 * Builds a scroll view with a DataGrid from a JSON template and checks how the grid turns a data
 * length and a scroll position into a small set of bound cells. Make yields the grid; a test then
 * scrolls, selects or resizes it and reads the outcome back through Bound, At and Padding. The
 * grid counts in rows of m_itemSpace units: it binds the visible rows plus some cache cells, and
 * the layout group's top and bottom padding stand in for the rows left out. Clicks and Select both
 * end in SelectedData and in the toggles.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Toggle.h"
#include "support/QuietLog.h"
#include "support/SteppedPlayer.h"
#include "support/UiBundleSupport.h"
#include "ui/scroll/DataGrid.h"
#include "ui/scroll/ScrollComponents.h"
#include "ui/scroll/VellGUIClickHandler.h"

namespace {

// A 400-tall view over a grid of three columns, cells 100 tall with 10 between
// rows; the content stands for 20 rows. Cells carry a toggle.
std::string GridTemplate(int maxLength, int columns = 3, int cellHeight = 100, int gap = 10) {
    // Refs are matched by id: 2 is the content that the ScrollRect moves, 9 the inactive Cell that
    // the grid takes as its ItemCell. The content is fixed at 2200, which is 20 rows of 110, so
    // with a view of 400 the scroll range is 1800 whatever the arguments are. The positions in the
    // tests are worked out from that range.
    return R"({"name": "Scroll", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [330, 400]}},
        {"type": "ScrollRect", "fields": {"content": {"ref": 2}, "horizontal": false}}],
      "children": [
        {"name": "Grid", "components": [{"type": "RectTransform"}, {"type": "ToggleGroup"},
           {"type": "DataGrid", "fields": {"maxLength": )" +
           std::to_string(maxLength) + R"(, "ItemCell": {"ref": 9}}}],
         "children": [{"name": "Content", "id": 2, "components": [
            {"type": "RectTransform", "fields": {"sizeDelta": [330, 2200]}},
            {"type": "GridLayoutGroup", "fields": {"cellSize": [100, )" +
           std::to_string(cellHeight) + "], \"spacing\": [10, " + std::to_string(gap) + R"(], "constraint": 1,
                                                   "constraintCount": )" +
           std::to_string(columns) + R"(, "padding": [4, 6, 0, 0]}}]}]},
        {"name": "Cell", "id": 9, "active": false, "components": [{"type": "RectTransform"},
           {"type": "Toggle", "fields": {"isOn": false}}]}]})";
}

class DataGridTest : public ::testing::Test {
protected:
    DataGrid* Make(int maxLength, int columns = 3, int cellHeight = 100, int gap = 10) {
        // The component types are registered before the template that names them is instantiated.
        // The check further down is an EXPECT because gtest's ASSERT macros need a void function,
        // so the callers test the returned pointer themselves.
        RegisterScrollComponents();
        engine::GameObject* go =
            testsupport::InstantiateFromBundle(GridTemplate(maxLength, columns, cellHeight, gap));
        engine::Transform* grid = go ? go->transform()->Find("Grid") : nullptr;
        DataGrid* g = grid ? grid->gameObject()->GetComponent<DataGrid>() : nullptr;
        EXPECT_NE(g, nullptr);
        return g;
    }
    static std::vector<int> Bound(const DataGrid& g) {
        std::vector<int> out;
        for (auto* item : g.getItemRenders()) out.push_back(item->m_renderData);
        return out;
    }
    static std::vector<int> Range(int from, int to) {
        std::vector<int> out;
        for (int i = from; i < to; ++i) out.push_back(i);
        return out;
    }
    template <class T>
    static T& At(const DataGrid& g, std::size_t k) {
        // at() throws on an index past the cells and a missing component throws below, so a wrong
        // k ends the test as a failure instead of dereferencing null.
        T* c = g.m_items.at(k)->GetComponent<T>();
        if (c == nullptr) throw std::runtime_error("the cell lacks the component");
        return *c;
    }
    static engine::RectOffset Padding(const DataGrid& g) { return g.m_LayoutGroup->padding; }

    testsupport::SteppedPlayer player;
};

TEST_F(DataGridTest, LoopModeKeepsTheVisibleRowsAndPadsTheRest) {
    struct Case {
        int maxLength;
        int units, cache, cacheUnits;
        std::size_t cells;
        int bottom;
        // after scrolling so that row 2 is the first visible row
        int start, topAfter, bottomAfter;
    };
    // 20 entries in 3 columns make 7 rows. 4 x 3 visible cells and 5 cache cells give 17, which
    // take up 6 rows, so one row of 110 is left as bottom padding. With 60 entries, 12 and 3 cells
    // take up 5 of 20 rows, and 15 x 110 = 1650 remains.
    const Case cases[] = {
        {20, 7, 5, 2, 17, 110, 3, 110, 0},
        {60, 20, 3, 1, 15, 1650, 6, 220, 1430},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxLength);
        DataGrid* g = Make(c.maxLength);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->m_itemSpace, 110);
        EXPECT_EQ(g->m_viewItemCount, 4);
        EXPECT_EQ(g->DataUnitCount(), c.units);
        EXPECT_EQ(g->CacheCount(), c.cache);
        EXPECT_EQ(g->CacheUnitCount(), c.cacheUnits);
        ASSERT_EQ(g->m_items.size(), c.cells);
        EXPECT_EQ(Bound(*g), Range(0, static_cast<int>(c.cells)));
        EXPECT_EQ(g->m_items[4]->gameObject()->name(), "Cell4");
        EXPECT_EQ(Padding(*g).top, 0);
        EXPECT_EQ(Padding(*g).bottom, c.bottom);
        EXPECT_EQ(Padding(*g).left, 4);  // the template's own stays
        EXPECT_EQ(g->m_scrollRect->gameObject()->layer(), 5);

        g->m_scrollRect->onValueChanged().Invoke({0.0f, 0.85f});  // 270 units down: row 2 on top
        // The 20-entry grid starts only one row down, at index 3, because its 17 cells then
        // already reach entry 19. The 60-entry grid does start at row 2, index 6, with 2 x 110
        // above its cells and 13 x 110 below.
        EXPECT_EQ(g->m_startIndex, c.start);
        EXPECT_EQ(Padding(*g).top, c.topAfter);
        EXPECT_EQ(Padding(*g).bottom, c.bottomAfter);
        EXPECT_EQ(Bound(*g), Range(c.start, c.start + static_cast<int>(c.cells)));
        engine::Object::DestroyImmediate(g->m_scrollRect->gameObject());
    }
}

TEST_F(DataGridTest, AShorterLengthDropsTheSurplusCells) {
    DataGrid* g = Make(20);
    ASSERT_NE(g, nullptr);
    g->set_MaxLength(5);
    // The cell list has shrunk when the call returns; the child objects are counted only after a
    // frame, by which time the removed cells have to be gone from the content.
    EXPECT_EQ(g->m_items.size(), 5u);
    player.Step(0.02);
    EXPECT_EQ(g->m_content->transform()->childCount(), 5);
}

TEST_F(DataGridTest, ClicksSelectAndDriveTheToggles) {
    DataGrid* g = Make(20);
    ASSERT_NE(g, nullptr);
    std::vector<int> selected;
    auto* cell = g->m_items[1]->gameObject();
    auto* handler = cell->GetComponent<VellGUIClickHandler>();
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(At<engine::Toggle>(*g, 1).group(), g->m_toggleGroup.Get());
    EXPECT_EQ(At<engine::Toggle>(*g, 1).toggleTransition, engine::Toggle::ToggleTransition::None);
    engine::PointerEventData click;
    handler->OnPointerClick(click);
    EXPECT_EQ(g->SelectedData(), 1);
    g->Select(7);
    EXPECT_EQ(g->SelectedData(), 7);
    // Cells share one toggle group, so turning 7 on also turns 1 off.
    EXPECT_TRUE(At<engine::Toggle>(*g, 7).isOn());
    EXPECT_FALSE(At<engine::Toggle>(*g, 1).isOn());
    g->Select(20);  // past the data
    EXPECT_EQ(g->SelectedData(), 7);

    engine::Input::InjectTouchCount(2);
    player.Step(0.02);
    handler->OnPointerClick(click);  // two fingers: nothing
    EXPECT_EQ(g->SelectedData(), 7);
    engine::Input::Reset();
    player.Step(0.02);

    g->Enable(3, false);
    // Disabling takes the click handler component away, and enabling adds one with a single
    // listener. A handler pointer for this cell has to be fetched again after Enable.
    EXPECT_EQ(g->m_items[3]->GetComponent<VellGUIClickHandler>(), nullptr);
    EXPECT_FALSE(At<engine::Toggle>(*g, 3).interactable());
    g->Enable(3, true);
    EXPECT_EQ(At<VellGUIClickHandler>(*g, 3).handlerCount(), 1u);
}

TEST_F(DataGridTest, ResetScrollPositionMovesTheViewToARow) {
    DataGrid* g = Make(60);
    ASSERT_NE(g, nullptr);
    g->ResetScrollPosition(9);  // row 3: 330 of 1800
    EXPECT_NEAR(g->verticalPos(), 1.0f - 330.0f / 1800.0f, 1e-4f);
    EXPECT_EQ(g->m_startIndex, 9);
    g->ResetScrollPosition(false);  // past the end: the bottom, the last rows with their cache row
    EXPECT_NEAR(g->verticalPos(), 0.0f, 1e-4f);
    // 1800 / 110 would put row 16 on top, but the 15 cells span 5 rows, so the start stays at row
    // 20 - 5 = 15, index 45.
    EXPECT_EQ(g->m_startIndex, 45);
}

// A constraint count below 1 and a zero row size used to divide by zero.
TEST_F(DataGridTest, DegenerateLayoutsGiveNoRows) {
    testsupport::QuietLog quiet;
    DataGrid* g = Make(20, 0, 0, 0);  // no columns, rows of no height
    ASSERT_NE(g, nullptr);
    // A constraint count of 0 reads as 1, which gives 20 rows of one entry each. A row size of 0
    // gives no visible rows, and the scroll, reset and update below have to cope with that size.
    EXPECT_EQ(g->ConstraintCount(), 1);
    EXPECT_EQ(g->DataUnitCount(), 20);
    EXPECT_EQ(g->m_itemSpace, 0);
    EXPECT_EQ(g->m_viewItemCount, 0);
    g->m_scrollRect->onValueChanged().Invoke({0.0f, 0.5f});
    g->ResetScrollPosition(5);
    g->UpdateView();
    EXPECT_EQ(g->m_items.size(), 1u);  // the cache row only
    EXPECT_EQ(Padding(*g).top, 0);
}

}  // namespace
