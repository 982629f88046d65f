/*
 * Turns the engine's pointer and selection callbacks into plain function calls. Each override
 * drops its event data and hands one stored delegate to Call, which invokes it with the object
 * this component sits on. Callers fetch the component through Get and then assign the delegates
 * they need.
 */
#pragma once
// A simpler pointer-event component: seven delegates that receive only the
// object, and no passing on.

#include <functional>

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "engine/ui/events/EventHandlers.h"

namespace Ostrel::Framework {

class EventTriggerListener : public engine::Behaviour,
                             public engine::IPointerClickHandler,
                             public engine::IPointerDownHandler,
                             public engine::IPointerEnterHandler,
                             public engine::IPointerExitHandler,
                             public engine::IPointerUpHandler,
                             public engine::ISelectHandler,
                             public engine::IUpdateSelectedHandler {
public:
    using VoidDelegate = std::function<void(engine::GameObject*)>;
    using BoolDelegate = std::function<void(engine::GameObject*, bool)>;
    using FloatDelegate = std::function<void(engine::GameObject*, float)>;
    using VectorDelegate = std::function<void(engine::GameObject*, engine::Vector2)>;
    using ObjectDelegate = std::function<void(engine::GameObject*, engine::GameObject*)>;
    using KeyCodeDelegate = std::function<void(engine::GameObject*, int)>;

    // Each is a single slot: assigning a function replaces the one before it, also when another
    // caller had set it through the same component.
    VoidDelegate onClick, onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect;

    // The component is created when missing, so a null result means that null was passed in.
    static EventTriggerListener* Get(engine::GameObject* go);
    static EventTriggerListener* Get(engine::Transform* transform);

    void OnPointerClick(engine::PointerEventData&) override { Call(onClick); }
    void OnPointerDown(engine::PointerEventData&) override { Call(onDown); }
    void OnPointerEnter(engine::PointerEventData&) override { Call(onEnter); }
    void OnPointerExit(engine::PointerEventData&) override { Call(onExit); }
    void OnPointerUp(engine::PointerEventData&) override { Call(onUp); }
    void OnSelect(engine::BaseEventData&) override { Call(onSelect); }
    void OnUpdateSelected(engine::BaseEventData&) override { Call(onUpdateSelect); }

private:
    // An event with no delegate set is ignored; without the test, calling an empty std::function
    // would throw std::bad_function_call.
    void Call(const VoidDelegate& d) {
        if (d) d(gameObject());
    }
};

}  // namespace Ostrel::Framework
