/*
 * Connects the handler interfaces to a list of callbacks that can be filled at run time.
 * ExecuteEvents finds the component through the interfaces, calls the matching On method, and that
 * forwards its kind to the private Execute, which invokes the matching entries. Because it
 * implements the interface of every ExecuteEvents kind, an active and enabled trigger counts as a
 * handler even for kinds without entries, and the upward search for a handler stops at its object.
 */
#pragma once
// A component that receives every pointer, drag and selection event of its
// object and hands each to the entries registered for that kind, in the order
// they were added. Derived components override a handler to act on the event
// themselves and call the base to keep the entries running.

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/events/EventData.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/UIEvent.h"

namespace engine {

// These numbers differ from those of ExecuteEvents::Kind, so the two must not be cast into each
// other: 5 is Drag here but InitializePotentialDrag there.
enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    UpdateSelected = 8,
    Select = 9,
    Deselect = 10,
    InitializePotentialDrag = 12,
    BeginDrag = 13,
    EndDrag = 14,
    Submit = 15,
};

class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public IUpdateSelectedHandler,
                     public ISubmitHandler {
public:
    using TriggerEvent = UIEvent<BaseEventData&>;
    // Entries may share a kind when the list is edited directly. All of them run, while Get
    // returns the first.
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        TriggerEvent callback;
    };

    std::vector<Entry>& triggers() { return triggers_; }
    // The entry of that kind, added when there is none.
    TriggerEvent& Get(EventTriggerType kind);

    // Listeners receive the event as BaseEventData and must cast it to PointerEventData to read
    // the position or the pressed object.
    void OnPointerEnter(PointerEventData& eventData) override {
        Execute(EventTriggerType::PointerEnter, eventData);
    }
    void OnPointerExit(PointerEventData& eventData) override {
        Execute(EventTriggerType::PointerExit, eventData);
    }
    void OnPointerDown(PointerEventData& eventData) override {
        Execute(EventTriggerType::PointerDown, eventData);
    }
    void OnPointerUp(PointerEventData& eventData) override {
        Execute(EventTriggerType::PointerUp, eventData);
    }
    void OnPointerClick(PointerEventData& eventData) override {
        Execute(EventTriggerType::PointerClick, eventData);
    }
    void OnInitializePotentialDrag(PointerEventData& eventData) override {
        Execute(EventTriggerType::InitializePotentialDrag, eventData);
    }
    void OnBeginDrag(PointerEventData& eventData) override {
        Execute(EventTriggerType::BeginDrag, eventData);
    }
    void OnDrag(PointerEventData& eventData) override { Execute(EventTriggerType::Drag, eventData); }
    void OnEndDrag(PointerEventData& eventData) override { Execute(EventTriggerType::EndDrag, eventData); }
    void OnDrop(PointerEventData& eventData) override { Execute(EventTriggerType::Drop, eventData); }
    // EventSystem sends select, deselect, update-selected and submit with plain BaseEventData, so
    // a listener's cast to PointerEventData gives null for them.
    void OnSelect(BaseEventData& eventData) override { Execute(EventTriggerType::Select, eventData); }
    void OnDeselect(BaseEventData& eventData) override { Execute(EventTriggerType::Deselect, eventData); }
    void OnUpdateSelected(BaseEventData& eventData) override {
        Execute(EventTriggerType::UpdateSelected, eventData);
    }
    void OnSubmit(BaseEventData& eventData) override { Execute(EventTriggerType::Submit, eventData); }

private:
    void Execute(EventTriggerType kind, BaseEventData& eventData);
    // Get returns a reference into this vector, and adding an entry may move the elements, so do
    // not keep that reference across a later addition.
    std::vector<Entry> triggers_;
};

}  // namespace engine
