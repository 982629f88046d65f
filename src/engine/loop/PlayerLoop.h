#pragma once
// The frame loop over one scene: advances Time from the injected clock and runs
// the frame phases (see FramePhase.h for the order). It knows the other engine
// areas only through their frame hooks.
//
// Constructing a loop resets Time and makes the loop current (PlayerLoop::Current);
// destroying it restores the previous one, with the time it had. The scene must
// outlive the loop.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

#include "engine/loop/FramePhase.h"
#include "engine/time/Time.h"

namespace engine {

class Clock;
class Scene;

using FrameHookId = std::uint64_t;

class PlayerLoop {
public:
    PlayerLoop(Scene& scene, const Clock& clock);
    ~PlayerLoop();
    PlayerLoop(const PlayerLoop&) = delete;
    PlayerLoop& operator=(const PlayerLoop&) = delete;

    // The current loop, or null.
    static PlayerLoop* Current();

    Scene& scene() { return scene_; }

    // Runs one frame; its length is the clock's advance since the previous
    // frame (or since the loop was made).
    void RunFrame();

    // Hooks run in the order they were added; one added while its phase runs
    // first runs the next time. An exception is logged and ends only that call.
    FrameHookId AddFrameHook(FramePhase phase, std::function<void()> hook);
    void RemoveFrameHook(FrameHookId id);

    // Application broadcasts to every active and enabled behaviour.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    // The player stops before its next frame; Shutdown does the rest.
    // Application::Quit asks the same.
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const;
    // OnApplicationQuit to all, then every object is destroyed. Once only.
    void Shutdown();

private:
    struct Hook {
        FrameHookId id;
        std::function<void()> fn;
        bool removed;
    };
    void RunHooks(FramePhase phase);

    Scene& scene_;
    const Clock& clock_;
    double lastFrameReal_;
    // A deque keeps running hooks in place while others are added.
    std::deque<Hook> hooks_[kFramePhaseCount];
    FrameHookId nextHookId_ = 1;
    bool hooksRemoved_ = false;
    bool quitRequested_ = false;
    bool shutDown_ = false;
    PlayerLoop* previous_;
    std::optional<Time::State> previousTime_;  // the previous loop's time, put back at the end
};

}  // namespace engine
