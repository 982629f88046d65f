#include "player/FrameRunner.h"

#include <chrono>
#include <thread>

#include "engine/app/Application.h"
#include "engine/loop/PlayerLoop.h"

void FrameRunner::Run(engine::PlayerLoop& loop) const {
    using Clock = std::chrono::steady_clock;
    auto next = Clock::now();
    for (int frame = 0; frames <= 0 || frame < frames; ++frame) {
        if (loop.quitRequested()) break;
        loop.RunFrame();
        if (!paced) continue;
        int rate = engine::Application::targetFrameRate();
        if (rate <= 0) rate = kDefaultFrameRate;
        next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
        auto now = Clock::now();
        if (next > now) {
            std::this_thread::sleep_until(next);
        } else {
            next = now;  // running late: do not try to catch up
        }
    }
    loop.Shutdown();
}
