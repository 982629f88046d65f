/*
 * Shows a long list through a limited number of cells. Data sizes the content and creates the
 * cells, Update moves whole rows of them from one end to the other as the content scrolls, and
 * updateItem binds an entry to a cell and runs the scripts. The cells stay sorted in display
 * order, while m_CurrentIndex counts the rows moved and m_PrevPos holds the matching offset, so
 * these three must change together. In grid sizes x is the number of rows and y the number of
 * columns.
 */
#include "ui/scroll/VirtualList.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Convert.h"
#include "engine/scene/GameObject.h"
#include "frame/util/Util.h"
#include "ui/scroll/VirtualListFacade.h"

namespace {

using engine::Vector2;
namespace convert = engine::convert;

int Whole(float v) {
    return convert::ToInt(v);
}

// Entries are the same when Lua would call them equal: one table, or equal numbers, texts, flags.
bool SameEntry(const brevin::Value& a, const brevin::Value& b) {
    // Nil matches nothing, not even nil, so a cleared selection marks no cell.
    if (a.IsNil() || b.IsNil()) return false;
    if (a.IsNumber() && b.IsNumber()) return a.AsNumber() == b.AsNumber();
    if (a.IsString() && b.IsString()) return a.AsString() == b.AsString();
    if (a.IsBool() && b.IsBool()) return a.AsBool() == b.AsBool();
    if (a.IsRef() && b.IsRef()) return a.AsRef().RawEquals(b.AsRef());
    return false;
}

// Measured from the parent's top left corner, positions grow to the right in x and fall downwards
// in y, as getPosByIndex expects.
void TopLeft(engine::RectTransform* r) {
    r->set_anchorMin(Vector2(0.0f, 1.0f));
    r->set_anchorMax(Vector2(0.0f, 1.0f));
    r->set_pivot(Vector2(0.0f, 1.0f));
}

}  // namespace

// Values other than 0 and 1 leave the direction as it was.
void VirtualList::SetDirection(int type) {
    if (type == 1) direction = Direction::Vertical;
    if (type == 0) direction = Direction::Horizontal;
}

// The distance from one cell to the next, gap included; without a template cell it is 100 by 100.
Vector2 VirtualList::CellRect() const {
    engine::RectTransform* cell = m_Cell.Get();
    if (cell == nullptr) return Vector2(100.0f, 100.0f);
    const engine::Rect r = cell->rect();
    return Vector2(cellGapX + r.width, cellGapY + r.height);
}

float VirtualList::CellScale() const {
    const Vector2 c = CellRect();
    return direction == Direction::Vertical ? c.y : c.x;
}

float VirtualList::DirectionPos() const {
    engine::RectTransform* rect = m_Rect.Get();
    if (rect == nullptr) return 0.0f;
    const Vector2 p = rect->anchoredPosition();
    return direction == Direction::Vertical ? p.y : p.x;
}

int VirtualList::PageCount() const {
    return Whole(m_Page.x) * Whole(m_Page.y);
}

int VirtualList::PageScale() const {
    return direction == Direction::Vertical ? Whole(m_Page.y) : Whole(m_Page.x);
}

Vector2 VirtualList::InstantiateSize() {
    // A zero size means not computed yet. The result is kept, so later changes to the page or the
    // buffer have no effect on it. A vertical page of 4 rows by 3 columns with a buffer of 2 gives
    // 6 by 3, that is 18 cells.
    if (m_InstantiateSize.x == 0.0f && m_InstantiateSize.y == 0.0f) {
        const float buffer = static_cast<float>(m_BufferNo);
        m_InstantiateSize = direction == Direction::Vertical ? Vector2(m_Page.x + buffer, m_Page.y)
                                                             : Vector2(m_Page.x, m_Page.y + buffer);
    }
    return m_InstantiateSize;
}

int VirtualList::InstantiateCount() {
    const Vector2 size = InstantiateSize();
    return Whole(size.x) * Whole(size.y);
}

// The grid that holds n entries, with a started row or column counted in full: 10 entries in 3
// columns need ceil(10 / 3) = 4 rows.
Vector2 VirtualList::getRectByNum(int n) {
    const float count = static_cast<float>(n);
    return direction == Direction::Vertical ? Vector2(std::ceil(count / m_Page.y), m_Page.y)
                                            : Vector2(m_Page.x, std::ceil(count / m_Page.x));
}

