#pragma once
// Whole-file writes off the main thread. Each write replaces the file atomically
// (File::WriteAllBytes: a temporary file, then a rename), so a stopped app leaves
// the old file or the new one, never a part. One worker thread takes the writes
// in the order they were handed in; nothing in the frame waits for them.
// `onFailure` (when given) runs on the worker with the reason.
// WaitForPendingWrites blocks until every write handed in so far has ended: for
// tests and for an orderly stop.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class AsyncFileWriter {
public:
    using Failure = std::function<void(const std::string& error)>;

    static void Write(std::string path, std::vector<std::uint8_t> bytes, Failure onFailure = {});
    static void WaitForPendingWrites();
    // Writes handed in and not yet ended.
    static std::size_t pendingCount();
};

}  // namespace engine
