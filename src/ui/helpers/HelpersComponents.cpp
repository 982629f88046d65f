/*
 * Makes the helper components known to the engine by filling three shared tables: types by name,
 * setters for their serialized fields, and functions that carry settings from one instance to a
 * copy. The name given to Register is repeated in the type's Field calls, and the two must agree.
 */
#include "ui/helpers/HelpersComponents.h"

#include "engine/scene/ComponentCopies.h"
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

// A new setting needs two entries here, a Field line to load it and an assignment in the type's
// copier; without the second, a copy keeps the default from its header.
void RegisterHelpersComponents() {
    using C = engine::FieldContext;
    // Held by reference, so the entries go into the shared instances and not into local copies.
    auto& r = engine::ComponentRegistry::Instance();
    auto& f = engine::SerializedFields::Instance();
    // No fields are registered for this type: its rectangles are found in Awake and its drag
    // origin is taken on pointer down.
    r.Register<DragPanel>("DragPanel");
    r.Register<UIRotationFixChildState>("UIRotationFixChildState");
    f.Field<UIRotationFixChildState>(
        "UIRotationFixChildState", "parentTransform", [](UIRotationFixChildState& c, auto& v, auto& ctx) {
            // The type of ctx is a template parameter of the lambda, so the word template is
            // needed; without it the compiler would read the < as a comparison.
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
    // The colour goes through its setter, unlike raycastTarget, which is a plain member; the
    // copier below makes the same distinction.
    f.Field<ClickMask>("ClickMask", "color", [](ClickMask& c, auto& v, auto&) { c.set_color(C::Colour(v)); });
    f.Field<ClickMask>("ClickMask", "raycastTarget",
                       [](ClickMask& c, auto& v, auto&) { c.raycastTarget = C::Bool(v); });
    using SenmorGame::TableViewCellData;
    // The registered name includes the namespace, and the Field calls below must spell it the same
    // way.
    r.Register<TableViewCellData>("SenmorGame.TableViewCellData");
    f.Field<TableViewCellData>("SenmorGame.TableViewCellData", "cellIndex",
                               [](TableViewCellData& c, auto& v, auto&) { c.cellIndex = C::Int(v); });
    f.Field<TableViewCellData>("SenmorGame.TableViewCellData", "cellType",
                               [](TableViewCellData& c, auto& v, auto&) { c.cellType = C::Int(v); });
    // Only these two settings are loaded. The calibration, camera base and reference rotation
    // depend on the device and the object at run time, and AttachGyro works them out on Start.
    r.Register<GyroController>("GyroController");
    f.Field<GyroController>("GyroController", "debug",
                            [](GyroController& c, auto& v, auto&) { c.debug = C::Bool(v); });
    f.Field<GyroController>("GyroController", "sensitivity",
                            [](GyroController& c, auto& v, auto&) { c.sensitivity = C::Float(v); });

    using Ctx = engine::CopyContext;
    auto& copies = engine::ComponentCopies::Instance();
    // The copier is empty because the copy finds its own rectangles in Awake; taking over the
    // source's would tie it to the source's panel.
    copies.Register<DragPanel>([](const DragPanel&, DragPanel&, const Ctx&) {});
    copies.Register<UIRotationFixChildState>(
        [](const UIRotationFixChildState& a, UIRotationFixChildState& b, const Ctx& ctx) {
            // References go through the context's Map, so that it can decide which object the copy
            // refers to; plain values are assigned directly.
            b.parentTransform = ctx.Map(a.parentTransform);
            b.resetRotationOnEnable = a.resetRotationOnEnable;
        });
    copies.Register<AnchorPosition>([](const AnchorPosition& a, AnchorPosition& b, const Ctx& ctx) {
        b.targetTrans = ctx.Map(a.targetTrans);
        b.anchorX = a.anchorX;
        b.anchorY = a.anchorY;
    });
    copies.Register<ToggleGroupSwitch>([](const ToggleGroupSwitch&, ToggleGroupSwitch&, const Ctx&) {});
    // Both values are set straight on the members, so nothing is applied to the copy at this
    // point.
    copies.Register<UIDepth>([](const UIDepth& a, UIDepth& b, const Ctx&) {
        b.order = a.order;
        b.isUI = a.isUI;
    });
    copies.Register<ClickMask>([](const ClickMask& a, ClickMask& b, const Ctx&) {
        b.set_color(a.color());
        b.raycastTarget = a.raycastTarget;
    });
    copies.Register<TableViewCellData>([](const TableViewCellData& a, TableViewCellData& b, const Ctx&) {
        b.cellIndex = a.cellIndex;
        b.cellType = a.cellType;
    });
    // gyroEnabled is not carried over: a copy of a detached controller starts attached, since
    // Start calls AttachGyro.
    copies.Register<GyroController>([](const GyroController& a, GyroController& b, const Ctx&) {
        b.debug = a.debug;
        b.sensitivity = a.sensitivity;
    });
}
