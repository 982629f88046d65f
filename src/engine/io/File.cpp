/*
 * Reads, replaces, copies and deletes whole files through POSIX calls and std::filesystem. Both
 * readers share ReadWhole, and the writers end in WriteAtomic, which fills a temporary beside the
 * target, flushes it unless told not to, and renames it over the target. Temporary names carry the
 * process id and a counter; the RemoveStale methods read the id back to find those whose writer
 * has ended. Shared state is the test hook, under its mutex, and the atomic counter.
 */
#include "engine/io/File.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>
#include <system_error>

namespace engine {

namespace {

std::mutex g_faultMutex;
File::WriteFault g_fault;
// Gives each write its own temporary name, so two threads writing the same path do not fill one
// file.
std::atomic<unsigned> g_tempCounter{0};

bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

// Reads errno, so it has to run before a close or unlink can change it.
std::string ErrnoText(const char* what, const std::string& path) {
    return std::string(what) + " " + path + ": " + std::strerror(errno);
}

// The size from fstat is only a first guess: the loop reads until read returns 0, then the
// container is cut to what arrived. Each failure after the open closes fd itself.
template <class Container>
std::optional<Container> ReadWhole(const std::string& path, std::string* error) {
    if (std::string why = File::PathProblem(path); !why.empty()) {
        Fail(error, "cannot read " + why);
        return std::nullopt;
    }
    // Opened without waiting (a pipe would block the open itself), then checked to be a
    // regular file before anything is read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        Fail(error, ErrnoText("cannot open", path));
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        Fail(error, ErrnoText("cannot read", path));
        ::close(fd);
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        Fail(error, "cannot read " + path + (S_ISDIR(st.st_mode) ? ": is a folder" : ": not a regular file"));
        ::close(fd);
        return std::nullopt;
    }
    Container data;
    data.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    for (;;) {
        // Also reached when the size was exact: 10 bytes are read, the buffer grows to 4106, and
        // the next read returns 0. Without spare room, read would be asked for 0 bytes and its 0
        // would look like the end.
        if (got == data.size()) data.resize(data.size() + 4096);  // the file grew meanwhile
        const ssize_t n = ::read(fd, reinterpret_cast<char*>(data.data()) + got, data.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(error, ErrnoText("cannot read", path));
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    data.resize(got);
    return data;
}

}  // namespace

std::string File::PathProblem(std::string_view path) {
    if (path.empty()) return "empty path";
    // System calls take the name as a C string, so a zero byte would cut it and the call would act
    // on another path. The text starts with the readable part, as callers put "cannot read " or
    // the like in front.
    if (path.find('\0') != std::string_view::npos)
        return std::string(path.substr(0, path.find('\0'))) + "...: the path holds a zero byte";
    return {};
}

bool File::Exists(const std::string& path) {
    std::error_code ec;
    return PathProblem(path).empty() && std::filesystem::is_regular_file(path, ec);
}

namespace {

// "<name>.tmp<pid>_<n>" of a writer that is gone: only such a writer leaves its temporary for good.
bool IsStaleTemporary(const std::string& name, std::size_t stem) {
    // stem points just past ".tmp". "123_4" gives bar 3 and pid 123; "_4", "123" and "123_" are
    // refused, since both numbers must be there.
    const std::string rest = name.substr(stem);
    const std::size_t bar = rest.find('_');
    if (bar == 0 || bar == std::string::npos || bar + 1 == rest.size()) return false;
    if (rest.find_first_not_of("0123456789_") != std::string::npos) return false;
    const long pid = std::strtol(rest.substr(0, bar).c_str(), nullptr, 10);
    // kill takes 0 and negative ids as process groups, so they must not reach it. Our own id may
    // belong to a write still in progress on another thread.
    if (pid <= 0 || pid == static_cast<long>(::getpid())) return false;
    // Signal 0 delivers nothing and only checks. ESRCH means no such process; a refusal such as
    // EPERM means that one exists, so the file stays.
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

}  // namespace

int File::RemoveStaleTemporaries(const std::string& path) {
    if (!PathProblem(path).empty()) return 0;
    const std::filesystem::path target(path);
    // For "dir/save.dat" this is "save.dat.tmp", which leaves the temporaries of other targets in
    // the folder alone.
    const std::string prefix = target.filename().string() + ".tmp";
    std::error_code ec;
    std::filesystem::directory_iterator it(target.has_parent_path() ? target.parent_path() : ".", ec);
    int removed = 0;
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix) || !IsStaleTemporary(name, prefix.size())) continue;
        // Kept apart from ec, which ends the loop: one failed removal does not stop the search.
        std::error_code removeError;
        if (std::filesystem::remove(it->path(), removeError)) ++removed;
    }
    return removed;
}

int File::RemoveStaleTemporariesBelow(const std::string& folder) {
    if (!PathProblem(folder).empty()) return 0;
    std::error_code ec;
    std::filesystem::recursive_directory_iterator it(folder, ec);
    int removed = 0;
    for (; !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        // is_regular_file follows links, so a link to a file needs the second test to be left out.
        if (!it->is_regular_file(ec) || it->is_symlink(ec)) continue;
        const std::string name = it->path().filename().string();
        // The last ".tmp" counts, as the target's own name may hold one: "a.tmp.tmp12_3" leaves
        // "12_3" to check. At position 0 there would be no target name before it.
        const std::size_t tmp = name.rfind(".tmp");
        if (tmp == std::string::npos || tmp == 0 || !IsStaleTemporary(name, tmp + 4)) continue;
        std::error_code removeError;
        if (std::filesystem::remove(it->path(), removeError)) ++removed;
    }
    return removed;
}

