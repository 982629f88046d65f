#pragma once
// Runs the player loop: a number of frames (0: until the application quits),
// paced to Application.targetFrameRate unless unpaced, then shuts down. The run
// also ends before the next frame when a stop signal came (StopOnSignals) or
// when the watched boot object is gone.

#include <functional>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
class PlayerLoop;
}

struct FrameRunner {
    int frames = 10;    // 0 or less: until quit
    bool paced = true;  // sleep out the rest of each frame
    // The boot object; once it was set and is destroyed, the run logs it and ends.
    engine::Ref<engine::GameObject> boot;
    // Called after every frame, before the loop shuts down (which takes the scene with it).
    std::function<void()> afterFrame;
    // Called once the frames have ended, just before the loop shuts down.
    std::function<void()> beforeShutdown;
    // The rate when the application sets none (the mobile default).
    static constexpr int kDefaultFrameRate = 30;

    enum class End { Frames, Quit, Signal, BootGone };
    End Run(engine::PlayerLoop& loop) const;

    // SIGTERM, SIGHUP and SIGINT from now on ask the run to stop after the current frame,
    // so that the player ends as after a quit (saving what it saves then).
    static void StopOnSignals();
    // The stop signal that came, or 0.
    static int StopSignal();
};
