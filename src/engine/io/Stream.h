#pragma once
// A seekable byte stream, the engine's view of a file or a block of memory
// that a bundle can be opened from. Reads copy into a caller's buffer at an
// offset, as the platform's streams do.

#include <cstdint>
#include <span>

namespace engine {

class Stream {
public:
    Stream() = default;
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    virtual ~Stream() = default;

    virtual bool CanSeek() const = 0;
    virtual std::int64_t Length() const = 0;
    virtual std::int64_t Position() const = 0;
    // Moves to an absolute position (0..Length); false when it cannot.
    virtual bool Seek(std::int64_t position) = 0;
    // Reads up to `count` bytes into array[offset...]; the number read (0 at the end).
    // An offset or count outside the array throws std::out_of_range.
    virtual int Read(std::span<std::uint8_t> array, int offset, int count) = 0;
    virtual void Close() {}

protected:
    static void CheckRange(std::span<std::uint8_t> array, int offset, int count);
};

// A stream over bytes held in memory (kept by the stream).
class MemoryStream : public Stream {
public:
    explicit MemoryStream(std::span<const std::uint8_t> bytes);
    bool CanSeek() const override { return true; }
    std::int64_t Length() const override { return static_cast<std::int64_t>(bytes_.size()); }
    std::int64_t Position() const override { return position_; }
    bool Seek(std::int64_t position) override;
    int Read(std::span<std::uint8_t> array, int offset, int count) override;

private:
    std::span<const std::uint8_t> bytes_;
    std::int64_t position_ = 0;
};

}  // namespace engine
