#pragma once
// The click component the data grid puts on its cells: a click calls every
// handler with the cell's object and the pointer event. Clicks while two or
// more touches are on the screen are ignored; a click without handlers logs
// "系统暂未开放" (not open yet).

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/events/EventData.h"
#include "engine/ui/events/EventHandlers.h"

using PointerEvetCallBackFunc = std::function<void(engine::GameObject*, engine::PointerEventData&)>;

class VellGUIClickHandler : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    using HandlerId = std::uint64_t;

    // The object's handler, added when it has none; the sound is ignored.
    static VellGUIClickHandler* Get(engine::GameObject* obj);
    static VellGUIClickHandler* Get(engine::GameObject* obj, std::string_view sound);
    static VellGUIClickHandler* Get(engine::Transform* trs);
    static VellGUIClickHandler* Get(engine::Transform* trs, std::string_view sound);

    // The event onPointerClick: add gives the id that removes the handler.
    HandlerId AddPointerClick(PointerEvetCallBackFunc handler);
    void RemovePointerClick(HandlerId id);
    std::size_t handlerCount() const { return onPointerClick.size(); }
    void RemoveAllHandler(bool isDestroy);

    void OnPointerClick(engine::PointerEventData& eventData) override;

private:
    std::vector<std::pair<HandlerId, PointerEvetCallBackFunc>> onPointerClick;
    HandlerId nextId_ = 1;
};
