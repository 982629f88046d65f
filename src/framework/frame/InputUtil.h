#pragma once
// A frame object that polls keys and calls a callback per registered key
// event: `no` while the key is held, `down` in the frame it went down, `up` in
// the frame it went up. The one poller registers itself with the frame driver
// when first used, inactive; it is active only while some key event is
// registered, so it costs nothing otherwise. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/input/KeyCode.h"
#include "framework/frame/Frame.h"

namespace Ostrel::Framework {

struct FrameTestAccess;

// The framework's delegate without arguments or result.
using Callback = std::function<void()>;

enum class EnumKeyEvent : std::int32_t { no = 0, down = 1, up = 2 };

struct KeyEvent {
    EnumKeyEvent type = EnumKeyEvent::no;
    engine::KeyCode keycode = engine::KeyCode::None;
    Callback callback;
};

class InputUtil : public Frame {
public:
    // Stores a key event under a new id (the first is 1), activates the poller
    // and returns the id.
    static int M_register(engine::KeyCode _code, EnumKeyEvent _event, Callback _callback);
    // Removes the event of that id (when present, its callback is cleared, so a
    // poll in progress skips it) and deactivates the poller once none is left.
    static void M_unregister(int _id);

    // The key poll.
    void M_update() override;

private:
    friend struct FrameTestAccess;
    InputUtil() = default;

    static InputUtil& Poller();

    // The last id handed out.
    static inline int id = 0;
    // The one poller, created on first use.
    static inline std::shared_ptr<InputUtil> input;

    std::map<int, std::shared_ptr<KeyEvent>> dict_key_events;
    // Reused copy of the events taken at the start of each poll.
    std::vector<std::shared_ptr<KeyEvent>> polling_;
};

}  // namespace Ostrel::Framework
