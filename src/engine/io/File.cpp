#include "engine/io/File.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <system_error>

namespace engine {

namespace {

std::mutex g_faultMutex;
File::WriteFault g_fault;
std::atomic<unsigned> g_tempCounter{0};

bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

std::string ErrnoText(const char* what, const std::string& path) {
    return std::string(what) + " " + path + ": " + std::strerror(errno);
}

template <class Container>
std::optional<Container> ReadWhole(const std::string& path, std::string* error) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        Fail(error, "cannot read " + path + ": is a folder");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Fail(error, ErrnoText("cannot open", path));
        return std::nullopt;
    }
    Container data;
    in.seekg(0, std::ios::end);
    auto size = in.tellg();
    if (size > 0) {
        in.seekg(0, std::ios::beg);
        data.resize(static_cast<std::size_t>(size));
        in.read(reinterpret_cast<char*>(data.data()), size);
        if (in.gcount() != size) {
            Fail(error, "cannot read " + path + ": short read");
            return std::nullopt;
        }
    }
    return data;
}

}  // namespace

bool File::Exists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

std::optional<std::vector<std::uint8_t>> File::ReadAllBytes(const std::string& path, std::string* error) {
    return ReadWhole<std::vector<std::uint8_t>>(path, error);
}

std::optional<std::string> File::ReadAllText(const std::string& path, std::string* error) {
    auto text = ReadWhole<std::string>(path, error);
    if (text && text->starts_with("\xEF\xBB\xBF")) text->erase(0, 3);
    return text;
}

bool File::WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes, std::string* error) {
    return WriteAtomic(path, bytes.data(), bytes.size(), error);
}

bool File::WriteAllText(const std::string& path, std::string_view text, std::string* error) {
    return WriteAtomic(path, text.data(), text.size(), error);
}

bool File::Copy(const std::string& src, const std::string& dst, bool overwrite, std::string* error) {
    if (!overwrite && Exists(dst)) return Fail(error, "cannot copy to " + dst + ": file exists");
    auto bytes = ReadAllBytes(src, error);
    if (!bytes) return false;
    return WriteAllBytes(dst, *bytes, error);
}

bool File::Delete(const std::string& path, std::string* error) {
    std::error_code ec;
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

bool File::WriteAtomic(const std::string& path, const void* data, std::size_t size, std::string* error) {
    if (path.empty()) return Fail(error, "cannot write: empty path");
    {
        std::lock_guard lock(g_faultMutex);
        if (g_fault && g_fault(path))
            return Fail(error, "cannot write " + path + ": write refused by test hook");
    }
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return Fail(error, "cannot write " + path + ": is a folder");

    std::string temp = path + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(g_tempCounter++);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(error, ErrnoText("cannot create", temp));
    const char* p = static_cast<const char*>(data);
    std::size_t left = size;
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
    bool flushed = ::fsync(fd) == 0;
    std::string why = flushed ? std::string() : ErrnoText("cannot flush", temp);
    if (::close(fd) != 0 && flushed) {
        flushed = false;
        why = ErrnoText("cannot close", temp);
    }
    if (!flushed) {
        ::unlink(temp.c_str());
        return Fail(error, why);
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        why = ErrnoText("cannot rename into", path);
        ::unlink(temp.c_str());
        return Fail(error, why);
    }
    return true;
}

}  // namespace engine
