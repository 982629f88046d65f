#pragma once
// One-shot timers on game time: Once(seconds, action) runs `action` once, in
// the poll phase of the first frame whose game time (Time::timeAsDouble) has reached
// the moment it was made plus `seconds`, on the current player loop. Disposing
// the returned handle before then cancels it; disposing it later does nothing.
// A timer made while no loop runs never fires. The action runs inside the
// engine's guard ("GameTimer: ..."). Main thread only.

#include <functional>

#include "engine/core/Disposable.h"

namespace engine {

class GameTimer {
public:
    static Disposable Once(float seconds, std::function<void()> action);
};

}  // namespace engine