float VirtualList::MaxPrevPos() const {
    if (m_Datas.empty()) return CellScale();
    // How far the content can move before its last page shows: 4 rows with 2 on a page and a step
    // of 110 give 220.
    const Vector2 grid = getRectByNum(static_cast<int>(m_Datas.size()));
    return direction == Direction::Vertical ? (grid.x - m_Page.x) * CellScale()
                                            : (grid.y - m_Page.y) * CellScale();
}

Vector2 VirtualList::getPosByIndex(int index) {
    const Vector2 cell = CellRect();
    const Vector2 size = InstantiateSize();
    // A vertical list fills row by row: with 3 columns, cells of 100 by 110 and no padding, index
    // 7 is column 1 of row 2, at (100, -220). A horizontal one fills column by column: with 3 rows
    // the same index lies at (200, -110). The checks for a count of zero guard the remainder.
    if (direction == Direction::Vertical) {
        const int t = Whole(size.y);
        if (t <= 0) return Vector2();
        return Vector2(cell.x * static_cast<float>(index % t),
                       -topPadding - std::floor(static_cast<float>(index) / static_cast<float>(t)) * cell.y);
    }
    const int s = Whole(size.x);
    if (s <= 0) return Vector2();
    return Vector2(std::floor(static_cast<float>(index) / static_cast<float>(s)) * cell.x,
                   -(cell.y * static_cast<float>(index % s)));
}

void VirtualList::Awake() {
    n32SumListCount = VirtualListFacade::ListCout;
    m_Rect = gameObject()->GetComponent<engine::RectTransform>();
    // Climbs from this object to the nearest scroll view above it, unless one is already set.
    for (engine::Transform* t = transform(); t != nullptr && m_ScrollRect == nullptr; t = t->parent())
        m_ScrollRect = t->gameObject()->GetComponent<engine::ScrollRect>();
    if (engine::ScrollRect* scroll = m_ScrollRect.Get()) {
        scroll->horizontal = direction == Direction::Horizontal;
        scroll->vertical = direction == Direction::Vertical;
    }
    // A template with a parent sits in the scene and would show up as an extra cell, so it is
    // hidden.
    if (engine::RectTransform* cell = m_Cell.Get())
        if (cell->transform()->parent() != nullptr) cell->gameObject()->SetActive(false);
    if (engine::RectTransform* rect = m_Rect.Get()) {
        TopLeft(rect);
        rect->set_anchoredPosition(Vector2());
    }
}

void VirtualList::OnDisable() {
    // The scripts add a new list through AddScript.
    engine::Object::Destroy(this);
}

void VirtualList::Reset() {
    // The cells shown so far wait in the pool for the new data.
    for (auto& cell : m_InstantiateItems)
        if (cell != nullptr) m_oldItems.Put(cell->gameObject());
    m_InstantiateItems.clear();
    m_PrevPos = 0.0f;
    m_CurrentIndex = 0;
    selectedObject = brevin::Value();
    selectedItem = nullptr;
    // The content returns to its start to agree with m_PrevPos and m_CurrentIndex, both 0 again.
    if (engine::RectTransform* rect = m_Rect.Get()) rect->set_anchoredPosition(Vector2());
}

void VirtualList::Data(std::vector<brevin::Value> data) {
    // Raised before anything changes: a walk in Update or an outer Data call that reached this one
    // through a script sees the new number and stops.
    ++dataGeneration_;
    const unsigned generation = dataGeneration_;
    Reset();
    m_Datas = std::move(data);
    const int n = static_cast<int>(m_Datas.size());
    // The content is at least one page large. Ten entries in 3 columns with cells of 100 by 110
    // and no padding make it 300 wide and 440 high.
    const Vector2 grid = n > PageCount() ? getRectByNum(n) : m_Page;
    const Vector2 cell = CellRect();
    if (engine::RectTransform* rect = m_Rect.Get())
        rect->set_sizeDelta(Vector2(grid.y * cell.x, bottomPadding + grid.x * cell.y + topPadding));

    const int wanted = InstantiateCount();
    // The smaller count wins: where 18 cells are wanted, 100 entries get 18 and 5 entries get 5.
    if (wanted < n) {
        while (static_cast<int>(m_InstantiateItems.size()) < wanted)
            CreateItem(static_cast<int>(m_InstantiateItems.size()));
    } else {
        while (static_cast<int>(m_InstantiateItems.size()) > n) RemoveLastItem();
        while (static_cast<int>(m_InstantiateItems.size()) < n)
            CreateItem(static_cast<int>(m_InstantiateItems.size()));
    }
    if (n > 0) {
        const int bound = std::min(static_cast<int>(m_InstantiateItems.size()), n);
        // updateItem runs scripts, and one of them may call Data again; the cells then belong to
        // the newer call and this loop must end.
        for (int i = 0; i < bound && generation == dataGeneration_; ++i)
            updateItem(m_InstantiateItems[static_cast<std::size_t>(i)].Get(), i);
    }
}

