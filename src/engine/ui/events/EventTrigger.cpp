#include "engine/ui/events/EventTrigger.h"

namespace engine {

EventTrigger::TriggerEvent& EventTrigger::Get(EventTriggerType kind) {
    for (Entry& e : triggers_)
        if (e.eventID == kind) return e.callback;
    triggers_.push_back(Entry{kind, {}});
    return triggers_.back().callback;
}

void EventTrigger::Execute(EventTriggerType kind, BaseEventData& eventData) {
    // By index: an entry added by a listener joins from the next event.
    const std::size_t count = triggers_.size();
    for (std::size_t i = 0; i < count && i < triggers_.size(); ++i)
        if (triggers_[i].eventID == kind) triggers_[i].callback.Invoke(eventData);
}

}  // namespace engine
