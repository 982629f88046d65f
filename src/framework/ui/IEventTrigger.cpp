/*
 * Runs the bound delegate for each UI callback on the object and, for click, down, enter, exit and
 * up, then calls PassEvent. Drag, select, update-select and press end at the delegate. AddOnEvent
 * fills the delegate slots by name on the trigger that Get finds or adds. isPress links the down
 * and up handlers to the per-frame Update, which runs onPress while it is set.
 */
#include "framework/ui/IEventTrigger.h"

#include <array>

#include "engine/input/Input.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/widgets/Button.h"

namespace Ostrel::Framework {

using Kind = engine::ExecuteEvents::Kind;

engine::Vector3 IEventTrigger::GetInutPosition() {
    return engine::Input::mousePosition();
}

IEventTrigger* IEventTrigger::Get(engine::GameObject* go) {
    if (go == nullptr) return nullptr;
    if (auto* t = go->GetComponent<IEventTrigger>()) return t;
    return go->AddComponent<IEventTrigger>();
}

void IEventTrigger::AddOnEvent(engine::GameObject* go, std::string_view EventType, EventCallback m_callback) {
    if (go == nullptr) return;
    if (EventType == "ButtononClick") {
        auto* button = go->GetComponent<engine::Button>();
        if (button == nullptr) return;
        // Binding replaces: earlier listeners of the button go, just as a later binding overwrites
        // a delegate slot below.
        button->onClick().RemoveAllListeners();
        // The callback outlives this call, so it holds a Ref and looks the object up when it
        // fires, instead of keeping a raw pointer.
        engine::Ref<engine::GameObject> ref(go);
        button->onClick().AddListener([ref, m_callback] {
            if (m_callback) m_callback(ref.Get(), nullptr);
        });
        return;
    }
    static constexpr std::array<std::string_view, 9> kNames = {
        "onClick", "onDown", "onEnter", "onExit", "onUp", "onSelect", "onUpdateSelect", "onDrag", "onPress"};
    std::size_t which = kNames.size();
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == EventType) which = i;
    // Tested before Get, so that an unknown name does not add a component.
    if (which == kNames.size()) return;
    IEventTrigger* t = Get(go);
    // Must keep the order of kNames, since `which` indexes both: "onEnter" is entry 2 there and
    // &t->onEnter is entry 2 here.
    VoidDelegate* slots[] = {&t->onClick,  &t->onDown,         &t->onEnter, &t->onExit, &t->onUp,
                             &t->onSelect, &t->onUpdateSelect, &t->onDrag,  &t->onPress};
    engine::Ref<engine::GameObject> ref(go);
    *slots[which] = [ref, m_callback](engine::GameObject*, engine::BaseEventData* data) {
        if (m_callback) m_callback(ref.Get(), data);
    };
}

void IEventTrigger::Call(const VoidDelegate& d, engine::BaseEventData* data) {
    if (d) d(gameObject(), data);
}

void IEventTrigger::PassEvent(engine::PointerEventData& data, Kind kind) {
    if (!bePassEvent) return;
    engine::EventSystem* es =
        data.eventSystem() != nullptr ? data.eventSystem() : engine::EventSystem::current();
    if (es == nullptr) return;
    const auto hits = es->RaycastAll(data.position);
    if (hits.empty()) return;
    engine::GameObject* self = gameObject();
    engine::GameObject* current = data.pointerCurrentRaycast.gameObject;
    bool seen = false;
    // Hits up to and including this object are skipped, then the first one that is not the event's
    // current target gets the event. With hits overlay, self, icon and self as the target, icon
    // gets it. If this object is not among the hits, nothing is passed on.
    for (const auto& hit : hits) {
        if (!seen) {
            seen = hit.gameObject == self;
            continue;
        }
        if (hit.gameObject == current) continue;
        engine::ExecuteEvents::Execute(hit.gameObject, data, kind);
        return;
    }
}

void IEventTrigger::OnPointerClick(engine::PointerEventData& eventData) {
    Call(onClick, &eventData);
    // A click is passed on as two events in this order, and each call does its own raycast.
    PassEvent(eventData, Kind::Submit);
    PassEvent(eventData, Kind::PointerClick);
}

void IEventTrigger::OnPointerDown(engine::PointerEventData& eventData) {
    isPress = true;
    Call(onDown, &eventData);
    PassEvent(eventData, Kind::PointerDown);
}

void IEventTrigger::OnPointerEnter(engine::PointerEventData& eventData) {
    Call(onEnter, &eventData);
    PassEvent(eventData, Kind::PointerEnter);
}

void IEventTrigger::OnPointerExit(engine::PointerEventData& eventData) {
    Call(onExit, &eventData);
    PassEvent(eventData, Kind::PointerExit);
}

void IEventTrigger::OnPointerUp(engine::PointerEventData& eventData) {
    // Only this handler ends the press; OnPointerExit leaves isPress set, so onPress goes on when
    // a held pointer slides off.
    isPress = false;
    Call(onUp, &eventData);
    PassEvent(eventData, Kind::PointerUp);
}

void IEventTrigger::OnSelect(engine::BaseEventData& eventData) {
    Call(onSelect, &eventData);
}

void IEventTrigger::OnUpdateSelected(engine::BaseEventData& eventData) {
    Call(onUpdateSelect, &eventData);
}

void IEventTrigger::OnDrag(engine::PointerEventData& eventData) {
    Call(onDrag, &eventData);
}

void IEventTrigger::OnPress() {
    Call(onPress, be);
}

void IEventTrigger::Update() {
    if (isPress) OnPress();
}

}  // namespace Ostrel::Framework
