/*
 * Implements the stream on a C FILE handle. The constructor turns mode and access into an fopen
 * mode string and throws when the open fails, so a finished object starts out open. Close clears
 * the handle, and the methods test it before they use it. Reads, writes and seeks share the
 * handle's one position.
 */
#include "engine/io/FileStream.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "engine/io/File.h"

namespace engine {

FileStream::FileStream(const std::string& path, FileMode mode, FileAccess access) : path_(path) {
    // Refused before any system call: a zero byte would cut the name short.
    if (const std::string problem = File::PathProblem(path); !problem.empty())
        throw std::runtime_error("Could not open file " + problem);
    const char* how = "rb";
    if (mode == FileMode::Create) {
        // Both strings empty an existing file. Create with Read access has no string and throws
        // below, before the file is touched.
        how = access == FileAccess::Read ? nullptr : (access == FileAccess::Write ? "wb" : "w+b");
    } else if (mode == FileMode::OpenOrCreate && access != FileAccess::Read) {
        // "r+b" needs an existing file and "w+b" would empty it; append mode creates a missing
        // file and leaves existing content alone.
        std::FILE* probe = std::fopen(path.c_str(), "ab");
        if (probe) std::fclose(probe);
        how = "r+b";
    } else {
        // OpenOrCreate with Read access lands here too, so a missing file throws and is not
        // created.
        how = access == FileAccess::Read ? "rb" : "r+b";
    }
    if (how == nullptr) throw std::runtime_error("Cannot create a file for reading only: " + path);
    file_ = std::fopen(path.c_str(), how);
    if (!file_) throw std::runtime_error("Could not open file " + path + ": " + std::strerror(errno));
    writable_ = access != FileAccess::Read;
}

FileStream::~FileStream() {
    Close();
}

void FileStream::Close() {
    if (file_) std::fclose(file_);
    // Cleared so that a second Close, such as the destructor's after an explicit one, does
    // nothing.
    file_ = nullptr;
}

std::int64_t FileStream::Length() const {
    if (!file_) return 0;
    const long here = std::ftell(file_);
    std::fseek(file_, 0, SEEK_END);
    const long end = std::ftell(file_);
    // Measuring moved the shared position to the end; this puts it back for the next read or
    // write.
    std::fseek(file_, here, SEEK_SET);
    return end < 0 ? 0 : end;
}

std::int64_t FileStream::Position() const {
    if (!file_) return 0;
    const long here = std::ftell(file_);
    return here < 0 ? 0 : here;
}

bool FileStream::Seek(std::int64_t position) {
    // The end itself is allowed: with 10 bytes, 10 is accepted and 11 refused.
    if (!file_ || position < 0 || position > Length()) return false;
    return std::fseek(file_, static_cast<long>(position), SEEK_SET) == 0;
}

int FileStream::Read(std::span<std::uint8_t> array, int offset, int count) {
    CheckRange(array, offset, count);
    if (!file_ || count == 0) return 0;
    return static_cast<int>(std::fread(array.data() + offset, 1, static_cast<std::size_t>(count), file_));
}

bool FileStream::Write(std::span<const std::uint8_t> bytes) {
    if (!file_ || !writable_) return false;
    // Flushed on each call, so an error that shows only when the buffer is handed on is still
    // reported here.
    return std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size() && std::fflush(file_) == 0;
}

}  // namespace engine
