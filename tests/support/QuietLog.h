#pragma once
// Silences the platform log's standard error output for its lifetime and puts
// the echo back as it found it, also when an assertion ends the test early.
// Captures (engine::LogCapture) still record every line.

#include "engine/core/Debug.h"

namespace testsupport {

class QuietLog {
public:
    QuietLog() : echo_(engine::Debug::Echo()) { engine::Debug::SetEcho(false); }
    ~QuietLog() { engine::Debug::SetEcho(echo_); }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;

private:
    bool echo_;
};

}  // namespace testsupport
