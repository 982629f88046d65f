/*
 * Fills three registries for the scrolling widgets: one maps a name to a component type, one holds
 * a setter for each named field, and one holds how a live component's state passes to its copy. A
 * template value reaches its member through a setter lambda, which converts it or, for references
 * to other objects, resolves it through the context. The strings are the keys that templates use,
 * so a changed string no longer matches them, whatever the member is called.
 */
#include "ui/scroll/ScrollComponents.h"

#include "engine/animation/AnimationCurve.h"
#include "engine/scene/ComponentCopies.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SerializedFields.h"
#include "ui/scroll/DataGrid.h"
#include "ui/scroll/EnhanceScrollView.h"
#include "ui/scroll/LuaEnhanceItem.h"
#include "ui/scroll/ScrollRectSnap.h"
#include "ui/scroll/UDragEnhanceView.h"
#include "ui/scroll/VellGUIClickHandler.h"
#include "ui/scroll/VirtualList.h"
#include "ui/scroll/VirtualListFacade.h"

void RegisterScrollComponents() {
    using namespace DravikGame;
    using C = engine::FieldContext;
    using engine::AnimationCurve;
    auto& r = engine::ComponentRegistry::Instance();
    auto& f = engine::SerializedFields::Instance();

    using V = EnhanceScrollView;
    const char* view = "EnhanceScrollView";
    r.Register<V>(view);
    using CurveField = std::shared_ptr<AnimationCurve> V::*;
    // Only the first entry names the pair type; the rest of the braced list follows from it. Each
    // lambda copies its member pointer, because the loop variable is gone by the time a field is
    // set.
    for (auto [name, member] : {std::pair<const char*, CurveField>{"scaleCurve", &V::scaleCurve},
                                {"xPositionCurve", &V::xPositionCurve},
                                {"yPositionCurve", &V::yPositionCurve},
                                {"zRotateCurve", &V::zRotateCurve},
                                {"depthCurve", &V::depthCurve}})
        f.Field<V>(view, name,
                   [member](V& v, auto& value, auto&) { v.*member = AnimationCurve::SharedFromJson(value); });
    using FloatField = float V::*;
    // Stored unchecked. A lerpDuration of 0 is allowed for: FixedUpdate then ends a move in one
    // step.
    for (auto [name, member] : {std::pair<const char*, FloatField>{"cellWidth", &V::cellWidth},
                                {"cellHeight", &V::cellHeight},
                                {"yFixedPositionValue", &V::yFixedPositionValue},
                                {"zFixedRotateValue", &V::zFixedRotateValue},
                                {"lerpDuration", &V::lerpDuration},
                                {"maxDragEdge", &V::maxDragEdge},
                                {"factor", &V::factor}})
        f.Field<V>(view, name, [member](V& v, auto& value, auto&) { v.*member = C::Float(value); });
    // An index outside the list is accepted here; InitParams logs it and uses mCenterIndex instead
    // once there are items.
    f.Field<V>(view, "startCenterIndex",
               [](V& v, auto& value, auto&) { v.startCenterIndex = C::Int(value); });
    f.Field<V>(view, "dragEnhanceItems", [](V& v, auto& value, auto& ctx) {
        // The word template is needed because ctx has a deduced type, so the compiler cannot tell
        // by itself that ResolveComponents is a template. The carousel's Start later points the
        // drag views in this list back at the carousel.
        v.dragEnhanceItems = ctx.template ResolveComponents<UDragEnhanceView>(value);
    });

    r.Register<EnhanceItem>("EnhanceItem");
    r.Register<LuaEnhanceItem>("LuaEnhanceItem");
    // One setter on the base class serves both types, but the field is registered under each
    // component name. For an item at an index above 0 the flag makes it the centre in InitParams,
    // which then clears it.
    for (const char* item : {"EnhanceItem", "LuaEnhanceItem"})
        f.Field<EnhanceItem>(item, "lastSelected",
                             [](EnhanceItem& i, auto& value, auto&) { i.set_lastSelected(C::Bool(value)); });
    r.Register<UDragEnhanceView>("UDragEnhanceView");
    f.Field<UDragEnhanceView>(
        "UDragEnhanceView", "enhanceScrollView", [](UDragEnhanceView& d, auto& value, auto& ctx) {
            // This ref can be replaced at run time: the carousel's Start and InitParams set it on
            // the drag views they find.
            d.enhanceScrollView = ctx.template ResolveComponent<EnhanceScrollView>(value);
        });

    const char* snap = "ScrollRectSnap";
    r.Register<ScrollRectSnap>(snap);
    f.Field<ScrollRectSnap>(snap, "screens",
                            [](ScrollRectSnap& p, auto& v, auto&) { p.screens = C::Int(v); });
    using SnapFloat = float ScrollRectSnap::*;
    for (auto [name, member] : {std::pair<const char*, SnapFloat>{"snapSpeed", &ScrollRectSnap::snapSpeed},
                                {"inertiaCutoffMagnitude", &ScrollRectSnap::inertiaCutoffMagnitude},
                                {"stepSizeTolerance", &ScrollRectSnap::stepSizeTolerance}})
        f.Field<ScrollRectSnap>(snap, name,
                                [member](ScrollRectSnap& p, auto& v, auto&) { p.*member = C::Float(v); });
    using SnapFlag = bool ScrollRectSnap::*;
    for (auto [name, member] : {std::pair<const char*, SnapFlag>{"snapInH", &ScrollRectSnap::snapInH},
                                {"snapInV", &ScrollRectSnap::snapInV},
                                {"dragEnabled", &ScrollRectSnap::dragEnabled},
                                {"wrapAround", &ScrollRectSnap::wrapAround},
                                {"resetPosOnEnable", &ScrollRectSnap::resetPosOnEnable}})
        f.Field<ScrollRectSnap>(snap, name,
                                [member](ScrollRectSnap& p, auto& v, auto&) { p.*member = C::Bool(v); });
    f.Field<ScrollRectSnap>(snap, "toggles", [](ScrollRectSnap& p, auto& v, auto& ctx) {
        p.toggles = ctx.template ResolveComponents<engine::Toggle>(v);
    });
    f.Field<ScrollRectSnap>(snap, "PreviousButton", [](ScrollRectSnap& p, auto& v, auto& ctx) {
        p.PreviousButton = ctx.template ResolveComponent<engine::Button>(v);
    });
    f.Field<ScrollRectSnap>(snap, "NextButton", [](ScrollRectSnap& p, auto& v, auto& ctx) {
        p.NextButton = ctx.template ResolveComponent<engine::Button>(v);
    });

    r.Register<VirtualList>("VirtualList");
    f.Field<VirtualList>("VirtualList", "bottomPadding",
                         [](VirtualList& l, auto& v, auto&) { l.bottomPadding = C::Float(v); });
    f.Field<VirtualList>("VirtualList", "m_BufferNo",
                         [](VirtualList& l, auto& v, auto&) { l.m_BufferNo = C::Int(v); });
    r.Register<VirtualListFacade>("VirtualListFacade");
    // Registered by name alone, as its index, object and entry come from UpdateItem and Data at
    // run time.
    r.Register<ListItem>("ListItem");

    r.Register<DataGrid>("DataGrid");
    // Writes the member directly, without going through set_MaxLength.
    f.Field<DataGrid>("DataGrid", "maxLength", [](DataGrid& g, auto& v, auto&) { g.maxLength = C::Int(v); });
    using GridFlag = bool DataGrid::*;
    for (auto [name, member] : {std::pair<const char*, GridFlag>{"useLoopItems", &DataGrid::useLoopItems},
                                {"useClickEvent", &DataGrid::useClickEvent},
                                {"autoSelectFirst", &DataGrid::autoSelectFirst}})
        f.Field<DataGrid>("DataGrid", name,
                          [member](DataGrid& g, auto& v, auto&) { g.*member = C::Bool(v); });
    // The cell is a whole object and not a component, hence ResolveGameObject, which takes no type
    // argument and so needs no template keyword.
    f.Field<DataGrid>("DataGrid", "ItemCell",
                      [](DataGrid& g, auto& v, auto& ctx) { g.ItemCell = ctx.ResolveGameObject(v); });
    r.Register<ItemRender>("ItemRender");
    r.Register<VellGUIClickHandler>("VellGUIClickHandler");

    // Cells are copied from live templates (Instantiate).
    auto& copies = engine::ComponentCopies::Instance();
    // The object ref goes through ctx.Map while the index and the entry are assigned as they are.
    // The copy carries the source's entry until Data replaces it.
    copies.Register<ListItem>([](const ListItem& from, ListItem& to, const engine::CopyContext& ctx) {
        to.itemIndex = from.itemIndex;
        to.itemObject = ctx.Map(from.itemObject);
        to.data = from.data;
    });
    // The index is copied together with the function, so SetData on the copy makes no call for the
    // index its source showed: copied at 3, it ignores SetData(3) and calls the function for 4.
    // The owner ref is not carried over.
    copies.Register<ItemRender>([](const ItemRender& from, ItemRender& to, const engine::CopyContext& ctx) {
        to.m_renderData = from.m_renderData;
        to.gameObj = ctx.Map(from.gameObj);
        to.itemSetDataFunc = from.itemSetDataFunc;
    });
    // Its handlers belong to whoever added them.
    copies.Register<VellGUIClickHandler>(
        [](const VellGUIClickHandler&, VellGUIClickHandler&, const engine::CopyContext&) {});
    // The flag is the only state worth carrying: InitParams sets the carousel ref, index and
    // offset, the sort sets the rank, and Awake sets mTrs.
    copies.Register<EnhanceItem>([](const EnhanceItem& from, EnhanceItem& to, const engine::CopyContext&) {
        to.set_lastSelected(from.lastSelected());
    });
    // The derived type has its own copier, which repeats the flag from the base class and adds the
    // two Lua functions, so a copy calls the same functions as its source. A new member of
    // EnhanceItem that must survive copying has to be added to both.
    copies.Register<LuaEnhanceItem>(
        [](const LuaEnhanceItem& from, LuaEnhanceItem& to, const engine::CopyContext&) {
            to.set_lastSelected(from.lastSelected());
            to.onSetSelectedState = from.onSetSelectedState;
            to.onSetItemDepth = from.onSetItemDepth;
        });
}
