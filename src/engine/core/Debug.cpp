/*
 * Sends each log line to the live captures, then to the watches, then to standard error if echo is
 * on. The Log functions all end in Write, which holds one process-wide lock for the whole line, so
 * lines from several threads do not mix. Captures and watches enter themselves in the shared state
 * when constructed and leave it when destroyed.
 */
#include "engine/core/Debug.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace engine {
namespace {

// The pointers are not owned; each object removes its own in its destructor. The mutex guards the
// other three fields.
struct LogState {
    std::mutex mutex;
    bool echo = true;
    std::vector<LogCapture*> captures;
    std::vector<LogWatch*> watches;
};

LogState& State() {
    // Built on first use, so logging also works while other static objects are being initialised.
    static LogState state;
    return state;
}

}  // namespace

const char* Debug::LevelMark(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "[I]";
        case LogLevel::Warning:
            return "[W]";
        case LogLevel::Error:
            return "[E]";
        case LogLevel::Exception:
            return "[X]";
    }
    return "[?]";
}

void Debug::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    // Holding the lock through the loops keeps listeners alive: a capture or watch being destroyed
    // on another thread waits here until the line is delivered. Add takes the capture's own mutex
    // inside this one, so code holding a capture's mutex must not log, or two threads could block
    // each other.
    std::lock_guard lock(s.mutex);
    for (LogCapture* c : s.captures) c->Add(level, text);
    for (LogWatch* w : s.watches) w->onLine_(level, text);
    if (s.echo) {
        // Written as bytes: a text with a zero byte inside is shown whole.
        std::fputs(LevelMark(level), stderr);
        std::fputc(' ', stderr);
        if (!text.empty())
            std::fwrite(text.data(), 1, text.size(), stderr);  // an empty view may hold no pointer
        std::fputc('\n', stderr);
        std::fflush(stderr);
    }
}

void Debug::Log(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Debug::LogWarning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Debug::LogError(std::string_view text) {
    Write(LogLevel::Error, text);
}
void Debug::LogException(std::string_view text) {
    Write(LogLevel::Exception, text);
}
void Debug::LogException(const std::exception& e) {
    Write(LogLevel::Exception, e.what());
}

void Debug::SetEcho(bool echo) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.echo = echo;
}

bool Debug::Echo() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    return s.echo;
}

LogCapture::LogCapture() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.captures.push_back(this);
}

LogCapture::~LogCapture() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Removes by address rather than from the end, so nested captures may end in any order.
    s.captures.erase(std::remove(s.captures.begin(), s.captures.end(), this), s.captures.end());
}

// onLine_ is set before the watch is entered in the list, so a line written by another thread
// never meets an empty function.
LogWatch::LogWatch(OnLine onLine) : onLine_(std::move(onLine)) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.watches.push_back(this);
}

LogWatch::~LogWatch() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.watches.erase(std::remove(s.watches.begin(), s.watches.end(), this), s.watches.end());
}

void LogCapture::Add(LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex_);
    entries_.push_back({level, std::string(text)});
}

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(mutex_);
    // The copy is made under the lock, so the caller can go through it while other threads keep
    // logging.
    return entries_;
}

std::vector<std::string> LogCapture::Lines(LogLevel level) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& e : entries_)
        if (e.level == level) out.push_back(e.text);
    return out;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(mutex_);
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.level == level && e.text.find(text) != std::string::npos;
    });
}

bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(mutex_);
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.text.find(text) != std::string::npos; });
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace engine
