#pragma once
// The platform log: what the engine's console shows. Thread-safe. Lines go to
// standard error with a level mark; tests can capture them in memory.

#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
    LogLevel level;
    std::string text;
};

class Debug {
public:
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    static void LogException(std::string_view text);
    static void LogException(const std::exception& e);
    static void Write(LogLevel level, std::string_view text);

    // Standard error output can be silenced (the capture still records).
    static void SetEcho(bool echo);
    static bool Echo();

    static const char* LevelMark(LogLevel level);
};

// Records every line written while it lives (nesting is allowed; each capture
// sees the lines written during its own lifetime).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    std::vector<std::string> Lines(LogLevel level) const;
    // True when some line of that level contains the text.
    bool Contains(LogLevel level, std::string_view text) const;
    bool Contains(std::string_view text) const;
    void Clear();

private:
    friend class Debug;
    void Add(LogLevel level, std::string_view text);
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
};

// Calls `onLine` with every line written while it lives (nesting is allowed),
// on the thread that writes it, under the log's lock (so `onLine` must not
// log); unlike a capture it keeps nothing itself.
class LogWatch {
public:
    using OnLine = std::function<void(LogLevel, std::string_view)>;
    explicit LogWatch(OnLine onLine);
    ~LogWatch();
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;

private:
    friend class Debug;
    OnLine onLine_;
};

}  // namespace engine
