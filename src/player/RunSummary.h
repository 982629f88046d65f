#pragma once
// What a run of the player leaves for whoever started it (a smoke test, a
// build script): the uncaught Lua errors it logged and the last problem it
// logged, read from the log while the run goes on. An uncaught Lua error is an
// error or exception line carrying a Lua traceback.

#include <atomic>
#include <mutex>
#include <string>

#include "engine/core/Debug.h"

class RunSummary {
public:
    RunSummary();

    int LuaErrors() const { return luaErrors_.load(); }
    // Lines from now on (the shutdown's) are not the run's problems.
    void Stop() { stopped_ = true; }
    // The last warning, error or exception line; "" when there was none.
    std::string LastProblem() const;

    // The run's last line: why a plain run that never reached the Lua start
    // failed (with `luaStarted` false), and the count of uncaught Lua errors.
    std::string FinalLine(bool plainMode, bool luaStarted, int frames) const;

private:
    void OnLine(engine::LogLevel level, std::string_view text);

    std::atomic<int> luaErrors_{0};
    std::atomic<bool> stopped_{false};
    mutable std::mutex mutex_;
    std::string lastProblem_;
    engine::LogWatch watch_;
};
