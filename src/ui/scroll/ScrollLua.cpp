#include "ui/scroll/ScrollLua.h"

#include "brevin/core/binder/Class.h"
#include "ui/scroll/EnhanceScrollView.h"
#include "ui/scroll/LuaEnhanceItem.h"
#include "ui/scroll/UDragEnhanceView.h"

void RegisterScrollLua(brevin::State& s) {
    using namespace DravikGame;
    brevin::Class<EnhanceItem, engine::Behaviour>(s, "DravikGame", "EnhanceItem")
        .Method("SetScrollView", &EnhanceItem::SetScrollView)
        .Method("UpdateScrollViewItems", &EnhanceItem::UpdateScrollViewItems)
        .Method("OnClick", &EnhanceItem::OnClick)
        .Method("SetSelectState", &EnhanceItem::SetSelectState)
        .Property("CurveOffSetIndex", &EnhanceItem::CurveOffSetIndex, &EnhanceItem::set_CurveOffSetIndex)
        .Property("RealIndex", &EnhanceItem::RealIndex, &EnhanceItem::set_RealIndex)
        .Property("CenterOffSet", &EnhanceItem::CenterOffSet, &EnhanceItem::set_CenterOffSet)
        .Property("lastSelected", &EnhanceItem::lastSelected, &EnhanceItem::set_lastSelected);
    brevin::Class<LuaEnhanceItem, EnhanceItem>(s, "DravikGame", "LuaEnhanceItem")
        .Method("AddSelectFunc", &LuaEnhanceItem::AddSelectFunc)
        .Method("AddSetItemDepthFunc", &LuaEnhanceItem::AddSetItemDepthFunc)
        .Method("SetSelectState", &LuaEnhanceItem::SetSelectState);
    brevin::Class<UDragEnhanceView, engine::Behaviour>(s, "DravikGame", "UDragEnhanceView")
        .Method("SetScrollView", &UDragEnhanceView::SetScrollView);

    using V = EnhanceScrollView;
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
}
