#pragma once
// A recycling grid under a scroll view whose content carries a layout group
// (a grid, or a horizontal or vertical list). It shows the data indices
// 0 .. maxLength - 1 through a small set of cells (ItemRender); in loop mode
// only the visible rows plus a cache row live, and the layout group's padding
// stands in for the rows that are not there, so the scroll range stays right.
// A click selects an index, drives the cells' toggles and calls the Lua
// selection function. Cells come from the lists' recycling pool.
//
// A constraint count below 1 counts as 1; a row size of 0 (no layout group,
// or cells under one unit) gives no rows.

#include <vector>

#include "brevin/core/state/LuaFunction.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/ui/events/EventData.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/ToggleGroup.h"
#include "ui/scroll/CellPool.h"
#include "ui/scroll/ItemRender.h"

class DataGrid : public engine::Behaviour {
public:
    int maxLength = 100;
    bool useLoopItems = true;
    engine::Ref<engine::GameObject> ItemCell;
    bool useClickEvent = true;
    bool autoSelectFirst = true;
    brevin::LuaFunction onItemSelectedFunc;
    engine::Ref<engine::RectTransform> m_content;
    engine::Ref<engine::ToggleGroup> m_toggleGroup;
    engine::Ref<engine::GameObject> m_goItemRender;
    std::vector<engine::Ref<ItemRender>> m_items;
    int m_selectedData = 0;
    engine::Ref<engine::LayoutGroup> m_LayoutGroup;
    engine::RectOffset m_oldPadding;
    engine::Ref<engine::ScrollRect> m_scrollRect;
    engine::Ref<engine::RectTransform> m_tranScrollRect;
    int m_itemSpace = 0;
    int m_viewItemCount = 0;
    bool m_isVertical = false;
    int m_startIndex = 0;
    std::string m_itemClickSound;

    void AddOnItemSelectedFunc(brevin::LuaFunction luac) { onItemSelectedFunc = std::move(luac); }
    void SetItemRender(engine::GameObject* goItemRender);
    void SetItemClickSound(const std::string&) {}
    std::vector<ItemRender*> getItemRenders() const;
    int SelectedData() const { return m_selectedData; }
    void ResetScrollPosition(bool top) { ResetScrollPosition(top ? 0 : maxLength); }
    void ResetScrollPosition(int index);
    void UpdateView();
    void Select(int index);
    void Enable(int index, bool isEnable);

    float verticalPos() const;
    void set_verticalPos(float v);
    float horizonPos() const;
    void set_horizonPos(float v);
    void set_MaxLength(int value);

    int ConstraintCount() const;
    int DataUnitCount() const;
    int CacheCount() const;
    int CacheUnitCount() const;
    float ContentSpace() const;
    float ViewSpace() const;

protected:
    void Awake() override;

private:
    void OnScroll(engine::Vector2 position);
    void OnItemClick(engine::GameObject* go, engine::PointerEventData& eventData);
    void SelectIndex(int index);
    ItemRender* CreateCell(int k, int index);
    void ListenToClicks(engine::GameObject* cell);
    // The row size over the view: the rows that fit (0 without a row size).
    void CountViewRows();

    DravikGame::CellPool pool_;
};
