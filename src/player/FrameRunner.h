#pragma once
// Runs the player loop: a number of frames (0: until the application quits),
// paced to Application.targetFrameRate unless unpaced, then shuts down.

namespace engine {
class PlayerLoop;
}

struct FrameRunner {
    int frames = 10;    // 0 or less: until quit
    bool paced = true;  // sleep out the rest of each frame
    // The rate when the application sets none (the mobile default).
    static constexpr int kDefaultFrameRate = 30;

    void Run(engine::PlayerLoop& loop) const;
};
