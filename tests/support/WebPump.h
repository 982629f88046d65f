#pragma once
// Drives the engine's web client the way the frame loop does, until a condition holds. The test
// side never sleeps: between pumps it waits for network activity, and a wall-clock guard ends a
// run that would otherwise hang.

#include <chrono>
#include <functional>

#include "engine/core/AsyncOperation.h"

namespace testsupport {

// Pumps until done() is true (true) or the guard has passed (false).
bool PumpWebUntil(const std::function<bool()>& done,
                  std::chrono::milliseconds guard = std::chrono::milliseconds(10000));
bool PumpWebUntilDone(const engine::AsyncOperation& operation,
                      std::chrono::milliseconds guard = std::chrono::milliseconds(10000));

}  // namespace testsupport
