/*
 * Finds an object's listener or adds one on the first request, so later calls share the same
 * component; null gives null.
 */
#include "framework/ui/EventTriggerListener.h"

namespace Ostrel::Framework {

EventTriggerListener* EventTriggerListener::Get(engine::GameObject* go) {
    if (go == nullptr) return nullptr;
    if (auto* l = go->GetComponent<EventTriggerListener>()) return l;
    return go->AddComponent<EventTriggerListener>();
}

EventTriggerListener* EventTriggerListener::Get(engine::Transform* transform) {
    return transform != nullptr ? Get(transform->gameObject()) : nullptr;
}

}  // namespace Ostrel::Framework
