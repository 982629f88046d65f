#pragma once
// Receives the body of a web request. The plain handler keeps the bytes; subclasses turn them into
// something else once the transfer has ended (a texture, for instance). A handler can outlive its
// request, so callers may keep it after the request is released.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

namespace engine {

class DownloadHandler {
public:
    DownloadHandler() = default;
    DownloadHandler(const DownloadHandler&) = delete;
    DownloadHandler& operator=(const DownloadHandler&) = delete;
    virtual ~DownloadHandler() = default;

    // The body bytes received so far (all of them once the request is done).
    const std::vector<std::uint8_t>& data() const { return data_; }
    // The body as text (the bytes as they came, read as UTF-8).
    std::string text() const { return std::string(data_.begin(), data_.end()); }
    bool isDone() const { return done_; }
    // Why the received body could not be processed; empty when it could.
    const std::string& error() const { return error_; }

protected:
    // Runs once after a transfer without transport error; false when the body could not be
    // turned into the handler's content (set error() then).
    virtual bool ProcessBody() { return true; }
    void SetError(std::string text) { error_ = std::move(text); }

private:
    friend class WebTransfer;
    void Reserve(std::size_t bytes) { data_.reserve(bytes); }
    void Append(const char* bytes, std::size_t count) { data_.insert(data_.end(), bytes, bytes + count); }
    void Assign(std::vector<std::uint8_t> bytes) { data_ = std::move(bytes); }
    bool Complete(bool process) {
        bool ok = true;
        if (process) {
            try {
                ok = ProcessBody();
            } catch (const std::exception& e) {
                SetError(std::string("Cannot process the received body: ") + e.what());
                ok = false;
            }
        }
        done_ = true;
        return ok;
    }

    std::vector<std::uint8_t> data_;
    std::string error_;
    bool done_ = false;
};

}  // namespace engine
