/*
 * Listens to the log through watch_ and condenses it into a count and one line of text. Lines may
 * come from several threads, so the count and stop flag are atomic and the text has a mutex.
 */
#include "player/RunSummary.h"

// watch_ is the last member declared, so the callback finds the others already built, and it is
// destroyed before them.
RunSummary::RunSummary()
    : watch_([this](engine::LogLevel level, std::string_view text) { OnLine(level, text); }) {}

void RunSummary::OnLine(engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Info || stopped_) return;
    const bool failure = level == engine::LogLevel::Error || level == engine::LogLevel::Exception;
    // A warning with a traceback is not counted, though it still becomes the last problem.
    if (failure && text.find("stack traceback:") != std::string_view::npos) ++luaErrors_;
    // The first line of a multi-line text says what happened.
    const std::string_view first = text.substr(0, text.find('\n'));
    std::lock_guard lock(mutex_);
    lastProblem_.assign(first.data(), first.size());
}

std::string RunSummary::LastProblem() const {
    std::lock_guard lock(mutex_);
    return lastProblem_;
}

std::string RunSummary::FinalLine(bool plainMode, bool luaStarted, int frames) const {
    const int errors = LuaErrors();
    const std::string count =
        std::to_string(errors) + (errors == 1 ? " uncaught Lua error" : " uncaught Lua errors");
    // In the script mode, or once Lua has started, the line carries the count alone.
    if (plainMode && !luaStarted) {
        std::string why = LastProblem();
        if (why.empty())
            why =
                "the update had not finished after " + std::to_string(frames) + " frames (more: --frames N)";
        return "dravik: the run ended before the Lua start was reached: " + why + "; " + count;
    }
    return "dravik: the run ended with " + count;
}
