/*
 * Keeps key events in a map by id and polls them from the frame driver's step. The first
 * registration or removal creates the single poller and hands it to the driver. From then on it
 * stays in the driver's list, and only its active flag changes as events come and go.
 */
#include "framework/frame/InputUtil.h"

#include <utility>

#include "engine/input/Input.h"
#include "framework/frame/FrameUtil.h"

namespace Ostrel::Framework {

InputUtil& InputUtil::Poller() {
    if (!input) {
        // The constructor is private, so std::make_shared cannot create the object.
        input = std::shared_ptr<InputUtil>(new InputUtil());
        FrameUtil::M_register(input);
    }
    return *input;
}

int InputUtil::M_register(engine::KeyCode _code, EnumKeyEvent _event, Callback _callback) {
    InputUtil& poller = Poller();
    ++id;
    auto event = std::make_shared<KeyEvent>();
    event->type = _event;
    event->keycode = _code;
    event->callback = std::move(_callback);
    poller.dict_key_events[id] = std::move(event);
    poller.update_active = true;
    return id;
}

void InputUtil::M_unregister(int _id) {
    InputUtil& poller = Poller();
    auto it = poller.dict_key_events.find(_id);
    if (it != poller.dict_key_events.end()) {
        // A poll in progress still holds this event through polling_, so erasing it from the map
        // alone would not stop its callback.
        it->second->callback = nullptr;
        poller.dict_key_events.erase(it);
    }
    if (poller.dict_key_events.empty()) poller.update_active = false;
}

void InputUtil::M_update() {
    // Callbacks may register and unregister keys while the poll runs.
    polling_.clear();
    // The map yields ascending ids, so older events are polled first; one registered by a callback
    // waits for the next poll.
    for (const auto& [key, event] : dict_key_events) polling_.push_back(event);
    for (const auto& event : polling_) {
        bool holds = false;
        switch (event->type) {
            case EnumKeyEvent::no:
                holds = engine::Input::GetKey(event->keycode);
                break;
            case EnumKeyEvent::down:
                holds = engine::Input::GetKeyDown(event->keycode);
                break;
            case EnumKeyEvent::up:
                holds = engine::Input::GetKeyUp(event->keycode);
                break;
        }
        if (holds && event->callback) {
            // A copy, so a callback that unregisters its own key stays intact
            // while it runs.
            Callback callback = event->callback;
            callback();
        }
    }
    polling_.clear();
}

}  // namespace Ostrel::Framework