void VirtualList::CreateItem(int k) {
    engine::RectTransform* parent = m_Rect.Get();
    engine::RectTransform* templ = m_Cell.Get();
    engine::GameObject* go =
        m_oldItems.Take(templ ? templ->gameObject() : nullptr, parent ? parent->transform() : transform());
    if (go == nullptr) {
        m_InstantiateItems.emplace_back(nullptr);  // keeps the count; nothing to show
        return;
    }
    auto* rect = go->GetComponent<engine::RectTransform>();
    if (rect == nullptr) rect = go->AddComponent<engine::RectTransform>();
    TopLeft(rect);
    go->set_name("item" + std::to_string(k));
    rect->set_anchoredPosition(getPosByIndex(k));
    m_InstantiateItems.emplace_back(rect);
    // Activated last, when the name and position are already set.
    go->SetActive(true);
}

void VirtualList::RemoveLastItem() {
    engine::RectTransform* cell = m_InstantiateItems.back().Get();
    m_InstantiateItems.pop_back();
    if (cell != nullptr) m_oldItems.Put(cell->gameObject());
}

void VirtualList::Update() {
    // While isFirst is set, an update just clears it; recycling begins with the next one.
    if (isFirst) {
        isFirst = false;
        return;
    }
    const float step = CellScale();
    if (!(step > 0.0f)) return;  // cells without extent never recycle
    const int rowCells = PageScale();
    const int shown = static_cast<int>(m_InstantiateItems.size());
    // Rotating by a row needs at least that many cells, or the iterators below would leave the
    // list.
    if (rowCells <= 0 || shown < rowCells) return;
    // A script called from a binding may give the list new data: this walk then ends.
    const unsigned generation = dataGeneration_;

    // Forward: the first row of cells moves to the end.
    while (scale() * DirectionPos() - m_PrevPos < -2.0f * step) {
        float p = m_PrevPos;
        const int ahead = n32SumListCount - shown;
        // When n32SumListCount exceeds the cells by 7 to 20, the end test counts one step more and
        // recycling stops a row earlier.
        if (ahead >= 7 && ahead <= 20) p -= step;
        if (p <= -MaxPrevPos()) break;
        m_PrevPos -= step;
        std::rotate(m_InstantiateItems.begin(), m_InstantiateItems.begin() + rowCells,
                    m_InstantiateItems.end());
        for (int k = 0; k < rowCells; ++k) {
            const int at = shown - rowCells + k;
            // With 18 cells, 3 to a row and m_CurrentIndex 0, the cells now at 15, 16 and 17
            // receive the entries 18, 19 and 20. Indexes past the data hide their cell.
            MoveItemToIndex(m_InstantiateItems[static_cast<std::size_t>(at)].Get(),
                            shown + m_CurrentIndex * rowCells + k);
            if (generation != dataGeneration_) return;
        }
        // Counted after the row is filled. New data has already set the index to 0, so the return
        // above must come before this.
        m_CurrentIndex += 1;
    }
    // Back: the last row of cells moves to the front.
    while (scale() * DirectionPos() - m_PrevPos > -step) {
        // At 0 the first row is in place. Rounding absorbs the small errors left by repeated
        // adding and subtracting.
        if (convert::RoundToInt(m_PrevPos) >= 0) break;
        Util::LogError("UP");
        m_PrevPos += step;
        // Lowered before the row is filled, unlike in the forward walk: going from 1 to 0 gives
        // the front cells the entries 0, 1 and 2.
        m_CurrentIndex -= 1;
        if (m_CurrentIndex < 0) break;
        std::rotate(m_InstantiateItems.begin(), m_InstantiateItems.end() - rowCells,
                    m_InstantiateItems.end());
        for (int k = 0; k < rowCells; ++k) {
            MoveItemToIndex(m_InstantiateItems[static_cast<std::size_t>(k)].Get(),
                            m_CurrentIndex * rowCells + k);
            if (generation != dataGeneration_) return;
        }
    }
}

void VirtualList::MoveItemToIndex(engine::RectTransform* cell, int index) {
    if (cell == nullptr) return;
    cell->set_anchoredPosition(getPosByIndex(index));
    updateItem(cell, index);
}

