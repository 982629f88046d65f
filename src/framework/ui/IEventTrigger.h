#pragma once
// Turns the UI's pointer and selection events on one object into per-object
// delegates: click, down, enter, exit, up, select, update-select, drag, and
// press, called every frame while the pointer is held down on the object.
// With bePassEvent set, each pointer event is also handed on to the first
// object below this one under the pointer, so an overlay reacts to a touch
// without swallowing it.

#include <functional>
#include <string_view>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/events/EventData.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/ExecuteEvents.h"

namespace Ostrel::Framework {

class IEventTrigger : public engine::Behaviour,
                      public engine::IPointerClickHandler,
                      public engine::IPointerDownHandler,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler,
                      public engine::IPointerUpHandler,
                      public engine::ISelectHandler,
                      public engine::IUpdateSelectedHandler,
                      public engine::IDragHandler {
public:
    // The object and the event's data (null for onPress).
    using VoidDelegate = std::function<void(engine::GameObject*, engine::BaseEventData*)>;

    VoidDelegate onClick, onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect, onDrag, onPress;
    bool bePassEvent = false;
    bool isPress = false;
    engine::BaseEventData* be = nullptr;

    // The pointer position in screen pixels.
    static engine::Vector3 GetInutPosition();
    // The object's trigger, added when missing (null for no object).
    static IEventTrigger* Get(engine::GameObject* go);
    using EventCallback = std::function<void(engine::GameObject*, engine::BaseEventData*)>;
    // Binds the delegate of that name (or, for "ButtononClick", the object's
    // button) to m_callback; any other name binds nothing and adds nothing.
    static void AddOnEvent(engine::GameObject* go, std::string_view EventType, EventCallback m_callback);

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnSelect(engine::BaseEventData& eventData) override;
    void OnUpdateSelected(engine::BaseEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPress();

protected:
    void Update() override;

private:
    void Call(const VoidDelegate& d, engine::BaseEventData* data);
    void PassEvent(engine::PointerEventData& data, engine::ExecuteEvents::Kind kind);
};

}  // namespace Ostrel::Framework
