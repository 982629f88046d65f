/*
 * Checks a list that shows many entries through a few reused cells. SetUp builds a view, a cell to
 * copy and a content object, sets the list's static settings and adds the list by AddScript. Data
 * hands over the entries and binds the first cells; ScrollTo moves the content and steps a frame,
 * in which the list moves rows from one end to the other and binds them anew. Because cell, page,
 * direction and top padding are static, they carry over between lists and have to be set and put
 * back around the tests.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/scene/ComponentCopies.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "support/QuietLog.h"
#include "support/SteppedPlayer.h"
#include "support/UiBundleSupport.h"
#include "ui/scroll/AddScript.h"
#include "ui/scroll/ScrollComponents.h"
#include "ui/scroll/VirtualList.h"
#include "ui/scroll/VirtualListFacade.h"

namespace {

using engine::Vector2;

// Writes "<index> on|off" for every selection change.
struct SelectableItem : ListItem {
    // Static, so that copies of the cell write to the same log. It points into the running fixture
    // and is null otherwise, in which case nothing is written.
    static inline std::vector<std::string>* log = nullptr;
    void SetSelected(bool selected) override {
        if (log) log->push_back(std::to_string(itemIndex) + (selected ? " on" : " off"));
    }
};

std::vector<brevin::Value> Entries(int n) {
    std::vector<brevin::Value> out;
    // Entry i holds the number i, so a selected value can be compared directly with its index.
    for (int i = 0; i < n; ++i) out.emplace_back(i);
    return out;
}

// A 250-tall view over the list's content; cells are 200 x 50 with a button.
class VirtualListTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterScrollComponents();
        // The list copies its cell, and this tells the engine how to copy the test's own item
        // type. The function is empty because SelectableItem adds no state of its own to an
        // instance.
        engine::ComponentCopies::Instance().Register<SelectableItem>(
            [](const SelectableItem&, SelectableItem&, const engine::CopyContext&) {});
        SelectableItem::log = &selections;
        auto* view = engine::GameObject::Create("View");
        view->AddComponent<engine::RectTransform>()->set_sizeDelta({200, 250});
        view->AddComponent<engine::ScrollRect>();
        auto* cell = engine::GameObject::Create("Cell");
        auto* cellRect = cell->AddComponent<engine::RectTransform>();
        cellRect->set_sizeDelta({200, 50});
        cell->AddComponent<SelectableItem>();
        cell->AddComponent<engine::Button>();
        // The model cell hangs under the view and not under the content, so CellObjects counts
        // only the copies.
        cell->transform()->SetParent(view->transform(), false);
        auto* content = engine::GameObject::Create("Content");
        content->AddComponent<engine::RectTransform>();
        content->transform()->SetParent(view->transform(), false);
        VirtualList::m_Cell = cellRect;
        // Five rows of 50 fill the view of 250. With the buffer of 2 set further down, the list
        // needs at most 7 cells.
        VirtualList::m_Page = {5, 1};
        VirtualList::direction = VirtualList::Direction::Vertical;
        VirtualList::topPadding = 10;
        list = AddScript::AddVirtualListScript(content);
        ASSERT_NE(list, nullptr);
        // These two belong to the instance, so they can only be set once the list exists, but they
        // have to be in place before the first Data call.
        list->m_BufferNo = 2;
        list->bottomPadding = 5;
        contentRect = content->GetComponent<engine::RectTransform>();
    }
    void TearDown() override {
        VirtualList::m_Cell = nullptr;
        VirtualList::m_Page = {1, 1};
        VirtualList::topPadding = 0;
        // The selections vector is destroyed before the player, so the log is cut here and an item
        // that changes late cannot write to a dead vector.
        SelectableItem::log = nullptr;
    }
    // The data index each shown cell is bound to, in cell order (-1: hidden).
    std::vector<int> Bound() const {
        std::vector<int> out;
        for (const auto& cell : list->m_InstantiateItems) {
            const ListItem* item = cell->GetComponent<ListItem>();
            out.push_back(cell->gameObject()->activeSelf() && item != nullptr ? item->itemIndex : -1);
        }
        return out;
    }
    void ScrollTo(float y) {
        contentRect->set_anchoredPosition({0, y});
        // The list reacts to the new position during a frame, so without the step Bound would
        // still show the old rows.
        player.Step(0.02);
    }
    void Click(std::size_t k) {
        auto* button = list->m_InstantiateItems.at(k)->GetComponent<engine::Button>();
        // A failed ASSERT returns only from this helper; the test that called it runs on.
        ASSERT_NE(button, nullptr);
        button->onClick().Invoke();
    }
    // Hidden cells count as well, which is how the tests tell reuse from newly made cells.
    int CellObjects() const { return contentRect->transform()->childCount(); }

    testsupport::SteppedPlayer player;
    VirtualList* list = nullptr;
    engine::RectTransform* contentRect = nullptr;
    std::vector<std::string> selections;
};

TEST_F(VirtualListTest, OnlyAPageOfCellsPlusTheBufferExists) {
    struct Case {
        int entries;
        std::size_t cells;
        float height;
    };
    // The height is entries x 50 plus the paddings 10 and 5: 20 entries give 1015. It never falls
    // below one page, so 3 entries give 250 + 15 = 265 instead of 165, and so does an empty list.
    // The cell count is the entry count, up to 7.
    const Case cases[] = {{100, 7, 5015}, {60, 7, 3015}, {20, 7, 1015}, {3, 3, 265}, {0, 0, 265}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries);
        list->Data(Entries(c.entries));
        ASSERT_EQ(list->m_InstantiateItems.size(), c.cells);
        EXPECT_EQ(contentRect->sizeDelta(), Vector2(200, c.height));
        for (std::size_t k = 0; k < c.cells; ++k) {
            auto* cell = list->m_InstantiateItems[k].Get();
            EXPECT_EQ(cell->gameObject()->name(), "item" + std::to_string(k));
            EXPECT_EQ(cell->anchoredPosition(), Vector2(0, -10.0f - 50.0f * static_cast<float>(k)));
            EXPECT_EQ(cell->pivot(), Vector2(0, 1));
        }
        EXPECT_EQ(Bound().size(), c.cells);
    }
    // One pool: the cells of every call are the same seven objects.
    EXPECT_EQ(CellObjects(), 7);
}

TEST_F(VirtualListTest, ScrollingMovesWholeRowsAndRebindsThem) {
    list->Data(Entries(20));
    player.Step(0.02);  // the first frame is skipped
    ScrollTo(101);      // past two cells: the first row goes to the end
    // Row k covers 10 + 50k to 60 + 50k. At 101 row 0 has left the view and row 1, which ends at
    // 110, is still in it, so one row moves. At 251 row 4, ending at 260, is the first in view.
    EXPECT_EQ(Bound(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    // Row 7 lies at -10 - 50 x 7 = -360. The name is still item0 because the object was moved, not
    // replaced.
    EXPECT_EQ(list->m_InstantiateItems.back()->anchoredPosition(), Vector2(0, -360));
    EXPECT_EQ(list->m_InstantiateItems.back()->gameObject()->name(), "item0");
    ScrollTo(251);
    EXPECT_EQ(Bound(), (std::vector<int>{4, 5, 6, 7, 8, 9, 10}));
    ScrollTo(100000);  // never past the last page
    // The first row stops at 20 - 5 = 15, so the last page fills the view. The two buffer cells
    // have no entry left and are hidden. m_PrevPos is 15 rows of 50, negative.
    EXPECT_EQ(Bound(), (std::vector<int>{15, 16, 17, 18, 19, -1, -1}));
    EXPECT_FLOAT_EQ(list->m_PrevPos, -750.0f);

    testsupport::QuietLog quiet;
    // The capture starts only now, so it holds just the way back: 15 rows, 15 lines.
    engine::LogCapture capture;
    ScrollTo(0);  // back to the top, one "UP" per row
    EXPECT_EQ(Bound(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(capture.Lines(engine::LogLevel::Error), std::vector<std::string>(15, "UP"));
    EXPECT_EQ(list->m_CurrentIndex, 0);
    ScrollTo(-300);
    EXPECT_EQ(Bound(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(CellObjects(), 7);
}

// A second Data call used to leave the cells it showed under the content.
TEST_F(VirtualListTest, ASecondDataCallPoolsTheShownCells) {
    list->Data(Entries(20));
    list->Data(Entries(3));
    EXPECT_EQ(CellObjects(), 7);
    int shown = 0;
    for (int i = 0; i < CellObjects(); ++i)
        shown += contentRect->transform()->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
    // Three cells are shown and the other four wait hidden under the content; the next call takes
    // them back in order.
    EXPECT_EQ(shown, 3);
    list->Data(Entries(60));
    EXPECT_EQ(CellObjects(), 7);
    EXPECT_EQ(Bound(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
}

TEST_F(VirtualListTest, SelectionFollowsClicksAndIndices) {
    std::vector<int> raised;
    // The handler refers to a local vector, so the event must not be raised once the test body has
    // ended.
    list->onSelectedEvent = [&raised](ListItem* item) { raised.push_back(item->itemIndex); };
    list->Data(Entries(20));
    Click(2);
    Click(4);
    EXPECT_EQ(raised, (std::vector<int>{2, 4}));
    EXPECT_EQ(list->GetSelectedData().AsNumber(), 4.0);
    selections.clear();
    list->SetSelectedIndex(6);
    list->SetSelectedIndex(20);  // past the data: ignored
    // The old item is switched off before the new one goes on, and the ignored index 20 leaves no
    // line at all.
    EXPECT_EQ(selections, (std::vector<std::string>{"4 off", "6 on"}));
    EXPECT_EQ(list->selectedItem->itemIndex, 6);
    // A rebound cell shows whether its entry is the selected one.
    list->Data(Entries(20));
    // A new Data call drops the selection, even when the entries are equal.
    EXPECT_TRUE(list->GetSelectedData().IsNil());
    EXPECT_EQ(list->addClickEventList.size(), 7u);  // one listener per button, never two
}

TEST_F(VirtualListTest, AddScriptReplacesTheComponentsAndDisablingRemovesThem) {
    engine::GameObject* content = contentRect->gameObject();
    // A Ref reads as null once its object is destroyed. The raw list pointer could not show that,
    // and must not be used after the next line.
    engine::Ref<VirtualList> first(list);
    VirtualList* second = AddScript::AddVirtualListScript(content);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first, nullptr);  // destroyed at once
    EXPECT_EQ(content->GetComponents<VirtualList>().size(), 1u);
    engine::Ref<ListItem> item(AddScript::AddItemScript(content));
    ListItem* again = AddScript::AddItemScript(content);
    EXPECT_EQ(item, nullptr);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(content->GetComponents<ListItem>().size(), 1u);
    // The order matters: the item has to be disabled while its object is still active, so it comes
    // before the object is hidden.
    again->set_enabled(false);               // a ListItem disabled on a shown object goes
    second->gameObject()->SetActive(false);  // a list whose object is hidden goes
    // Both removals are looked for after a frame, unlike the replacement above, which takes effect
    // within the call.
    player.Step(0.02);
    EXPECT_EQ(content->GetComponent<ListItem>(), nullptr);
    EXPECT_EQ(content->GetComponent<VirtualList>(), nullptr);
    list = nullptr;
}

TEST_F(VirtualListTest, DirectionAndBottomIndex) {
    // The direction is Vertical from SetUp, and 2 has to leave it that way.
    VirtualList::SetDirection(2);
    EXPECT_EQ(VirtualList::direction, VirtualList::Direction::Vertical);
    VirtualList::SetDirection(0);
    EXPECT_EQ(VirtualList::direction, VirtualList::Direction::Horizontal);
    // Back to vertical, since the direction is static and the offset below is worked out along y.
    VirtualList::SetDirection(1);
    list->Data(Entries(20));
    list->SetIndexToBottom(12);  // 50 x 12 - 250 + 100 + 10 + 5
    EXPECT_EQ(contentRect->anchoredPosition(), Vector2(0, 465));
}

// The list and its driver from a template: the driver feeds the count set
// before the list woke, which also moves the last stop one row up when 7 to 20
// entries lie beyond the cells.
TEST_F(VirtualListTest, ATemplateListFedByItsDriver) {
    // Set before the template is instantiated because the list takes the count as it wakes:
    // n32SumListCount is already 20 before any frame has run.
    VirtualListFacade::ListCout = 20;
    engine::GameObject* go = testsupport::InstantiateFromBundle(R"({"name": "Friends", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [200, 250]}}, {"type": "ScrollRect"}],
      "children": [{"name": "Rows", "components": [{"type": "RectTransform"},
        {"type": "VirtualList", "fields": {"bottomPadding": 5, "m_BufferNo": 2}},
        {"type": "VirtualListFacade"}]}]})");
    ASSERT_NE(go, nullptr);
    auto* rows = go->transform()->Find("Rows")->gameObject();
    // Both fixture pointers move to the template's objects, so Bound and ScrollTo work on this
    // list. Cell, page and top padding are still the static ones from SetUp.
    list = rows->GetComponent<VirtualList>();
    ASSERT_NE(list, nullptr);
    contentRect = rows->GetComponent<engine::RectTransform>();
    EXPECT_EQ(list->n32SumListCount, 20);
    EXPECT_EQ(list->m_BufferNo, 2);
    // The driver feeds the list held here when it starts, so it has to be set before the first
    // step. Both statics are cleared right after, so that they don't reach a later test.
    VirtualListFacade::uiList = list;
    testsupport::QuietLog quiet;
    player.Step(0.02);  // the driver starts
    VirtualListFacade::ListCout = 0;
    VirtualListFacade::uiList = nullptr;
    EXPECT_EQ(Bound(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(contentRect->sizeDelta(), Vector2(200, 1015));
    ScrollTo(100000);
    // 20 - 7 = 13 entries lie beyond the cells, which is within 7 to 20, so the first row stops at
    // 14 instead of 15 and only one cell is hidden.
    EXPECT_EQ(Bound(), (std::vector<int>{14, 15, 16, 17, 18, 19, -1}));
}

}  // namespace
