/*
 * Shows a long list of data indices through a few cells that are refilled as the view scrolls.
 * Awake finds the layout group and the scroll view, works out the row size and does the first
 * fill. Scroll events go through OnScroll, which turns a position into a first index, and
 * UpdateView then sets the padding and refills the cells. Clicks and Select share m_selectedData,
 * from which UpdateView sets the toggles. A "row" here is a column when the grid scrolls sideways.
 */
#include "ui/scroll/DataGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Convert.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/widgets/Toggle.h"
#include "frame/util/Util.h"
#include "ui/scroll/VellGUIClickHandler.h"

namespace {

namespace convert = engine::convert;
constexpr int kUiLayer = 5;

int CeilDiv(int a, int b) {
    return convert::CeilToInt(static_cast<float>(a) / static_cast<float>(b));
}

engine::Toggle* ToggleOf(const engine::Component* c) {
    return c != nullptr ? c->gameObject()->GetComponent<engine::Toggle>() : nullptr;
}

}  // namespace

// A plain list has one cell per row. The result is at least 1, so the divisions by it elsewhere
// never meet a zero.
int DataGrid::ConstraintCount() const {
    auto* grid = dynamic_cast<engine::GridLayoutGroup*>(m_LayoutGroup.Get());
    if (grid == nullptr) return 1;
    return std::max(1, grid->constraintCount);
}

int DataGrid::DataUnitCount() const {
    if (m_LayoutGroup == nullptr) return maxLength;
    return CeilDiv(maxLength, ConstraintCount());
}

// One spare row plus the remainder of the last one: 10 items in 3 columns give 3 + 1 = 4 cells,
// which CacheUnitCount rounds up to 2 rows.
int DataGrid::CacheCount() const {
    const int c = ConstraintCount();
    return c + maxLength % c;
}

int DataGrid::CacheUnitCount() const {
    if (m_LayoutGroup == nullptr) return 1;
    return CeilDiv(CacheCount(), ConstraintCount());
}

float DataGrid::ContentSpace() const {
    engine::RectTransform* content = m_content.Get();
    if (content == nullptr) return 0.0f;
    const engine::Rect r = content->rect();
    return m_isVertical ? r.height : r.width;
}

float DataGrid::ViewSpace() const {
    engine::RectTransform* view = m_tranScrollRect.Get();
    if (view == nullptr) return 0.0f;
    const engine::Rect r = view->rect();
    return m_isVertical ? r.height : r.width;
}

void DataGrid::CountViewRows() {
    // Rounds up so that a partly visible row counts: a view of 250 with rows of 100 gives 3.
    m_viewItemCount = m_itemSpace > 0 ? convert::CeilToInt(ViewSpace() / static_cast<float>(m_itemSpace)) : 0;
}

void DataGrid::Awake() {
    m_toggleGroup = gameObject()->GetComponent<engine::ToggleGroup>();
    m_LayoutGroup = gameObject()->GetComponentInChildren<engine::LayoutGroup>(true);
    if (engine::LayoutGroup* group = m_LayoutGroup.Get()) {
        m_content = group->rectTransform();
        // UpdateView overwrites the padding along the scroll axis, and takes the two cross sides
        // from this copy.
        m_oldPadding = group->padding;
    }
    // The search starts at the parent and stops at the nearest scroll view; one that is already
    // set is kept.
    for (engine::Transform* t = transform()->parent(); t != nullptr && m_scrollRect == nullptr;
         t = t->parent())
        m_scrollRect = t->gameObject()->GetComponent<engine::ScrollRect>();
    engine::ScrollRect* scroll = m_scrollRect.Get();
    if (scroll != nullptr) m_tranScrollRect = scroll->gameObject()->GetComponent<engine::RectTransform>();

    if (scroll != nullptr && m_LayoutGroup != nullptr) {
        scroll->gameObject()->set_layer(kUiLayer);
        scroll->decelerationRate = 0.2f;
        m_isVertical = scroll->vertical;
        if (auto* grid = dynamic_cast<engine::GridLayoutGroup*>(m_LayoutGroup.Get())) {
            m_itemSpace = m_isVertical ? convert::ToInt(grid->cellSize.y + grid->spacing.y)
                                       : convert::ToInt(grid->cellSize.x + grid->spacing.x);
            CountViewRows();
        }
    } else {
        Util::LogError("scrollRect is null or verticalLayoutGroup is null");
    }
    // Must come before ResetScrollPosition, which needs the row size; for a plain list that size
    // is set here, from the template.
    SetItemRender(ItemCell.Get());
    if (scroll != nullptr) {
        // The flag is read once for the listener, so turning loop mode on after Awake does not
        // make the grid follow scrolling.
        if (useLoopItems) {
            engine::Ref<DataGrid> self(this);
            scroll->onValueChanged().AddListener([self](engine::Vector2 p) {
                if (self != nullptr) self->OnScroll(p);
            });
        }
        // In loop mode the selected index may have no live cell, so the group must accept that no
        // toggle is on.
        if (engine::ToggleGroup* group = m_toggleGroup.Get()) group->allowSwitchOff = useLoopItems;
    }
    ResetScrollPosition(0);
}

