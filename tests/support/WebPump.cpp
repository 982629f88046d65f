/*
 * Alternates pumping the shared web client with short waits, so completions are handled on the
 * calling thread.
 */
#include "support/WebPump.h"

#include "engine/web/WebClient.h"

namespace testsupport {

bool PumpWebUntil(const std::function<bool()>& done, std::chrono::milliseconds guard) {
    auto& client = engine::WebClient::Instance();
    const auto deadline = std::chrono::steady_clock::now() + guard;
    while (true) {
        client.Pump();
        // Checked after a pump but before the deadline, so even a zero guard gets one pump and one
        // check.
        if (done()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        client.Wait(std::chrono::milliseconds(20));
    }
}

bool PumpWebUntilDone(const engine::AsyncOperation& operation, std::chrono::milliseconds guard) {
    return PumpWebUntil([&] { return operation.isDone(); }, guard);
}

}  // namespace testsupport
