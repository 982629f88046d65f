#include "ui/helpers/HelpersComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SerializedFields.h"
#include "ui/helpers/AnchorPosition.h"
#include "ui/helpers/ClickMask.h"
#include "ui/helpers/DragPanel.h"
#include "ui/helpers/GyroController.h"
#include "ui/helpers/TableViewCellData.h"
#include "ui/helpers/ToggleGroupSwitch.h"
#include "ui/helpers/UIDepth.h"
#include "ui/helpers/UIRotationFixChildState.h"

void RegisterHelpersComponents() {
    using C = engine::FieldContext;
    auto& r = engine::ComponentRegistry::Instance();
    auto& f = engine::SerializedFields::Instance();
    r.Register<DragPanel>("DragPanel");
    r.Register<UIRotationFixChildState>("UIRotationFixChildState");
    f.Field<UIRotationFixChildState>(
        "UIRotationFixChildState", "parentTransform", [](UIRotationFixChildState& c, auto& v, auto& ctx) {
            c.parentTransform = ctx.template ResolveComponent<engine::RectTransform>(v);
        });
    f.Field<UIRotationFixChildState>(
        "UIRotationFixChildState", "resetRotationOnEnable",
        [](UIRotationFixChildState& c, auto& v, auto&) { c.resetRotationOnEnable = C::Bool(v); });
    r.Register<AnchorPosition>("AnchorPosition");
    f.Field<AnchorPosition>("AnchorPosition", "targetTrans", [](AnchorPosition& c, auto& v, auto& ctx) {
        c.targetTrans = ctx.template ResolveComponent<engine::Transform>(v);
    });
    f.Field<AnchorPosition>("AnchorPosition", "anchorX",
                            [](AnchorPosition& c, auto& v, auto&) { c.anchorX = C::Bool(v); });
    f.Field<AnchorPosition>("AnchorPosition", "anchorY",
                            [](AnchorPosition& c, auto& v, auto&) { c.anchorY = C::Bool(v); });
    r.Register<ToggleGroupSwitch>("ToggleGroupSwitch");
    r.Register<UIDepth>("UIDepth");
    f.Field<UIDepth>("UIDepth", "order", [](UIDepth& c, auto& v, auto&) { c.order = C::Int(v); });
    f.Field<UIDepth>("UIDepth", "isUI", [](UIDepth& c, auto& v, auto&) { c.isUI = C::Bool(v); });
    r.Register<ClickMask>("ClickMask");
    f.Field<ClickMask>("ClickMask", "color", [](ClickMask& c, auto& v, auto&) { c.set_color(C::Colour(v)); });
    f.Field<ClickMask>("ClickMask", "raycastTarget",
                       [](ClickMask& c, auto& v, auto&) { c.raycastTarget = C::Bool(v); });
    using SenmorGame::TableViewCellData;
    r.Register<TableViewCellData>("SenmorGame.TableViewCellData");
    f.Field<TableViewCellData>("SenmorGame.TableViewCellData", "cellIndex",
                               [](TableViewCellData& c, auto& v, auto&) { c.cellIndex = C::Int(v); });
    f.Field<TableViewCellData>("SenmorGame.TableViewCellData", "cellType",
                               [](TableViewCellData& c, auto& v, auto&) { c.cellType = C::Int(v); });
    r.Register<GyroController>("GyroController");
    f.Field<GyroController>("GyroController", "debug",
                            [](GyroController& c, auto& v, auto&) { c.debug = C::Bool(v); });
    f.Field<GyroController>("GyroController", "sensitivity",
                            [](GyroController& c, auto& v, auto&) { c.sensitivity = C::Float(v); });
}