void DataGrid::SetItemRender(engine::GameObject* goItemRender) {
    m_goItemRender = goItemRender;
    if (goItemRender == nullptr) return;
    auto* element = goItemRender->GetComponent<engine::LayoutElement>();
    auto* line = dynamic_cast<engine::HorizontalOrVerticalLayoutGroup*>(m_LayoutGroup.Get());
    if (element != nullptr && line != nullptr) {
        m_itemSpace =
            convert::ToInt(element->preferredHeight + static_cast<float>(convert::ToInt(line->spacing)));
        CountViewRows();
    }
}

std::vector<ItemRender*> DataGrid::getItemRenders() const {
    std::vector<ItemRender*> out;
    for (const auto& item : m_items)
        if (item != nullptr) out.push_back(item.Get());
    return out;
}

void DataGrid::UpdateView() {
    const int c = ConstraintCount();
    if (useLoopItems) {
        const int units = DataUnitCount();
        // Rounds down to a row start and stops early enough for the spare rows: 100 items in one
        // column, 5 visible rows and 1 spare give a last start of 94, so six cells show 94 to 99.
        m_startIndex =
            std::max(0, std::min(m_startIndex / c, units - m_viewItemCount - CacheUnitCount())) * c;
        // The padding replaces the absent rows. With 100 rows of 50, 5 visible, 1 spare and start
        // 20, before is 1000 and after is 4950 - 1000 - 250 = 3700; the six live rows add 300,
        // which makes 5000.
        const int before = (m_startIndex / c) * m_itemSpace;
        const int after =
            std::max(0, m_itemSpace * (units - CacheUnitCount()) - before - m_itemSpace * m_viewItemCount);
        if (engine::LayoutGroup* group = m_LayoutGroup.Get()) {
            if (m_isVertical)
                group->padding = engine::RectOffset{m_oldPadding.left, m_oldPadding.right, before, after};
            else
                group->padding = engine::RectOffset{before, after, m_oldPadding.top, m_oldPadding.bottom};
        }
    } else {
        m_startIndex = 0;
    }
    if (m_goItemRender == nullptr || m_content == nullptr) return;

    const int n = useLoopItems ? std::min(m_viewItemCount * c + CacheCount(), maxLength) : maxLength;
    // The lower bound of 0 matters for a negative maxLength, where the loop would otherwise go on
    // to read the back of an empty vector.
    while (static_cast<int>(m_items.size()) > std::max(n, 0)) {
        if (ItemRender* surplus = m_items.back().Get()) {
            surplus->gameObject()->SetActive(false);
            engine::Object::Destroy(surplus->gameObject());
        }
        m_items.pop_back();
    }
    for (int k = 0; k < n; ++k) {
        const int a = m_startIndex + k;
        if (a >= maxLength || a < 0) continue;
        // A slot whose cell was destroyed matches neither branch and stays empty.
        if (k < static_cast<int>(m_items.size()) && m_items[static_cast<std::size_t>(k)] != nullptr) {
            ItemRender* item = m_items[static_cast<std::size_t>(k)].Get();
            engine::Ref<ItemRender> keep(item);
            item->SetData(a);
            if (keep == nullptr) return;  // the fill function destroyed it
            // The cell may have shown another index before, so its toggle is set again from the
            // selection.
            if (useClickEvent || autoSelectFirst)
                if (engine::Toggle* toggle = ToggleOf(item)) toggle->set_isOn(a == m_selectedData);
        } else if (k >= static_cast<int>(m_items.size())) {
            CreateCell(k, a);
        }
    }
}

ItemRender* DataGrid::CreateCell(int k, int index) {
    engine::GameObject* templ = m_goItemRender.Get();
    engine::GameObject* cell = pool_.Take(templ, m_content->transform());
    if (cell == nullptr) return nullptr;
    cell->set_name(templ->name() + std::to_string(k));
    cell->SetActive(true);
    ItemRender* item = cell->GetComponent<ItemRender>();
    if (item == nullptr) item = cell->AddComponent<ItemRender>();
    m_items.emplace_back(item);
    // SetData may run a script that destroys the cell, so the cell is touched again only if this
    // reference still holds.
    engine::Ref<ItemRender> keep(item);
    item->SetData(index);
    if (keep == nullptr) return nullptr;
    item->gameObj = cell;
    item->m_owner = this;
    if (useClickEvent) ListenToClicks(cell);
    if (engine::ToggleGroup* group = m_toggleGroup.Get()) {
        if (engine::Toggle* toggle = ToggleOf(item)) {
            toggle->set_group(group);
            if (useLoopItems) toggle->toggleTransition = engine::Toggle::ToggleTransition::None;
        }
    }
    return item;
}