std::optional<std::vector<std::uint8_t>> File::ReadAllBytes(const std::string& path, std::string* error) {
    return ReadWhole<std::vector<std::uint8_t>>(path, error);
}

std::optional<std::string> File::ReadAllText(const std::string& path, std::string* error) {
    auto text = ReadWhole<std::string>(path, error);
    if (text && text->starts_with("\xEF\xBB\xBF")) text->erase(0, 3);
    return text;
}

namespace {
// The folder a path lies in ("." for a bare name).
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    // For "/a" the slash is at 0 and the substring would be empty, so the root is named outright.
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// Opens the path anew just to flush it. fsync works on the file, not on one descriptor, so data
// written through a descriptor closed earlier is covered.
bool SyncPath(const char* path, int flags) {
    int fd = ::open(path, flags | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0 || errno == EINVAL;  // some file systems cannot sync a folder
    ::close(fd);
    return ok;
}
}  // namespace

bool File::WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes, std::string* error) {
    return WriteAtomic(path, bytes.data(), bytes.size(), error);
}

bool File::WriteAllText(const std::string& path, std::string_view text, std::string* error) {
    return WriteAtomic(path, text.data(), text.size(), error);
}

bool File::WriteAllBytesUnsynced(const std::string& path, std::span<const std::uint8_t> bytes,
                                 std::string* error) {
    return WriteAtomic(path, bytes.data(), bytes.size(), error, false);
}

bool File::Sync(const std::vector<std::string>& paths, std::string* error) {
    std::set<std::string> folders;
    for (const std::string& path : paths) {
        // A file (or folder) removed since needs nothing.
        if (!SyncPath(path.c_str(), O_RDONLY) && errno != ENOENT)
            return Fail(error, ErrnoText("cannot flush", path));
        folders.insert(FolderOf(path));
    }
    // Folders follow once the files are flushed, so a name is not made lasting ahead of its
    // content. The set makes ten files in one folder cost one folder flush.
    for (const std::string& folder : folders)
        if (!SyncPath(folder.c_str(), O_RDONLY | O_DIRECTORY) && errno != ENOENT)
            return Fail(error, ErrnoText("cannot flush the folder", folder));
    return true;
}

bool File::Copy(const std::string& src, const std::string& dst, bool overwrite, std::string* error) {
    if (!overwrite && Exists(dst)) return Fail(error, "cannot copy to " + dst + ": file exists");
    // The source is held in memory whole and read to its end before dst is touched, so a failed
    // read leaves dst as it was.
    auto bytes = ReadAllBytes(src, error);
    if (!bytes) return false;
    return WriteAllBytes(dst, *bytes, error);
}

bool File::Delete(const std::string& path, std::string* error) {
    if (std::string why = PathProblem(path); !why.empty()) return Fail(error, "cannot delete " + why);
    std::error_code ec;
    // remove would also take an empty folder, so folders are turned away first.
    if (std::filesystem::is_directory(path, ec))
        return Fail(error, "cannot delete " + path + ": is a folder");
    std::filesystem::remove(path, ec);
    if (ec) return Fail(error, "cannot delete " + path + ": " + ec.message());
    return true;
}

void File::SetWriteFault(WriteFault fault) {
    std::lock_guard lock(g_faultMutex);
    g_fault = std::move(fault);
}

bool File::WriteAtomic(const std::string& path, const void* data, std::size_t size, std::string* error,
                       bool durable) {
    if (std::string why = PathProblem(path); !why.empty()) return Fail(error, "cannot write " + why);
    {
        // The hook runs with the mutex held, so it must not write through File or call
        // SetWriteFault itself.
        std::lock_guard lock(g_faultMutex);
        if (g_fault && g_fault(path))
            return Fail(error, "cannot write " + path + ": write refused by test hook");
    }
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return Fail(error, "cannot write " + path + ": is a folder");

    // Lies in the target's folder because rename cannot cross file systems. In process 42 the
    // first write of "a.txt" uses "a.txt.tmp42_0".
    std::string temp = path + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(g_tempCounter++);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(error, ErrnoText("cannot create", temp));
    const char* p = static_cast<const char*>(data);
    std::size_t left = size;
    // write may take less than it was given: of 5000 bytes with 4096 taken, 904 are left for the
    // next turn.
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            std::string why = ErrnoText("cannot write", temp);
            ::close(fd);
            ::unlink(temp.c_str());
            return Fail(error, why);
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    // The content is flushed before the rename; in the other order a crash could leave the
    // target's name on data that never reached the disk.
    bool flushed = !durable || ::fsync(fd) == 0;
    // The text is made now, as the close below may change errno.
    std::string why = flushed ? std::string() : ErrnoText("cannot flush", temp);
    // close stands first in the condition so that it runs either way; its error counts only after
    // a good flush, which keeps the first reason.
    if (::close(fd) != 0 && flushed) {
        flushed = false;
        why = ErrnoText("cannot close", temp);
    }
    if (!flushed) {
        ::unlink(temp.c_str());
        return Fail(error, why);
    }
    // Replaces the name in one step; a reader that already has the old file open goes on reading
    // the old content.
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        why = ErrnoText("cannot rename into", path);
        ::unlink(temp.c_str());
        return Fail(error, why);
    }
    // The rename lasts once its folder is on disk too.
    if (durable && !SyncPath(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY))
        return Fail(error, ErrnoText("cannot flush the folder of", path));
    return true;
}

}  // namespace engine
