#pragma once
// What the three event units share: an event controller over EventParam and
// the calls that forward to it. A unit made with `noneRemovesEvent` treats
// removing the none handler as removing the whole event (EventUnit does);
// the others then remove nothing.

#include <any>
#include <type_traits>
#include <utility>

#include "framework/events/EventController.h"
#include "framework/events/EventParam.h"

namespace Ostrel::Framework {

class EventUnitBase {
public:
    EventController<EventParam> event_controller;

    void AddEventListener(int _event, EventHand<EventParam> _callback);
    void RemoveEventListener(int _event, const EventHand<EventParam>& _callback);
    void RemoveEventListener(int _event);
    // The listeners receive this parameter object itself.
    void DispatchEvent(int _event, EventParam& _pa);
    void DispatchEvent(int _event, EventParam&& _pa);
    // Wraps the value in a new EventParam.
    template <class V>
    requires(!std::is_same_v<std::remove_cvref_t<V>, EventParam>) void DispatchEvent(int _event, V&& _value) {
        EventParam param{std::any(std::forward<V>(_value))};
        DispatchEvent(_event, param);
    }
    // Removes every event.
    void Dispose();

protected:
    explicit EventUnitBase(bool noneRemovesEvent) : noneRemovesEvent_(noneRemovesEvent) {}
    ~EventUnitBase() = default;

private:
    bool noneRemovesEvent_;
};

}  // namespace Ostrel::Framework
