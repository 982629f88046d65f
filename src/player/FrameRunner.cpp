/*
 * Drives the loop one frame at a time and tests the reasons to stop before each frame, so a frame
 * that has begun is completed. Every way out of the loop passes through the same shutdown.
 */
#include "player/FrameRunner.h"

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/loop/PlayerLoop.h"

namespace {

// The standard lets a signal handler write this type; the handler does nothing else, and Run does
// the logging and stopping.
volatile std::sig_atomic_t g_stopSignal = 0;

extern "C" void OnStopSignal(int signal) {
    g_stopSignal = signal;
}

}  // namespace

void FrameRunner::StopOnSignals() {
    struct sigaction action {};
    action.sa_handler = &OnStopSignal;
    sigemptyset(&action.sa_mask);
    // Restarts interrupted system calls where the system supports it, instead of failing them with
    // EINTR.
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) sigaction(signal, &action, nullptr);
}

int FrameRunner::StopSignal() {
    return g_stopSignal;
}

FrameRunner::End FrameRunner::Run(engine::PlayerLoop& loop) const {
    using Clock = std::chrono::steady_clock;
    // An unset Ref and one to a destroyed object both test false, so whether there was a boot
    // object is noted up front.
    const bool watchBoot = static_cast<bool>(boot);
    End end = End::Frames;
    auto next = Clock::now();
    for (int frame = 0; frames <= 0 || frame < frames; ++frame) {
        if (loop.quitRequested()) {
            end = End::Quit;
            break;
        }
        if (StopSignal() != 0) {
            engine::Debug::Log("dravik: stopping on signal " + std::to_string(StopSignal()));
            end = End::Signal;
            break;
        }
        if (watchBoot && !boot) {
            engine::Debug::LogError("dravik: the boot object \"root\" was destroyed; stopping");
            end = End::BootGone;
            break;
        }
        loop.RunFrame();
        if (afterFrame) afterFrame();
        if (!paced) continue;
        int rate = engine::Application::targetFrameRate();
        if (rate <= 0) rate = kDefaultFrameRate;
        // Advancing the deadline by a fixed step keeps sleep errors from adding up; a rate of 30
        // gives about 33.3 ms.
        next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
        auto now = Clock::now();
        if (next > now) {
            std::this_thread::sleep_until(next);
        } else {
            next = now;  // running late: do not try to catch up
        }
    }
    if (beforeShutdown) beforeShutdown();
    loop.Shutdown();
    return end;
}
