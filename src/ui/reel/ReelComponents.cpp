/*
 * Registers the reel components by name and tells the engine how each serialized field is read
 * into its member. Each field has a small converter that gets the component, the raw value and a
 * context: numbers and curves are converted from the value alone, while references to other
 * components are resolved through the context. The field names are plain strings, so renaming a
 * C++ member does not change them.
 */
#include "ui/reel/ReelComponents.h"

#include "engine/animation/AnimationCurve.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SerializedFields.h"
#include "ui/reel/JumpingNumberTextComponent.h"
#include "ui/reel/ViewportRoll.h"
#include "ui/reel/ViewportRollTest.h"

void RegisterReelComponents() {
    using C = engine::FieldContext;
    auto& r = engine::ComponentRegistry::Instance();
    auto& f = engine::SerializedFields::Instance();

    using SenmorGame::JumpingNumberTextComponent;
    using J = JumpingNumberTextComponent;
    const char* jumping = "JumpingNumberTextComponent";
    r.Register<J>(jumping);
    // The list order gives the slots: the first entry is the trailing cell. Both lists need the
    // same length for the layout to run.
    f.Field<J>(jumping, "_numbers", [](J& j, auto& v, auto& ctx) {
        j._numbers = ctx.template ResolveComponents<engine::Text>(v);
    });
    f.Field<J>(jumping, "_unactiveNumbers", [](J& j, auto& v, auto& ctx) {
        j._unactiveNumbers = ctx.template ResolveComponents<engine::Text>(v);
    });
    f.Field<J>(jumping, "_rollingDuration", [](J& j, auto& v, auto&) { j._rollingDuration = C::Float(v); });
    f.Field<J>(jumping, "_rollingDurationSecondText",
               [](J& j, auto& v, auto&) { j._rollingDurationSecondText = C::Float(v); });
    f.Field<J>(jumping, "_speed", [](J& j, auto& v, auto&) { j._speed = C::Int(v); });
    f.Field<J>(jumping, "_delay", [](J& j, auto& v, auto&) { j._delay = C::Float(v); });
    // Any number: the ones other than 0 and 2 lay out as Left.
    f.Field<J>(jumping, "alignMode",
               [](J& j, auto& v, auto&) { j.alignMode = static_cast<J::AlignMode>(C::Int(v)); });

    const char* roll = "ViewportRoll";
    r.Register<ViewportRoll>(roll);
    f.Field<ViewportRoll>(roll, "viewportList", [](ViewportRoll& v, auto& value, auto& ctx) {
        v.viewportList = ctx.template ResolveComponents<engine::RectTransform>(value);
    });
    // MeasureSize overwrites this value with the measured height.
    f.Field<ViewportRoll>(roll, "pageHeight",
                          [](ViewportRoll& v, auto& value, auto&) { v.pageHeight = C::Float(value); });
    // Scales the speed over the seconds spent running; without a curve the speed is used as it is.
    f.Field<ViewportRoll>(roll, "speedCurve", [](ViewportRoll& v, auto& value, auto&) {
        v.speedCurve = engine::AnimationCurve::SharedFromJson(value);
    });
    // Read over the stopping distance, from 0 at its start towards 1 at its end, not over time.
    f.Field<ViewportRoll>(roll, "stopSpeedCurve", [](ViewportRoll& v, auto& value, auto&) {
        v.stopSpeedCurve = engine::AnimationCurve::SharedFromJson(value);
    });

    r.Register<ViewportRollTest>("ViewportRollTest");
    f.Field<ViewportRollTest>("ViewportRollTest", "scroll", [](ViewportRollTest& t, auto& value, auto& ctx) {
        t.scroll = ctx.template ResolveComponent<ViewportRoll>(value);
    });
}
