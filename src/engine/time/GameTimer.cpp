#include "engine/time/GameTimer.h"

#include <memory>
#include <utility>

#include "engine/core/Guard.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/time/Time.h"

namespace engine {

Disposable GameTimer::Once(float seconds, std::function<void()> action) {
    struct Pending {
        double due;
        std::function<void()> action;
        bool done = false;
        FrameHookId hook = 0;
    };
    PlayerLoop* loop = PlayerLoop::Current();
    auto pending = std::make_shared<Pending>();
    pending->due = Time::timeAsDouble() + static_cast<double>(seconds);
    pending->action = std::move(action);
    if (loop == nullptr) {
        pending->done = true;
        return Disposable([] {});
    }
    // The hook removes itself once done; a disposed timer only marks itself,
    // so the handle never needs the loop (which may be gone by then).
    pending->hook = loop->AddFrameHook(FramePhase::Poll, [pending, loop] {
        if (pending->done) {
            loop->RemoveFrameHook(pending->hook);
            return;
        }
        if (Time::timeAsDouble() < pending->due) return;
        pending->done = true;
        loop->RemoveFrameHook(pending->hook);
        auto run = std::move(pending->action);
        pending->action = nullptr;
        RunGuarded(run, "GameTimer");
    });
    return Disposable([pending] {
        pending->done = true;
        pending->action = nullptr;
    });
}

}  // namespace engine
