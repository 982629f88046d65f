#pragma once
// Work handed to the main thread by the service stand-ins (and by worker
// threads that must reach the scripts): posted from any thread, run in order
// by the player loop once per frame, in its poll phase. A failing item is
// logged and does not keep the others from running.

#include <cstddef>
#include <functional>

namespace engine::sdk {

class MainThread {
public:
    static void Post(std::function<void()> work);
    // Runs what is queued now; work posted while it runs waits for the next drain.
    static void Drain();
    static std::size_t Pending();
    // Forgets queued work (tests).
    static void Clear();
};

}  // namespace engine::sdk