ListItem* VirtualList::ItemOf(engine::RectTransform* cell) {
    return cell != nullptr ? cell->gameObject()->GetComponent<ListItem>() : nullptr;
}

void VirtualList::updateItem(engine::RectTransform* cell, int index) {
    if (cell == nullptr) return;
    const bool inData = index >= 0 && index < static_cast<int>(m_Datas.size());
    // A last row that is only partly filled leaves cells without an entry; they stay hidden until
    // they get a valid index.
    cell->gameObject()->SetActive(inData);
    if (!inData) return;
    // The scripts called below may destroy the cell or replace m_Datas, hence a checked reference
    // to the cell and a copy of the entry.
    engine::Ref<engine::RectTransform> keep(cell);
    const brevin::Value entry = m_Datas[static_cast<std::size_t>(index)];
    ListItem* item = ItemOf(cell);
    if (item != nullptr) {
        item->UpdateItem(index, cell->gameObject());
        item->Data(entry);
    }
    engine::Ref<ListItem> itemRef(item);
    if (onInit.IsValid()) onInit.Call(item, index);
    if (keep == nullptr) return;  // destroyed by a script
    // Selection follows the entry, not the cell: a recycled cell must drop the mark of its former
    // entry or take on that of the new one.
    if (itemRef != nullptr) itemRef->SetSelected(SameEntry(entry, selectedObject));
    auto* button = cell->gameObject()->GetComponent<engine::Button>();
    if (button == nullptr || !onSelectedEvent) return;
    // A cell passes here on each recycling. Without this list its button would collect listeners
    // and report one click several times.
    for (const auto& b : addClickEventList)
        if (b.Get() == button) return;
    addClickEventList.emplace_back(button);
    engine::Ref<VirtualList> self(this);
    button->onClick().AddListener([self, keep] {
        if (self == nullptr || keep == nullptr) return;
        // The item is looked up at click time, so the click reports the entry the cell holds then.
        self->OnCellClicked(ItemOf(keep.Get()));
    });
}

void VirtualList::OnCellClicked(ListItem* item) {
    if (!onSelectedEvent || item == nullptr) return;
    if (ListItem* previous = selectedItem.Get(); previous != nullptr && previous != item)
        previous->SetSelected(false);
    selectedItem = item;
    // Remembering the entry lets updateItem mark it again after it has scrolled out and back. The
    // event comes last, so its receiver finds the selection complete.
    selectedObject = item->GetData();
    item->SetSelected(true);
    onSelectedEvent(item);
}

// Selects by code, without raising onSelectedEvent. An entry that has no cell now is remembered
// and marked when updateItem binds it.
void VirtualList::SetSelectedIndex(int selectedIndex) {
    if (m_Datas.empty() || selectedIndex < 0 || selectedIndex >= static_cast<int>(m_Datas.size())) return;
    selectedObject = m_Datas[static_cast<std::size_t>(selectedIndex)];
    // Done before the search, because the old item may itself be the match and is then marked
    // again.
    if (ListItem* old = selectedItem.Get()) old->SetSelected(false);
    for (const auto& cell : m_InstantiateItems) {
        ListItem* item = ItemOf(cell.Get());
        // Hidden cells can still hold an entry from earlier and must not be matched.
        if (item == nullptr || !cell->gameObject()->activeSelf()) continue;
        // The search goes on after a match: equal entries are all marked, and the last of them
        // becomes selectedItem.
        if (SameEntry(item->GetData(), selectedObject)) {
            item->SetSelected(true);
            selectedItem = item;
        }
    }
}

void VirtualList::SetIndexToBottom(int itemIndex) {
    engine::RectTransform* rect = m_Rect.Get();
    if (rect == nullptr) return;
    float h = 0.0f;
    if (engine::ScrollRect* scroll = m_ScrollRect.Get())
        if (auto* viewRect = scroll->gameObject()->GetComponent<engine::RectTransform>())
            h = viewRect->sizeDelta().y;
    const Vector2 cell = CellRect();
    // Jumps without a glide and without limiting the result to the content. With cells 110 high, a
    // view height of 400, no padding and itemIndex 5, y is 550 - 400 + 220 = 370. Without a scroll
    // view h stays 0.
    rect->set_anchoredPosition(Vector2(
        0.0f, cell.y * static_cast<float>(itemIndex) - h + 2.0f * cell.y + topPadding + bottomPadding));
}
