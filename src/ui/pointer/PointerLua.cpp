/*
 * Exposes three pointer components to Lua as classes based on engine::Behaviour. Pointer handlers
 * are bound through Forward, which fits their native signature to a script call, while Run and
 * Reset take no event and are bound directly.
 */
#include "ui/pointer/PointerLua.h"

#include "brevin/core/binder/Class.h"
#include "engine/ui/events/EventData.h"
#include "ui/pointer/ButtonDragHandle.h"
#include "ui/pointer/ButtonEffect.h"
#include "ui/pointer/ButtonScale.h"

namespace {
// The pointer handlers take the scripts' event argument (or none): the native
// handlers here only need to be told that the event happened.
template <class T, void (T::*Handler)(engine::PointerEventData&)>
void Forward(T& target, brevin::VarArgs) {
    // The handlers require an event reference, so a default one is built for the call and the
    // script's arguments are dropped. That works as long as the bound handlers ignore their event;
    // one that reads it would see default values when called from a script.
    engine::PointerEventData data;
    (target.*Handler)(data);
}
}  // namespace

void RegisterPointerLua(brevin::State& s) {
    brevin::Class<ButtonDragHandle, engine::Behaviour>(s, "", "ButtonDragHandle")
        .Method("OnBeginDrag", &Forward<ButtonDragHandle, &ButtonDragHandle::OnBeginDrag>)
        .Method("OnDrag", &Forward<ButtonDragHandle, &ButtonDragHandle::OnDrag>)
        .Method("OnDrop", &Forward<ButtonDragHandle, &ButtonDragHandle::OnDrop>)
        .Method("OnEndDrag", &Forward<ButtonDragHandle, &ButtonDragHandle::OnEndDrag>);
    // Image needs a getter and setter pair because scripts deal in GameObject pointers while the
    // member is a Ref.
    brevin::Class<ButtonEffect, engine::Behaviour>(s, "", "ButtonEffect")
        .Method("OnPointerDown", &Forward<ButtonEffect, &ButtonEffect::OnPointerDown>)
        .Method("OnPointerUp", &Forward<ButtonEffect, &ButtonEffect::OnPointerUp>)
        .Method("OnPointerClick", &Forward<ButtonEffect, &ButtonEffect::OnPointerClick>)
        .Property("isChangeScale", &ButtonEffect::isChangeScale)
        .Property(
            "Image", [](ButtonEffect& b) { return b.Image.Get(); },
            [](ButtonEffect& b, engine::GameObject* go) { b.Image = go; })
        .Property("num", &ButtonEffect::num);
    // The fadeScale getter gives out the address of the component's own curve, while the setter
    // assigns from the curve passed in. running and startTime are not bound, so scripts start
    // playback through Run.
    brevin::Class<ButtonScale, engine::Behaviour>(s, "", "ButtonScale")
        .Method("Run", &ButtonScale::Run)
        .Method("Reset", &ButtonScale::Reset)
        .Property(
            "fadeScale", [](ButtonScale& b) { return &b.fadeScale; },
            [](ButtonScale& b, const engine::AnimationCurve& c) { b.fadeScale = c; })
        .Property("fadeDuration", &ButtonScale::fadeDuration)
        .Property("autoEnableRun", &ButtonScale::autoEnableRun)
        .Property("autoDisableReset", &ButtonScale::autoDisableReset);
}
