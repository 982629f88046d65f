/*
 * Registers pointer components under string names, along with the setters that copy template
 * values into their members. A setter gets the component, the value and a context: numbers and
 * flags are converted through C, references are resolved through the context, and the curve is
 * read from JSON. Each name is spelled out in both the Register and the Field calls, so renaming a
 * component means changing them together, and the templates that use the name too.
 */
#include "ui/pointer/PointerComponents.h"

#include <stdexcept>

#include "engine/animation/AnimationCurve.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SerializedFields.h"
#include "ui/pointer/ButtonAlphaHitHandler.h"
#include "ui/pointer/ButtonDragHandle.h"
#include "ui/pointer/ButtonEffect.h"
#include "ui/pointer/ButtonHover.h"
#include "ui/pointer/ButtonLongPress.h"
#include "ui/pointer/ButtonScale.h"
#include "ui/pointer/ClickBehaviour.h"
#include "ui/pointer/ClickEffect.h"
#include "ui/pointer/ImageRaycastFilter.h"
#include "ui/pointer/IrregularButton.h"
#include "ui/pointer/UIAdaptation.h"
#include "ui/pointer/UIEventDeliverer_PointerClick.h"
#include "ui/pointer/UIEventDeliverer_PointerDown.h"
#include "ui/pointer/UIEventDeliverer_PointerUp.h"

namespace {

using C = engine::FieldContext;

// Registers one deliverer type and its list of targets. The types passed in share this code, so
// each needs an eventHandlers container that can be cleared and can build an entry from a resolved
// object.
template <class T>
void Deliverer(const char* name) {
    engine::ComponentRegistry::Instance().Register<T>(name);
    engine::SerializedFields::Instance().Field<T>(name, "eventHandlers", [](T& d, auto& v, auto& ctx) {
        // Checked before the clear, so a value of the wrong shape throws and leaves the present
        // list untouched.
        if (!v.is_array()) throw std::invalid_argument("expected a list of references");
        // The new list replaces the old one instead of adding to it; an empty array leaves no
        // targets.
        d.eventHandlers.clear();
        // Entries keep the order of the array, and an object listed twice gets two entries.
        for (const auto& item : v) d.eventHandlers.emplace_back(ctx.ResolveGameObject(item));
    });
}

}  // namespace

void RegisterPointerComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    auto& f = engine::SerializedFields::Instance();

    r.Register<ButtonAlphaHitHandler>("ButtonAlphaHitHandler");
    // ButtonAlphaHitHandler::Awake assigns this member too, so a value set before Awake does not
    // survive it.
    f.Field<ButtonAlphaHitHandler>("ButtonAlphaHitHandler", "_button", [](auto& b, auto& v, auto& ctx) {
        b._button = ctx.template ResolveComponent<engine::Button>(v);
    });
    f.Field<ButtonAlphaHitHandler>("ButtonAlphaHitHandler", "_minimumThreshold",
                                   [](auto& b, auto& v, auto&) { b._minimumThreshold = C::Float(v); });

    // It has no fields to set, as the handler keeps no state of its own.
    r.Register<ButtonDragHandle>("ButtonDragHandle");

    r.Register<ButtonEffect>("ButtonEffect");
    f.Field<ButtonEffect>("ButtonEffect", "isChangeScale",
                          [](auto& b, auto& v, auto&) { b.isChangeScale = C::Bool(v); });
    // Despite its name this member refers to a whole GameObject, which Press switches on and off,
    // hence ResolveGameObject and not ResolveComponent.
    f.Field<ButtonEffect>("ButtonEffect", "Image",
                          [](auto& b, auto& v, auto& ctx) { b.Image = ctx.ResolveGameObject(v); });
    f.Field<ButtonEffect>("ButtonEffect", "num", [](auto& b, auto& v, auto&) { b.num = C::Float(v); });

    r.Register<ButtonHover>("ButtonHover");
    // ButtonHover::Start replaces this when the object has a button with a target graphic;
    // otherwise the value set here is the one that gets scaled.
    f.Field<ButtonHover>("ButtonHover", "image", [](auto& b, auto& v, auto& ctx) {
        b.image = ctx.template ResolveComponent<engine::Transform>(v);
    });

    // The long press is registered with the host's components; its fields are set here.
    using DravikGame::ButtonLongPress;
    // These setters cover the timing and the rectangle; onLongPress has no setter here.
    f.Field<ButtonLongPress>("ButtonLongPress", "holdTime",
                             [](auto& b, auto& v, auto&) { b.holdTime = C::Float(v); });
    f.Field<ButtonLongPress>("ButtonLongPress", "isRepeat",
                             [](auto& b, auto& v, auto&) { b.isRepeat = C::Bool(v); });
    f.Field<ButtonLongPress>("ButtonLongPress", "repeatRate",
                             [](auto& b, auto& v, auto&) { b.repeatRate = C::Float(v); });
    f.Field<ButtonLongPress>("ButtonLongPress", "rt", [](auto& b, auto& v, auto& ctx) {
        b.rt = ctx.template ResolveComponent<engine::RectTransform>(v);
    });

    r.Register<ButtonScale>("ButtonScale");
    // The value is parsed into a new curve that replaces the member as a whole.
    f.Field<ButtonScale>("ButtonScale", "fadeScale",
                         [](auto& b, auto& v, auto&) { b.fadeScale = engine::AnimationCurve::FromJson(v); });
    f.Field<ButtonScale>("ButtonScale", "fadeDuration",
                         [](auto& b, auto& v, auto&) { b.fadeDuration = C::Float(v); });
    // running and startTime are playback state, so setting them can resume a curve without Run.
    // With running true, startTime 0 and fadeDuration 0.5, a step at 10 seconds on the real clock
    // gets t = 20, sets the final scale and stops.
    f.Field<ButtonScale>("ButtonScale", "running", [](auto& b, auto& v, auto&) { b.running = C::Bool(v); });
    f.Field<ButtonScale>("ButtonScale", "startTime",
                         [](auto& b, auto& v, auto&) { b.startTime = C::Float(v); });
    f.Field<ButtonScale>("ButtonScale", "autoEnableRun",
                         [](auto& b, auto& v, auto&) { b.autoEnableRun = C::Bool(v); });
    f.Field<ButtonScale>("ButtonScale", "autoDisableReset",
                         [](auto& b, auto& v, auto&) { b.autoDisableReset = C::Bool(v); });

    r.Register<ImageRaycastFilter>("ImageRaycastFilter");
    f.Field<ImageRaycastFilter>("ImageRaycastFilter", "reversed",
                                [](auto& b, auto& v, auto&) { b.reversed = C::Bool(v); });
    // ImageRaycastFilter::OnEnable looks the image up again on its own object, so a value set
    // before that is replaced.
    f.Field<ImageRaycastFilter>("ImageRaycastFilter", "image", [](auto& b, auto& v, auto& ctx) {
        b.image = ctx.template ResolveComponent<engine::Image>(v);
    });

    r.Register<IrregularButton>("IrregularButton");
    // May stay null: clicks are then still counted but not shown.
    f.Field<IrregularButton>("IrregularButton", "text", [](auto& b, auto& v, auto& ctx) {
        b.text = ctx.template ResolveComponent<engine::Text>(v);
    });
    // IrregularButton::Awake puts the count back to 0, so a value set before it has no effect on
    // the counting.
    f.Field<IrregularButton>("IrregularButton", "count",
                             [](auto& b, auto& v, auto&) { b.count = C::Int(v); });

    r.Register<UIAdaptation>("UIAdaptation");
    // If this is still null when UIAdaptation::Awake runs, the object's own rectangle is used.
    f.Field<UIAdaptation>("UIAdaptation", "rectTransform", [](auto& a, auto& v, auto& ctx) {
        a.rectTransform = ctx.template ResolveComponent<engine::RectTransform>(v);
    });
    // The design size is the input of Adapt, which uses its ratio and one of its two sides.
    f.Field<UIAdaptation>("UIAdaptation", "Design_Width",
                          [](auto& a, auto& v, auto&) { a.Design_Width = C::Int(v); });
    f.Field<UIAdaptation>("UIAdaptation", "Design_Height",
                          [](auto& a, auto& v, auto&) { a.Design_Height = C::Int(v); });
    // The target size is a result: each call of Adapt overwrites both values, the first time from
    // Awake.
    f.Field<UIAdaptation>("UIAdaptation", "Target_Width",
                          [](auto& a, auto& v, auto&) { a.Target_Width = C::Int(v); });
    f.Field<UIAdaptation>("UIAdaptation", "Target_Height",
                          [](auto& a, auto& v, auto&) { a.Target_Height = C::Int(v); });

    Deliverer<UIEventDeliverer_PointerClick>("UIEventDeliverer_PointerClick");
    Deliverer<UIEventDeliverer_PointerDown>("UIEventDeliverer_PointerDown");
    Deliverer<UIEventDeliverer_PointerUp>("UIEventDeliverer_PointerUp");

    using DravikGame::ClickEffect;
    r.Register<ClickEffect>("ClickEffect");
    f.Field<ClickEffect>("ClickEffect", "mEffectCam", [](auto& c, auto& v, auto& ctx) {
        c.mEffectCam = ctx.template ResolveComponent<engine::Camera>(v);
    });
    // The slot sent next, normally 0 to 2. A larger start value is sent once as it is and then
    // falls into the cycle: 7 is followed by (7 + 1) % 3 = 2.
    f.Field<ClickEffect>("ClickEffect", "mClickEffectIndex",
                         [](auto& c, auto& v, auto&) { c.mClickEffectIndex = C::Int(v); });

    r.Register<ClickBehaviour>("ClickBehaviour");
}
