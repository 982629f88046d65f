#pragma once
// A stream over a file on disk, opened like the platform's file stream: a
// mode (open an existing file, or create / replace one) and an access.
// Opening a file that cannot be opened throws std::runtime_error naming it.

#include <cstdio>
#include <string>

#include "engine/io/Stream.h"

namespace engine {

enum class FileMode { Open, Create, OpenOrCreate };
enum class FileAccess { Read, Write, ReadWrite };

class FileStream : public Stream {
public:
    FileStream(const std::string& path, FileMode mode, FileAccess access = FileAccess::ReadWrite);
    ~FileStream() override;

    bool CanSeek() const override { return file_ != nullptr; }
    std::int64_t Length() const override;
    std::int64_t Position() const override;
    bool Seek(std::int64_t position) override;
    int Read(std::span<std::uint8_t> array, int offset, int count) override;
    // Writes all bytes at the position; false when the file is not writable or the write fails.
    bool Write(std::span<const std::uint8_t> bytes);
    void Close() override;
    bool isOpen() const { return file_ != nullptr; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::FILE* file_ = nullptr;
    bool writable_ = false;
};

}  // namespace engine
