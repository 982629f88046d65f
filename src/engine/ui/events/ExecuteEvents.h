#pragma once
// Runs one handler kind on one object: on each of its components that derives
// from the handler and is active and enabled, in component order. An exception
// from a handler is reported and ends only that call.

#include <functional>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/events/EventData.h"
#include "engine/ui/events/EventHandlers.h"

namespace engine {

class ExecuteEvents {
public:
    // The handler kinds by name, for code that chooses the kind at run time.
    enum class Kind {
        PointerEnter,
        PointerExit,
        PointerDown,
        PointerUp,
        PointerClick,
        InitializePotentialDrag,
        BeginDrag,
        Drag,
        EndDrag,
        Drop,
        Select,
        Deselect,
        UpdateSelected,
        Submit
    };

    template <class H>
    static bool Execute(GameObject* target, const std::function<void(H&)>& call) {
        if (target == nullptr || !target->activeInHierarchy()) return false;
        bool any = false;
        // Handlers may add or destroy components: walk by index over live entries.
        for (std::size_t i = 0; i < target->componentCount(); ++i) {
            Component* c = target->componentAt(i);
            H* h = dynamic_cast<H*>(c);
            if (h == nullptr || !Usable(c)) continue;
            any = true;
            Guard(c, [&] { call(*h); });
        }
        return any;
    }
    // Runs the kind on the object with the event's data; true when a handler took it.
    static bool Execute(GameObject* target, BaseEventData& data, Kind kind);
    // Whether the object has an active and enabled handler of that kind.
    template <class H>
    static bool CanHandle(const GameObject* go) {
        if (go == nullptr || !go->activeInHierarchy()) return false;
        for (std::size_t i = 0; i < go->componentCount(); ++i) {
            Component* c = go->componentAt(i);
            if (dynamic_cast<H*>(c) != nullptr && Usable(c)) return true;
        }
        return false;
    }
    static bool CanHandle(const GameObject* go, Kind kind);
    // The object itself or the nearest parent that handles the kind; null when none.
    static GameObject* GetEventHandler(GameObject* root, Kind kind);
    // Runs the kind on the nearest handler up from root; returns that object or null.
    static GameObject* ExecuteHierarchy(GameObject* root, BaseEventData& data, Kind kind);

private:
    static bool Usable(const Component* c) {
        const auto* b = dynamic_cast<const Behaviour*>(c);
        return b == nullptr || b->isActiveAndEnabled();
    }
    static void Guard(Component* c, const std::function<void()>& fn);
};

}  // namespace engine
