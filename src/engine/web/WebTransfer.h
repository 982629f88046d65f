#pragma once
// One transfer of the web client: the state that the request (WebRequest) and the legacy fetch
// (WWW) share. It is an asynchronous operation: the web client pumps it on the main thread once per
// frame, and it finishes exactly once: with success, an HTTP error (status 400 and above), a
// transport error (no connection, time-out, dropped connection, aborted...), or a body that its
// download handler could not process. http and https addresses go through libcurl; file://
// addresses are read from disk by the same interface.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/web/DownloadHandler.h"
#include "engine/web/WWWForm.h"
#include "engine/web/WebReceiver.h"

using CURL = void;

namespace engine {

class WebClient;

class WebTransfer : public AsyncOperation, public std::enable_shared_from_this<WebTransfer> {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

    ~WebTransfer() override;

    const std::string& url() const { return url_; }
    const std::string& method() const { return method_; }
    Result result() const { return result_; }
    // The HTTP status of the (last) response, 0 before one arrived and for file:// addresses.
    long responseCode() const { return responseCode_; }
    // Fraction of the body received, 0..1; it stays 0 while the size is unknown and is 1 once the
    // whole body has arrived.
    float downloadProgress() const { return downloadProgress_; }
    std::uint64_t downloadedBytes() const { return downloadedBytes_; }
    bool isNetworkError() const { return result_ == Result::ConnectionError; }
    // Empty while running and after success; otherwise the reason: the HTTP status for HTTP errors
    // (in the form of the subclass), a transport error text ("Cannot connect to destination host",
    // "Request timeout", "Request aborted", ...) otherwise.
    const std::string& error() const { return error_; }
    bool isHttpError() const { return result_ == Result::ProtocolError; }

    // Whole-transfer time-out in seconds; 0 uses the client's default. Set before the transfer starts.
    int timeout = 0;
    // Redirects followed (http and https only); 0 follows none.
    int redirectLimit = 32;

    // Ends a running transfer at once as a transport error "Request aborted" (a transfer that has
    // not started is finished the same way). Nothing happens once it is done.
    void Abort();
    // Aborts when running and releases the connection state and the body.
    void Dispose();

protected:
    WebTransfer(std::string url, std::string method, std::shared_ptr<DownloadHandler> handler);

    // Hands the transfer to the web client. Throws std::logic_error when it was started already.
    void Start();
    // POST bodies: raw text with its content type, or a form (multipart when it holds files).
    void SetBody(std::string body, std::string contentType);
    void SetForm(const WWWForm& form);

    const std::shared_ptr<DownloadHandler>& handler() const { return handler_; }
    // The error text for an HTTP status of 400 or above.
    virtual std::string HttpErrorText(long status) const = 0;
    // The status with its standard reason phrase: "404 Not Found" ("418" when the phrase is unknown).
    static std::string StatusText(long status);

private:
    friend class WebClient;
    enum class State { Idle, Running, Done };

    bool isFile() const;
    void Configure(CURL* easy, long connectTimeoutMs, long totalTimeoutMs, const char* noProxy,
                   std::uint64_t maxBodyBytes);
    void ReadFile(std::uint64_t maxBodyBytes);
    // Ends a transfer that never started as a transport error.
    void Reject(std::string error);
    // The failure text of a body that passed the client's cap.
    static std::string TooLargeText(std::uint64_t maxBodyBytes);
    void CompleteCurl(int code);
    void Conclude(Result result, std::string error);
    void ReleaseEasy();
    static std::size_t OnWrite(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);

    std::string url_;
    std::string method_;
    std::shared_ptr<DownloadHandler> handler_;
    State state_ = State::Idle;
    Result result_ = Result::InProgress;
    std::string error_;
    long responseCode_ = 0;
    float downloadProgress_ = 0.0f;
    std::uint64_t downloadedBytes_ = 0;
    std::int64_t expectedBytes_ = -1;  // -1 until known
    bool sizeQueried_ = false;
    WebReceiver receiver_;
    bool rejected_ = false;     // an address no transfer can start with; ends at the next pump
    std::uint64_t held_ = 0;    // body bytes counted in the client's held total while running
    bool heldTooMuch_ = false;  // ended because all transfers together held too much

    bool hasBody_ = false;
    std::string body_;
    std::string contentType_;
    std::unique_ptr<WWWForm> form_;

    CURL* easy_ = nullptr;
    void* mime_ = nullptr;         // curl_mime*
    void* headers_ = nullptr;      // curl_slist*
    std::size_t activeIndex_ = 0;  // position in the client's list while running
};

using WebTransferPtr = std::shared_ptr<WebTransfer>;

}  // namespace engine