void DataGrid::ListenToClicks(engine::GameObject* cell) {
    engine::Ref<DataGrid> self(this);
    VellGUIClickHandler::Get(cell)->AddPointerClick(
        [self](engine::GameObject* go, engine::PointerEventData& e) {
            if (self != nullptr) self->OnItemClick(go, e);
        });
}

// Scrolls to the row of a data index and refills. With 100 rows of 50 and a view of 250, index 40
// gives 2000 / 4750, about 0.42, which is a vertical position of 0.58.
void DataGrid::ResetScrollPosition(int index) {
    const int c = ConstraintCount();
    const int wanted = index / c;
    const int u = std::clamp(wanted, 0, std::max(0, DataUnitCount() - m_viewItemCount));
    // The view size as lower bound keeps the divisor positive when the content is shorter than the
    // view.
    const float span = std::max(ViewSpace(), ContentSpace() - ViewSpace());
    float f = span > 0.0f ? std::clamp(static_cast<float>(u * m_itemSpace) / span, 0.0f, 1.0f) : 0.0f;
    if (engine::ScrollRect* scroll = m_scrollRect.Get()) {
        // An index past the last full view goes to the very end: 100 is cut to row 95, so f
        // becomes 1.
        if (u != wanted) f = 1.0f;
        if (m_isVertical)
            scroll->set_verticalNormalizedPosition(1.0f - f);
        else
            scroll->set_horizontalNormalizedPosition(f);
    }
    m_startIndex = u * c;
    UpdateView();
}

void DataGrid::OnScroll(engine::Vector2 position) {
    if (m_itemSpace <= 0) return;  // no rows
    const float content = ContentSpace(), view = ViewSpace();
    // Makes both axes run from 1 at the start to 0 at the end. With content 5000, view 250, rows
    // of 50 and t 0.5, the offset is 2375 and the row 47.
    const float t = m_isVertical ? position.y : 1.0f - position.x;
    const int row =
        convert::FloorToInt((content - (content - view) * t - view) / static_cast<float>(m_itemSpace));
    // Pulling the content beyond its start gives a negative row, which counts as 0.
    const int start = std::max(0, row * ConstraintCount());
    if (start == m_startIndex) return;
    m_startIndex = start;
    UpdateView();
}

void DataGrid::OnItemClick(engine::GameObject* go, engine::PointerEventData&) {
    ItemRender* item = go != nullptr ? go->GetComponent<ItemRender>() : nullptr;
    if (item == nullptr) return;
    // The index is read at click time, because the cell shows different data as the list scrolls.
    const int index = item->m_renderData;
    // The group allows switching off in loop mode, so a click on the selected cell would clear its
    // toggle; this turns it back on.
    if (useLoopItems && index == m_selectedData)
        if (engine::Toggle* toggle = ToggleOf(item)) toggle->set_isOn(true);
    SelectIndex(index);
}

// Stores the index before the call, so the Lua function already sees the new selection. A click on
// the selected cell calls it again, while Select calls it only on a change.
void DataGrid::SelectIndex(int index) {
    m_selectedData = index;
    if (onItemSelectedFunc.IsValid()) onItemSelectedFunc.Call(index);
}

// Does not scroll to the index. A negative one is accepted and matches no cell.
void DataGrid::Select(int index) {
    if (index >= maxLength) return;
    if (index != m_selectedData) SelectIndex(index);
    UpdateView();
}

// The index is a slot in m_items, not a data index: in loop mode with start 20, slot 3 shows item
// 23.
void DataGrid::Enable(int index, bool isEnable) {
    if (index < 0 || index >= static_cast<int>(m_items.size())) return;
    ItemRender* item = m_items[static_cast<std::size_t>(index)].Get();
    engine::Toggle* toggle = ToggleOf(item);
    if (toggle == nullptr) return;
    toggle->set_isOn(isEnable);
    toggle->set_interactable(isEnable);
    if (!isEnable) {
        if (auto* handler = toggle->gameObject()->GetComponent<VellGUIClickHandler>())
            handler->RemoveAllHandler(true);
    } else {
        ListenToClicks(toggle->gameObject());
    }
}

float DataGrid::verticalPos() const {
    engine::ScrollRect* scroll = m_scrollRect.Get();
    return scroll != nullptr ? scroll->verticalNormalizedPosition() : 0.0f;
}

void DataGrid::set_verticalPos(float v) {
    if (engine::ScrollRect* scroll = m_scrollRect.Get()) scroll->set_verticalNormalizedPosition(v);
}

float DataGrid::horizonPos() const {
    engine::ScrollRect* scroll = m_scrollRect.Get();
    return scroll != nullptr ? scroll->horizontalNormalizedPosition() : 0.0f;
}

void DataGrid::set_horizonPos(float v) {
    if (engine::ScrollRect* scroll = m_scrollRect.Get()) scroll->set_horizontalNormalizedPosition(v);
}

// The start index is not reset, only limited by UpdateView: cutting 100 items to 30 at start 60,
// with 5 visible rows and 1 spare in one column, gives 24. The selection stays as it was.
void DataGrid::set_MaxLength(int value) {
    maxLength = value;
    UpdateView();
}
