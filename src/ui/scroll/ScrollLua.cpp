/*
 * Makes the scrolling widgets usable from Lua by binding each class with its methods, properties
 * and static members. Member pointers are bound directly where the types fit; lambdas stand in
 * where a Ref has to become a plain pointer, an overload has to be chosen by the argument or a
 * write has to do more than store. Properties bound to data members bypass the class's methods, so
 * writing one starts no layout, move or callback. VirtualList's layout settings are static, so a
 * script that sets them does so for all lists. On DataGrid, maxLength is the bare member while
 * MaxLength runs the setter.
 */
#include "ui/scroll/ScrollLua.h"

#include <stdexcept>

#include "brevin/core/binder/Class.h"
#include "engine/math/Convert.h"
#include "ui/scroll/AddScript.h"
#include "ui/scroll/DataGrid.h"
#include "ui/scroll/EnhanceScrollView.h"
#include "ui/scroll/ItemRender.h"
#include "ui/scroll/ListItem.h"
#include "ui/scroll/LuaEnhanceItem.h"
#include "ui/scroll/UDragEnhanceView.h"
#include "ui/scroll/VirtualList.h"
#include "ui/scroll/VirtualListFacade.h"

void RegisterScrollLua(brevin::State& s) {
    using namespace DravikGame;
    // SetSelectState is virtual, so a call through this binding still reaches the override of a
    // derived item, and OnClick likewise ends in the virtual OnClickEnhanceItem. The writable
    // index, rank and offset are working data of the carousel: OnButton steps from
    // CurveOffSetIndex and the end of a drag picks by CenterOffSet. The next layout overwrites
    // index and offset, the next sort the rank.
    brevin::Class<EnhanceItem, engine::Behaviour>(s, "DravikGame", "EnhanceItem")
        .Method("SetScrollView", &EnhanceItem::SetScrollView)
        .Method("UpdateScrollViewItems", &EnhanceItem::UpdateScrollViewItems)
        .Method("OnClick", &EnhanceItem::OnClick)
        .Method("SetSelectState", &EnhanceItem::SetSelectState)
        .Property("CurveOffSetIndex", &EnhanceItem::CurveOffSetIndex, &EnhanceItem::set_CurveOffSetIndex)
        .Property("RealIndex", &EnhanceItem::RealIndex, &EnhanceItem::set_RealIndex)
        .Property("CenterOffSet", &EnhanceItem::CenterOffSet, &EnhanceItem::set_CenterOffSet)
        .Property("lastSelected", &EnhanceItem::lastSelected, &EnhanceItem::set_lastSelected);
    // The functions should be in place before the item joins a carousel, because the layout
    // already calls SetSelectState and SetItemDepth; hooks that come later miss those first calls.
    brevin::Class<LuaEnhanceItem, EnhanceItem>(s, "DravikGame", "LuaEnhanceItem")
        .Method("AddSelectFunc", &LuaEnhanceItem::AddSelectFunc)
        .Method("AddSetItemDepthFunc", &LuaEnhanceItem::AddSetItemDepthFunc)
        .Method("SetSelectState", &LuaEnhanceItem::SetSelectState);
    brevin::Class<UDragEnhanceView, engine::Behaviour>(s, "DravikGame", "UDragEnhanceView")
        .Method("SetScrollView", &UDragEnhanceView::SetScrollView);

    using V = EnhanceScrollView;
    // Writing curHorizontalValue moves nothing by itself, and UpdateEnhanceScrollView places the
    // items for the value it is given without storing it, so a script that wants both to agree has
    // to do both. DisableLerpTween halts a move but keeps its clock; setting enableLerpTween to
    // true again resumes it from there. Until that move, a later one or a new layout completes,
    // further centre changes are refused.
    brevin::Class<V, engine::Behaviour>(s, "DravikGame", "EnhanceScrollView")
        .Method("AddItem", &V::AddItem)
        .Method("AddItemList", &V::AddItemList)
        .Method("Clear", &V::Clear)
        .Method("DisableLerpTween", &V::DisableLerpTween)
        .Method("UpdateEnhanceScrollView", &V::UpdateEnhanceScrollView)
        .StaticMethod("SortPosition", &V::SortPosition)
        .Method("SetHorizontalTargetItemIndex", &V::SetHorizontalTargetItemIndex)
        .Method("OnBtnRightClick", &V::OnBtnRightClick)
        .Method("OnBtnLeftClick", &V::OnBtnLeftClick)
        .Method("GetIsDragging", &V::GetIsDragging)
        .Method("OnDragEnhanceViewMove", &V::OnDragEnhanceViewMove)
        .Method("OnDragEnhanceViewEnd", &V::OnDragEnhanceViewEnd)
        .Property("scaleCurve", &V::scaleCurve)
        .Property("xPositionCurve", &V::xPositionCurve)
        .Property("yPositionCurve", &V::yPositionCurve)
        .Property("zRotateCurve", &V::zRotateCurve)
        .Property("depthCurve", &V::depthCurve)
        .Property("startCenterIndex", &V::startCenterIndex)
        .Property("cellWidth", &V::cellWidth)
        .Property("cellHeight", &V::cellHeight)
        .Property("yFixedPositionValue", &V::yFixedPositionValue)
        .Property("zFixedRotateValue", &V::zFixedRotateValue)
        .Property("lerpDuration", &V::lerpDuration)
        .Property("enableLerpTween", &V::enableLerpTween)
        .Property("curHorizontalValue", &V::curHorizontalValue)
        .Property("maxDragEdge", &V::maxDragEdge)
        .Property("dragEnhanceItems", &V::dragEnhanceItems)
        .Property("lerpValue", &V::lerpValue)
        .Property("factor", &V::factor);

    // Data and SetSelected are called on the object and so reach overrides in derived cells.
    // Writing the property data only replaces the stored entry, whereas the method Data also fills
    // the cell through SetItem. The itemObject lambdas translate between the Ref member and the
    // plain pointer that scripts see.
    brevin::Class<ListItem, engine::Behaviour>(s, "", "ListItem")
        .Method("UpdateItem", &ListItem::UpdateItem)
        .Method("Data", [](ListItem& i, brevin::Value v) { i.Data(std::move(v)); })
        .Method("SetItem", &ListItem::SetItem)
        .Method("GetData", [](const ListItem& i) { return i.GetData(); })
        .Method("SetSelected", [](ListItem& i, bool selected) { i.SetSelected(selected); })
        .Property("itemIndex", &ListItem::itemIndex)
        .Property(
            "itemObject", [](const ListItem& i) { return i.itemObject.Get(); },
            [](ListItem& i, engine::GameObject* go) { i.itemObject = go; })
        .Property("data", &ListItem::data);

    // onSelectedEvent takes a Lua function (VirtualList.OnSelectedEvent(f) gives f back, for
    // scripts that wrap it); reading it gives the function that was set.
    brevin::Class<VirtualList, engine::Behaviour>(s, "", "VirtualList")
        .StaticMethod("SetDirection", &VirtualList::SetDirection)
        .StaticMethod("OnSelectedEvent", [](brevin::LuaFunction f) { return f; })
        .StaticProperty("topPadding", &VirtualList::topPadding)
        .StaticProperty("m_Cell", &VirtualList::m_Cell)
        .StaticProperty("m_Page", &VirtualList::m_Page)
        .StaticProperty("direction", &VirtualList::direction)
        .StaticProperty("cellGapX", &VirtualList::cellGapX)
        .StaticProperty("cellGapY", &VirtualList::cellGapY)
        .Method("Data", &VirtualList::Data)
        .Method("SetIndexToBottom", &VirtualList::SetIndexToBottom)
        .Method("GetSelectedData", &VirtualList::GetSelectedData)
        .Method("SetSelectedIndex", &VirtualList::SetSelectedIndex)
        .Property("bottomPadding", &VirtualList::bottomPadding)
        .Property("m_BufferNo", &VirtualList::m_BufferNo)
        .Property(
            "onSelectedEvent", [](const VirtualList& l) { return l.onSelectedEventScript; },
            [](VirtualList& l, brevin::LuaFunction f) {
                // The delegate has to be built before the next line moves f away. Both forms are
                // kept: the delegate is what C++ code can call with a ListItem, and the script
                // function is what a read gives back.
                l.onSelectedEvent = brevin::MakeDelegate<void(ListItem*)>(f);
                l.onSelectedEventScript = std::move(f);
            })
        .Property("selectedItem", [](const VirtualList& l) { return l.selectedItem.Get(); })
        .Property("onInit", &VirtualList::onInit)
        .Property("CellRect", &VirtualList::CellRect)
        .Property("CellScale", &VirtualList::CellScale)
        .Property("DirectionPos", &VirtualList::DirectionPos)
        .Property("scale", &VirtualList::scale)
        .Property("PageCount", &VirtualList::PageCount)
        .Property("PageScale", &VirtualList::PageScale)
        .Property("InstantiateSize", [](VirtualList& l) { return l.InstantiateSize(); })
        .Property("InstantiateCount", [](VirtualList& l) { return l.InstantiateCount(); })
        .Property("MaxPrevPos", &VirtualList::MaxPrevPos);
    brevin::Enum(s, "VirtualList", "Direction")
        .Value("Horizontal", VirtualList::Direction::Horizontal)
        .Value("Vertical", VirtualList::Direction::Vertical);
    // Both members are static, so there is one current list at a time and setting uiList replaces
    // the previous one for all users.
    brevin::Class<VirtualListFacade, engine::Behaviour>(s, "", "VirtualListFacade")
        .StaticProperty(
            "uiList", [] { return VirtualListFacade::uiList.Get(); },
            [](VirtualList* l) { VirtualListFacade::uiList = l; })
        .StaticProperty("ListCout", &VirtualListFacade::ListCout);
    // Bound without a base class, as only its static functions are offered.
    brevin::Class<AddScript>(s, "", "AddScript")
        .StaticMethod("AddVirtualListScript", &AddScript::AddVirtualListScript)
        .StaticMethod("AddVirtualListFacadeScript", &AddScript::AddVirtualListFacadeScript)
        .StaticMethod("AddItemScript", &AddScript::AddItemScript);

    // Writing m_renderData changes the remembered index without filling the cell, and a following
    // SetData with that same index makes no call: after writing 5, SetData(5) does nothing.
    // gameObj and m_owner have a getter alone, so scripts can read but not replace them.
    brevin::Class<ItemRender, engine::Behaviour>(s, "", "ItemRender")
        .Method("AddItemSetDataFunc", &ItemRender::AddItemSetDataFunc)
        .Method("SetData", &ItemRender::SetData)
        .Method("OnWake", &ItemRender::OnWake)
        .Property("m_renderData", &ItemRender::m_renderData)
        .Property("gameObj", [](const ItemRender& i) { return i.gameObj.Get(); })
        .Property("m_owner", [](const ItemRender& i) { return i.m_owner.Get(); });
    // Reading the write-only MaxLength is a script error.
    brevin::Class<DataGrid, engine::Behaviour>(s, "", "DataGrid")
        .Method("AddOnItemSelectedFunc", &DataGrid::AddOnItemSelectedFunc)
        .Method("SetItemRender", &DataGrid::SetItemRender)
        .Method("SetItemClickSound", &DataGrid::SetItemClickSound)
        .Method("getItemRenders", &DataGrid::getItemRenders)
        .Method("SelectedData", &DataGrid::SelectedData)
        .Method(
            "ResetScrollPosition",
            [](DataGrid& g, brevin::Value where) {
                // Lua has one name for both C++ overloads, so the type of the argument picks
                // between them. The number goes through ToInt because a floating-point argument
                // would convert equally well to bool and to int and leave the call ambiguous.
                // Anything else, nil included, ends in the exception.
                if (where.IsBool())
                    g.ResetScrollPosition(where.AsBool());
                else if (where.IsNumber())
                    g.ResetScrollPosition(engine::convert::ToInt(where.AsNumber()));
                else
                    throw std::invalid_argument("DataGrid.ResetScrollPosition: expected a bool or an index");
            })
        .Method("UpdateView", &DataGrid::UpdateView)
        .Method("Select", &DataGrid::Select)
        .Method("Enable", &DataGrid::Enable)
        .Property("maxLength", &DataGrid::maxLength)
        .Property("useLoopItems", &DataGrid::useLoopItems)
        .Property(
            "ItemCell", [](const DataGrid& g) { return g.ItemCell.Get(); },
            [](DataGrid& g, engine::GameObject* go) { g.ItemCell = go; })
        .Property("useClickEvent", &DataGrid::useClickEvent)
        .Property("autoSelectFirst", &DataGrid::autoSelectFirst)
        .Property("verticalPos", &DataGrid::verticalPos, &DataGrid::set_verticalPos)
        .Property("horizonPos", &DataGrid::horizonPos, &DataGrid::set_horizonPos)
        .Property(
            "MaxLength", [](const DataGrid&) -> int { throw std::logic_error("the property is write-only"); },
            &DataGrid::set_MaxLength);
}
