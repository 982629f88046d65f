#pragma once
// Whole-file access. Every write goes to a temporary name in the target's
// folder and is renamed into place, so a reader sees the old content or the
// new one, never a part. Failures come back as false / nullopt with the reason
// in `error` (when given); nothing throws. Only regular files are read (a
// pipe or a device is refused, it would block or never end), and a path with a
// zero byte names no file: every operation refuses it.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class File {
public:
    // True for an existing regular file (or a link to one).
    static bool Exists(const std::string& path);

    // The whole file as bytes, or nullopt when it is missing or unreadable.
    static std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::string& path,
                                                                 std::string* error = nullptr);
    // The whole file as text; a leading UTF-8 byte-order mark is dropped.
    static std::optional<std::string> ReadAllText(const std::string& path, std::string* error = nullptr);

    // Atomic replace of the whole file (temporary file + rename). The folder
    // must exist.
    static bool WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes,
                              std::string* error = nullptr);
    static bool WriteAllText(const std::string& path, std::string_view text, std::string* error = nullptr);

    // The same replace without waiting for the disk: the new file is whole under its name at
    // once (never a half file), but a crash may lose it until Sync has run. For batches that
    // one commit mark ends (the hot update's files, then their list).
    static bool WriteAllBytesUnsynced(const std::string& path, std::span<const std::uint8_t> bytes,
                                      std::string* error = nullptr);
    // Makes files written unsynced last: each file, then each of their folders once (what was
    // removed since is passed over).
    static bool Sync(const std::vector<std::string>& paths, std::string* error = nullptr);

    // Copies src to dst (atomically, replacing dst when `overwrite`).
    static bool Copy(const std::string& src, const std::string& dst, bool overwrite = true,
                     std::string* error = nullptr);
    // Deletes the file; a file that is not there counts as deleted.
    static bool Delete(const std::string& path, std::string* error = nullptr);

    // Removes the temporaries that interrupted writes of path left behind (those of writers
    // that no longer run); returns how many went.
    static int RemoveStaleTemporaries(const std::string& path);
    // The same for every file below a folder (its sub-folders too, links not followed): the
    // temporaries of writers that are gone. Returns how many were removed.
    static int RemoveStaleTemporariesBelow(const std::string& folder);

    // The reason a path is refused before any system call (empty, or a zero byte in it), or "".
    static std::string PathProblem(std::string_view path);

    // Test hook: while set, a write whose target makes the hook return true
    // fails with "write refused by test hook" and leaves the old file as it was.
    using WriteFault = std::function<bool(const std::string& path)>;
    static void SetWriteFault(WriteFault fault);

private:
    static bool WriteAtomic(const std::string& path, const void* data, std::size_t size, std::string* error,
                            bool durable = true);
};

}  // namespace engine
