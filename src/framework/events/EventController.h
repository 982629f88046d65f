#pragma once
// Listener lists by int event number. A dispatch calls every listener of the
// number in the order added; the list's length is read again at each step, so
// listeners added during a dispatch are called in it, and removals during a
// dispatch are seen at once. Main thread only.

#include <algorithm>
#include <map>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/events/EventHand.h"

namespace Ostrel::Framework {

template <class T>
class EventController {
public:
    using List = std::vector<EventHand<T>>;

    // Appends; the same handler added twice is called twice.
    void AddEventListener(int _event, EventHand<T> _handler) {
        auto& list = dict_event_hands[_event];
        if (!list) list = std::make_shared<List>();
        list->push_back(std::move(_handler));
    }
    // Removes every entry equal to the handler; an emptied list stays.
    void RemoveEventListener(int _event, const EventHand<T>& _handler) {
        auto it = dict_event_hands.find(_event);
        if (it != dict_event_hands.end()) std::erase(*it->second, _handler);
    }
    // Empties the event's list and removes the event.
    void RemoveEventListener(int _event) {
        auto it = dict_event_hands.find(_event);
        if (it == dict_event_hands.end()) return;
        it->second->clear();  // a dispatch running over it ends
        dict_event_hands.erase(it);
    }
    // Calls the event's listeners with the parameter taken as a T. A T passed
    // as a modifiable object is handed to the listeners itself.
    template <class U>
    void DispatchEvent(int _event, U&& _parame) {
        if constexpr (std::is_same_v<U, T&>) {
            Dispatch(_event, _parame);
        } else {
            T value(std::forward<U>(_parame));
            Dispatch(_event, value);
        }
    }
    void ClearAll() { dict_event_hands.clear(); }

    bool HasEvent(int _event) const { return dict_event_hands.contains(_event); }
    std::size_t ListenerCount(int _event) const {
        auto it = dict_event_hands.find(_event);
        return it == dict_event_hands.end() ? 0 : it->second->size();
    }

private:
    void Dispatch(int _event, T& value) {
        auto it = dict_event_hands.find(_event);
        if (it == dict_event_hands.end()) return;
        std::shared_ptr<List> list = it->second;  // stays alive if the event is removed meanwhile
        for (std::size_t i = 0; i < list->size(); ++i) {
            EventHand<T> handler = (*list)[i];  // the list may grow while the handler runs
            handler(value);
        }
    }

    std::map<int, std::shared_ptr<List>> dict_event_hands;
};

}  // namespace Ostrel::Framework
