/*
 * Keeps click callbacks under increasing ids and runs them in the order they were added. Get finds
 * the component on an object or adds it, so repeated calls share one list of callbacks.
 */
#include "ui/scroll/VellGUIClickHandler.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Transform.h"
#include "frame/util/Util.h"

VellGUIClickHandler* VellGUIClickHandler::Get(engine::GameObject* obj) {
    if (obj == nullptr) return nullptr;
    if (auto* handler = obj->GetComponent<VellGUIClickHandler>()) return handler;
    return obj->AddComponent<VellGUIClickHandler>();
}

VellGUIClickHandler* VellGUIClickHandler::Get(engine::GameObject* obj, std::string_view) {
    return Get(obj);
}

VellGUIClickHandler* VellGUIClickHandler::Get(engine::Transform* trs) {
    return trs != nullptr ? Get(trs->gameObject()) : nullptr;
}

VellGUIClickHandler* VellGUIClickHandler::Get(engine::Transform* trs, std::string_view) {
    return Get(trs);
}

VellGUIClickHandler::HandlerId VellGUIClickHandler::AddPointerClick(PointerEvetCallBackFunc handler) {
    const HandlerId id = nextId_++;
    // An empty function is not stored but still uses up an id; removing that id later does
    // nothing.
    if (handler) onPointerClick.emplace_back(id, std::move(handler));
    return id;
}

void VellGUIClickHandler::RemovePointerClick(HandlerId id) {
    std::erase_if(onPointerClick, [id](const auto& h) { return h.first == id; });
}

void VellGUIClickHandler::RemoveAllHandler(bool isDestroy) {
    onPointerClick.clear();
    // The component is gone after this call, so callers must not use their pointer again.
    if (isDestroy) engine::Object::DestroyImmediate(this);
}

void VellGUIClickHandler::OnPointerClick(engine::PointerEventData& eventData) {
    if (engine::Input::touchCount() >= 2) return;
    if (onPointerClick.empty()) {
        Util::LogError("系统暂未开放");
        return;
    }
    // A copy: a handler may add or remove handlers, or destroy this one.
    const auto handlers = onPointerClick;
    // Read before the loop, which then touches locals alone and survives the loss of this
    // component. A handler removed during the click still runs for that click.
    engine::GameObject* go = gameObject();
    for (const auto& h : handlers) h.second(go, eventData);
}
