/*
 * Makes three press components available to Lua under DravikGame, handing out each onLongPress by
 * address so that a script works on the component's own object, not on a copy.
 */
#include "ui/UiPartsLua.h"

#include "brevin/core/binder/Class.h"
#include "engine/ui/events/EventData.h"
#include "ui/pointer/ButtonLongPress.h"
#include "ui/pointer/ButtonPressDown.h"
#include "ui/pointer/ButtonPressUp.h"

void RegisterUiPartsLua(brevin::State& s) {
    using namespace DravikGame;
    // holdTime, isRepeat and repeatRate are bound straight to their members, while rt goes through
    // a getter and setter because the member is a reference wrapper and Lua gets the plain
    // pointer.
    brevin::Class<ButtonLongPress, engine::Behaviour>(s, "DravikGame", "ButtonLongPress")
        .Property("onLongPress", [](ButtonLongPress& b) { return &b.onLongPress; })
        .Property("holdTime", &ButtonLongPress::holdTime)
        .Property("isRepeat", &ButtonLongPress::isRepeat)
        .Property("repeatRate", &ButtonLongPress::repeatRate)
        .Property(
            "rt", [](ButtonLongPress& b) { return b.rt.Get(); },
            [](ButtonLongPress& b, engine::RectTransform* r) { b.rt = r; })
        .Method("OnPointerDown",
                [](ButtonLongPress& b) {
                    // The Lua method takes no event, so a default one is passed; it lives only
                    // until this lambda returns.
                    engine::PointerEventData data;
                    b.OnPointerDown(data);
                })
        .Method("OnPointerUp",
                [](ButtonLongPress& b) {
                    engine::PointerEventData data;
                    b.OnPointerUp(data);
                })
        .Method("OnPointerExit", [](ButtonLongPress& b) {
            engine::PointerEventData data;
            b.OnPointerExit(data);
        });
    brevin::Class<ButtonPressDown, engine::Behaviour>(s, "DravikGame", "ButtonPressDown")
        .Property("onLongPress", [](ButtonPressDown& b) { return &b.onLongPress; });
    brevin::Class<ButtonPressUp, engine::Behaviour>(s, "DravikGame", "ButtonPressUp")
        .Property("onLongPress", [](ButtonPressUp& b) { return &b.onLongPress; });
}
