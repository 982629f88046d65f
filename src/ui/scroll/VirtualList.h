#pragma once
// A long data list shown in a scroll view with a small pool of cells: the
// content is sized for every row, only a page of cells plus a buffer exists,
// and as the content scrolls a whole row (or column) of cells moves from one
// end to the other and is bound to new data indices. The layout settings are
// static, shared by every list; scripts set them before they add a list. The
// recycling runs once per frame.
//
// Binding a cell to index i: a cell past the data is hidden; otherwise its
// ListItem gets the index and the entry (ListItem.Data), the Lua onInit runs
// with (item, i), the cell's selection follows the selected entry, and a cell
// with a button gets the selection listener once.
//
// A second Data call pools the cells it shows before it binds the new data.

#include <functional>
#include <vector>

#include "brevin/core/state/LuaFunction.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "ui/scroll/CellPool.h"
#include "ui/scroll/ListItem.h"

class VirtualList : public engine::Behaviour {
public:
    enum class Direction { Horizontal = 0, Vertical = 1 };
    using OnSelectedEvent = std::function<void(ListItem*)>;

    // Shared by every list.
    static inline float topPadding = 0.0f;
    static inline engine::Ref<engine::RectTransform> m_Cell;
    static inline engine::Vector2 m_Page{1.0f, 1.0f};
    static inline Direction direction = Direction::Vertical;
    static inline float cellGapX = 0.0f;
    static inline float cellGapY = 0.0f;

    float bottomPadding = 0.0f;
    int m_BufferNo = 0;
    OnSelectedEvent onSelectedEvent;
    brevin::LuaFunction onSelectedEventScript;  // the Lua function behind it, when a script set it
    std::vector<engine::Ref<engine::RectTransform>> m_InstantiateItems;
    DravikGame::CellPool m_oldItems;
    std::vector<brevin::Value> m_Datas;
    float m_PrevPos = 0.0f;
    int m_CurrentIndex = 0;
    engine::Vector2 m_InstantiateSize;
    engine::Ref<engine::ScrollRect> m_ScrollRect;
    engine::Ref<engine::RectTransform> m_Rect;
    int n32SumListCount = 0;
    bool isFirst = true;
    brevin::Value selectedObject;
    engine::Ref<ListItem> selectedItem;
    brevin::LuaFunction onInit;
    std::vector<engine::Ref<engine::Button>> addClickEventList;

    // 1 sets Vertical, 0 Horizontal, other values change nothing.
    static void SetDirection(int type);
    void Data(std::vector<brevin::Value> data);
    void SetIndexToBottom(int itemIndex);
    brevin::Value GetSelectedData() const { return selectedObject; }
    void SetSelectedIndex(int selectedIndex);

    engine::Vector2 CellRect() const;
    float CellScale() const;
    float DirectionPos() const;
    float scale() const { return direction == Direction::Vertical ? -1.0f : 1.0f; }
    int PageCount() const;
    int PageScale() const;
    engine::Vector2 InstantiateSize();
    int InstantiateCount();
    float MaxPrevPos() const;
    // The grid of n entries: (rows, cells per row) vertically, (rows, columns) horizontally.
    static engine::Vector2 getRectByNum(int n);
    engine::Vector2 getPosByIndex(int index);

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void Reset();
    void CreateItem(int k);
    void RemoveLastItem();
    void MoveItemToIndex(engine::RectTransform* cell, int index);
    void updateItem(engine::RectTransform* cell, int index);
    void OnCellClicked(ListItem* item);
    static ListItem* ItemOf(engine::RectTransform* cell);

    unsigned dataGeneration_ = 0;  // counts Data calls
};
