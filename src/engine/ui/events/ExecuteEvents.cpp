/*
 * Translates a kind chosen at run time into the handler interface that the header's templates need
 * at compile time. Dispatch picks the interface's method, and from that method's type Run and Can
 * deduce the interface and its event data type. The hierarchy functions build on these to find the
 * nearest handler from an object upwards.
 */
#include "engine/ui/events/ExecuteEvents.h"

#include "engine/core/Guard.h"
#include "engine/scene/Transform.h"
#include "engine/ui/events/UIEvent.h"

namespace engine {

namespace {

// Fails before looking at the target when the data is of the wrong type: PointerDown with plain
// BaseEventData returns false. Select accepts pointer data too, since its handler takes the base
// type.
template <class H, class D>
bool Run(GameObject* target, BaseEventData& data, void (H::*fn)(D&)) {
    D* typed = dynamic_cast<D*>(&data);
    if (typed == nullptr) return false;
    return ExecuteEvents::Execute<H>(target, [&](H& h) { (h.*fn)(*typed); });
}

// The callable must return the same type for every method passed to it, here bool. A new kind
// needs its own case, or it ends up at the submit handler below the switch.
template <class F>
auto Dispatch(ExecuteEvents::Kind kind, F&& f) {
    using K = ExecuteEvents::Kind;
    switch (kind) {
        case K::PointerEnter:
            return f(&IPointerEnterHandler::OnPointerEnter);
        case K::PointerExit:
            return f(&IPointerExitHandler::OnPointerExit);
        case K::PointerDown:
            return f(&IPointerDownHandler::OnPointerDown);
        case K::PointerUp:
            return f(&IPointerUpHandler::OnPointerUp);
        case K::PointerClick:
            return f(&IPointerClickHandler::OnPointerClick);
        case K::InitializePotentialDrag:
            return f(&IInitializePotentialDragHandler::OnInitializePotentialDrag);
        case K::BeginDrag:
            return f(&IBeginDragHandler::OnBeginDrag);
        case K::Drag:
            return f(&IDragHandler::OnDrag);
        case K::EndDrag:
            return f(&IEndDragHandler::OnEndDrag);
        case K::Drop:
            return f(&IDropHandler::OnDrop);
        case K::Select:
            return f(&ISelectHandler::OnSelect);
        case K::Deselect:
            return f(&IDeselectHandler::OnDeselect);
        case K::UpdateSelected:
            return f(&IUpdateSelectedHandler::OnUpdateSelected);
        case K::Submit:
            return f(&ISubmitHandler::OnSubmit);
    }
    return f(&ISubmitHandler::OnSubmit);
}

// Only the type of the method pointer is used, to name the interface; nothing is called.
template <class H, class D>
bool Can(const GameObject* go, void (H::*)(D&)) {
    return ExecuteEvents::CanHandle<H>(go);
}

}  // namespace

bool ExecuteEvents::Execute(GameObject* target, BaseEventData& data, Kind kind) {
    return Dispatch(kind, [&](auto fn) { return Run(target, data, fn); });
}

bool ExecuteEvents::CanHandle(const GameObject* go, Kind kind) {
    return Dispatch(kind, [&](auto fn) { return Can(go, fn); });
}

// The search includes root itself. Objects whose handlers are disabled are passed over in favour
// of a parent.
GameObject* ExecuteEvents::GetEventHandler(GameObject* root, Kind kind) {
    for (Transform* t = root != nullptr ? root->transform() : nullptr; t != nullptr; t = t->parent())
        if (CanHandle(t->gameObject(), kind)) return t->gameObject();
    return nullptr;
}

GameObject* ExecuteEvents::ExecuteHierarchy(GameObject* root, BaseEventData& data, Kind kind) {
    GameObject* handler = GetEventHandler(root, kind);
    if (handler == nullptr) return nullptr;
    // A handler may destroy its own object; the result is then null instead of a dangling pointer.
    Ref<GameObject> keep(handler);
    Execute(handler, data, kind);
    return keep.Get();
}

void ExecuteEvents::Guard(Component* c, const std::function<void()>& fn) {
    RunGuarded(fn, [c] { return c->TypeName() + " event handler"; });
}

}  // namespace engine
