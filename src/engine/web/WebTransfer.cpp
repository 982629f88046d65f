/*
 * Carries one transfer from its start to a recorded result. Start() hands it to the web client,
 * which has Configure() set up a curl handle or ReadFile() load a local file. While curl runs,
 * OnHeader() feeds the receiver and OnWrite() checks the size caps, counts the bytes and passes
 * them to the download handler. CompleteCurl() then turns curl's code, the status and the
 * receiver's verdict into one result through Conclude(). The total of held bytes is shared with
 * all other running transfers through the client.
 */
#include "engine/web/WebTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/web/WebClient.h"

namespace engine {

namespace {

constexpr std::size_t kMaxReserve = 16u << 20;  // a claimed size reserves at most this much up front

// Only the text is lowered, so the prefix must be given in lower case: "FILE:" matches "file:".
bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The local path of a file address: "file:" with or without "//", an optional "localhost" host,
// percent escapes decoded; a query or fragment is not part of the path.
std::string LocalPathOf(const std::string& url) {
    std::string rest = url.substr(5);
    if (rest.rfind("//", 0) == 0) rest.erase(0, 2);
    // Erases the nine letters of the host and leaves the slash, which begins the absolute path.
    if (StartsWithNoCase(rest, "localhost/")) rest.erase(0, 9);
    // The cut comes before the decoding, so that an escaped "%3F" or "%23" stays part of the file
    // name.
    rest = rest.substr(0, rest.find_first_of("?#"));
    std::string path;
    path.reserve(rest.size());
    for (std::size_t i = 0; i < rest.size(); ++i) {
        // An escape needs two hex digits after the sign; a cut "%4" at the end or a "%zz" is
        // copied as it stands.
        if (rest[i] == '%' && i + 2 < rest.size()) {
            const int hi = HexValue(rest[i + 1]);
            const int lo = HexValue(rest[i + 2]);
            if (hi >= 0 && lo >= 0) {
                path += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        path += rest[i];
    }
    return path;
}

// The address as it goes on the wire: surrounding blanks dropped and inner blanks sent as "%20",
// as the engine's address parser does (a raw blank is not allowed in an address).
std::string WireUrl(const std::string& url) {
    const std::size_t first = url.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const std::size_t last = url.find_last_not_of(" \t\r\n");
    std::string out;
    out.reserve(last - first + 8);
    for (std::size_t i = first; i <= last; ++i) {
        // Only blanks are replaced. Escapes already present are left alone, so an escaped address
        // is not escaped twice.
        if (url[i] == ' ')
            out += "%20";
        else
            out += url[i];
    }
    return out;
}

// Returns null for a code without a text of its own; CompleteCurl() then falls back on curl's
// description.
const char* TransportErrorText(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST:
            return "Cannot resolve destination host";
        case CURLE_COULDNT_RESOLVE_PROXY:
            return "Cannot resolve proxy";
        case CURLE_COULDNT_CONNECT:
            return "Cannot connect to destination host";
        case CURLE_OPERATION_TIMEDOUT:
            return "Request timeout";
        case CURLE_TOO_MANY_REDIRECTS:
            return "Redirect limit exceeded";
        case CURLE_UNSUPPORTED_PROTOCOL:
            return "Unsupported protocol";
        case CURLE_URL_MALFORMAT:
            return "Malformed URL";
        case CURLE_GOT_NOTHING:
            return "Received no data in response";
        case CURLE_PARTIAL_FILE:
        case CURLE_RECV_ERROR:
        // Curl reports this when OnWrite() takes fewer bytes than offered. CompleteCurl() handles
        // the two size caps earlier, so this text remains for cases such as a handler that threw.
        case CURLE_WRITE_ERROR:
            return "Failed to receive data";
        case CURLE_SEND_ERROR:
            return "Failed to transmit data";
        case CURLE_OUT_OF_MEMORY:
            return "Out of memory";
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_ENGINE_SETFAILED:
            return "Unable to complete SSL connection";
        default:
            return nullptr;
    }
}

}  // namespace

WebTransfer::WebTransfer(std::string url, std::string method, std::shared_ptr<DownloadHandler> handler)
    : url_(std::move(url)), method_(std::move(method)), handler_(std::move(handler)) {}

// The client's list holds a shared pointer to each running transfer, so this does not run while
// the transfer is still in that list.
WebTransfer::~WebTransfer() {
    ReleaseEasy();
}

bool WebTransfer::isFile() const {
    return StartsWithNoCase(url_, "file:");
}

void WebTransfer::Start() {
    // A transfer leaves Idle once and does not return to it, so an aborted or finished one cannot
    // be sent again either.
    if (state_ != State::Idle) throw std::logic_error("The web request " + url_ + " was sent already");
    state_ = State::Running;
    WebClient::Instance().Add(shared_from_this());
}

void WebTransfer::SetBody(std::string body, std::string contentType) {
    // Set even for an empty body, so that Configure() still sends a POST. The later call of
    // SetBody() and SetForm() wins, as each replaces what the other stored.
    hasBody_ = true;
    body_ = std::move(body);
    contentType_ = std::move(contentType);
    form_.reset();
}

void WebTransfer::SetForm(const WWWForm& form) {
    hasBody_ = true;
    if (form.containsFiles()) {
        // Keeps its own copy, because Configure() reads the sections only after the transfer was
        // started, when the caller's form may have changed or gone.
        form_ = std::make_unique<WWWForm>(form);
        body_.clear();
        contentType_.clear();  // curl writes the multipart type with its boundary
    } else {
        form_.reset();
        body_ = form.UrlEncodedFields();
        contentType_ = "application/x-www-form-urlencoded";
    }
}

// Sets the handle up for this transfer. Curl keeps raw pointers to this object, its header list
// and its body, so they must stay in place until the handle has left the client.
void WebTransfer::Configure(CURL* easy, long connectTimeoutMs, long totalTimeoutMs, const char* noProxy,
                            std::uint64_t maxBodyBytes) {
    easy_ = easy;
    receiver_ = WebReceiver(maxBodyBytes, method_ != "HEAD");
    curl_easy_setopt(easy, CURLOPT_URL, WireUrl(url_).c_str());  // curl keeps its own copy
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    // Keeps libcurl from using signals for its time-outs, which would affect the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebTransfer::OnWrite);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WebTransfer::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // With a limit of 0 a 302 is not followed but is the response itself and, being below 400, can
    // end as a success. A negative limit is raised to 0, because curl reads -1 as no limit.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, redirectLimit > 0 ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(std::max(redirectLimit, 0)));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 makes curl match the certificate's name with the host; the peer check alone
    // would accept a valid certificate issued for another host.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, connectTimeoutMs);
    // The request's own time-out is in seconds, curl's in milliseconds: 30 becomes 30000, while 0
    // or less takes the client's value.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeout > 0 ? timeout * 1000L : totalTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, noProxy);
    // Without a body the handle keeps curl's default method, GET.
    if (!hasBody_) return;

    // An empty value removes the header that curl may add to larger posts, and with it the wait
    // for a "100 Continue" answer.
    curl_slist* headers = curl_slist_append(nullptr, "Expect:");
    if (!contentType_.empty())
        headers = curl_slist_append(headers, ("Content-Type: " + contentType_).c_str());
    // Curl does not copy the list, so it is kept here until ReleaseEasy() frees it.
    headers_ = headers;
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    if (form_) {
        curl_mime* mime = curl_mime_init(easy);
        for (const WWWForm::Section& s : form_->sections()) {
            curl_mimepart* part = curl_mime_addpart(mime);
            curl_mime_name(part, s.name.c_str());
            // The explicit size lets a section hold zero bytes; curl copies the data into the
            // part.
            curl_mime_data(part, reinterpret_cast<const char*>(s.contents.data()), s.contents.size());
            if (s.isFile) {
                curl_mime_filename(part, s.fileName.c_str());
                curl_mime_type(part, s.mimeType.c_str());
            }
        }
        mime_ = mime;
        curl_easy_setopt(easy, CURLOPT_MIMEPOST, mime);
    } else {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // Given explicitly because body_ may hold zero bytes, at which curl would otherwise stop.
        // The next option stores only the pointer, so body_ must not change while the transfer
        // runs.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body_.data());
    }
}

// The data has no terminating zero, hence the view with its length. Returning less than the full
// size would make curl end the transfer.
std::size_t WebTransfer::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
    static_cast<WebTransfer*>(self)->receiver_.Header(std::string_view(data, size * count));
    return size * count;
}

std::size_t WebTransfer::OnWrite(char* data, std::size_t size, std::size_t count, void* self) {
    auto* t = static_cast<WebTransfer*>(self);
    const std::size_t bytes = size * count;
    if (!t->receiver_.Body(bytes)) return 0;  // past the cap: curl ends the transfer
    // The bytes of all running transfers together are bounded too: many transfers at once
    // must not hold more than the device has.
    WebClient& client = WebClient::Instance();
    const std::uint64_t cap = client.settings_.maxHeldBytes;
    // Compares without forming a sum that could overflow; the first test keeps cap - bytes from
    // wrapping. With a cap of 1000 and 900 held, 150 more bytes are refused, since 900 is above
    // 850.
    if (cap > 0 && (bytes > cap || client.heldBytes_ > cap - bytes)) {
        t->heldTooMuch_ = true;
        // This transfer ends here and its body is dropped: its share goes back at once, so
        // that another transfer refused in the same pass does not fail for bytes that are
        // already on their way out.
        client.heldBytes_ -= std::min(client.heldBytes_, t->held_);
        t->held_ = 0;
        return 0;
    }
    // Both counters grow together, so that held_ is the share to take off the client's total when
    // this transfer ends.
    client.heldBytes_ += bytes;
    t->held_ += bytes;
    // An exception must not pass through curl's C code, so a failed allocation or a throwing
    // handler becomes a short return.
    try {
        // Asked once, at the first body bytes, when the headers have been read. Without a known
        // length expectedBytes_ stays -1 and the progress stays 0.
        if (!t->sizeQueried_) {
            t->sizeQueried_ = true;
            curl_off_t length = -1;
            if (curl_easy_getinfo(t->easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK &&
                length > 0) {
                t->expectedBytes_ = length;
                // The announced size is only a claim: one of 1 GiB reserves no more than 16 MiB,
                // and the rest grows as bytes arrive.
                t->handler_->Reserve(std::min<std::size_t>(static_cast<std::size_t>(length), kMaxReserve));
            }
        }
        t->handler_->Append(data, bytes);
    } catch (...) {
        return 0;  // curl ends the transfer with a write error
    }
    t->downloadedBytes_ += bytes;
    if (t->expectedBytes_ > 0) {
        // Divided as double, since float cannot hold large byte counts exactly: 256 of 1024 bytes
        // give 0.25. The minimum keeps a body longer than announced at 1.
        t->downloadProgress_ =
            std::min(1.0f, static_cast<float>(static_cast<double>(t->downloadedBytes_) / t->expectedBytes_));
        t->SetProgress(t->downloadProgress_);
    }
    return bytes;
}

void WebTransfer::Reject(std::string error) {
    if (handler_) handler_->Complete(false);
    Conclude(Result::ConnectionError, std::move(error));
}

std::string WebTransfer::TooLargeText(std::uint64_t maxBodyBytes) {
    return "Received body is larger than the limit of " + std::to_string(maxBodyBytes) + " bytes";
}

void WebTransfer::ReadFile(std::uint64_t maxBodyBytes) {
    const std::string path = LocalPathOf(url_);
    // Selects the overloads that report failure through ec instead of throwing; a missing file or
    // a directory then ends as a connection error.
    std::error_code ec;
    // An escaped zero byte ("%00") would cut the path short at the system call and so name
    // another file than the address does: such an address names no file.
    if (path.find('\0') != std::string::npos || !std::filesystem::is_regular_file(path, ec)) {
        Conclude(Result::ConnectionError, "Cannot connect to destination host");
        return;
    }
    const auto size = std::filesystem::file_size(path, ec);
    // Checked before the read, so that a file known to be too large is not loaded. A size equal to
    // the limit passes.
    if (!ec && maxBodyBytes > 0 && size > maxBodyBytes) {
        handler_->Complete(false);
        Conclude(Result::ConnectionError, TooLargeText(maxBodyBytes));
        return;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        Conclude(Result::ConnectionError, "Failed to receive data");
        return;
    }
    // Taken before the vector is moved into the handler, after which its size is no longer
    // reliable.
    downloadedBytes_ = bytes.size();
    downloadProgress_ = 1.0f;
    handler_->Assign(std::move(bytes));
    if (handler_->Complete(true))
        Conclude(Result::Success, {});
    else
        Conclude(Result::DataProcessingError, "Data Processing Error, see Download Handler error");
}

// The order of the tests decides which error is reported. The handler gets Complete(true) only for
// a whole body with a status below 400, and its answer then settles between success and a
// processing error.
void WebTransfer::CompleteCurl(int code) {
    const auto curlCode = static_cast<CURLcode>(code);
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    responseCode_ = status;
    // Both caps come before curl's code: curl reports them as a plain write error, which would
    // hide the real reason. They also outrank the status, so a 404 with too large a body is a
    // connection error.
    if (receiver_.tooLarge()) {
        handler_->Complete(false);
        Conclude(Result::ConnectionError, TooLargeText(receiver_.maxBodyBytes()));
        return;
    }
    if (heldTooMuch_) {
        handler_->Complete(false);
        Conclude(Result::ConnectionError, "Received bodies of all transfers are larger than the limit of " +
                                              std::to_string(WebClient::Instance().settings_.maxHeldBytes) +
                                              " bytes");
        return;
    }
    if (curlCode != CURLE_OK) {
        handler_->Complete(false);
        const char* text = TransportErrorText(curlCode);
        Conclude(Result::ConnectionError,
                 text ? std::string(text) : std::string("Unknown Error: ") + curl_easy_strerror(curlCode));
        return;
    }
    downloadProgress_ = 1.0f;
    // Tested before the length, so a 404 with a cut body still ends as a protocol error when curl
    // itself reported none.
    if (status >= 400) {
        handler_->Complete(false);
        Conclude(Result::ProtocolError, HttpErrorText(status));
    } else if (receiver_.Finish() == WebReceiver::Outcome::Short) {
        // Fewer bytes than announced: the body is cut, whatever the connection said.
        handler_->Complete(false);
        Conclude(Result::ConnectionError, "Failed to receive data");
    } else if (handler_->Complete(true)) {
        Conclude(Result::Success, {});
    } else {
        Conclude(Result::DataProcessingError, "Data Processing Error, see Download Handler error");
    }
}

// Records the end but does not call Finish(). Abort() calls it afterwards, so that whoever waits
// on the operation finds the final result and error text.
void WebTransfer::Conclude(Result result, std::string error) {
    state_ = State::Done;
    result_ = result;
    error_ = std::move(error);
    if (downloadProgress_ >= 1.0f) SetProgress(1.0f);
}

void WebTransfer::Abort() {
    if (state_ == State::Done) return;
    // Remove() gives up the client's reference, which may be the last one; this pointer keeps the
    // object alive to the end of the function.
    auto self = shared_from_this();
    WebTransferPtr owned;
    // Only a running transfer is known to the client; an idle one is concluded without touching
    // it.
    if (state_ == State::Running) owned = WebClient::Instance().Remove(*this);
    if (handler_) handler_->Complete(false);
    Conclude(Result::ConnectionError, "Request aborted");
    Finish();
}

// The order matters: Abort() still needs the handler and takes the curl handle out of the client,
// and only then may the body that curl points to be freed. On a finished transfer Abort() does
// nothing, so the result and error text stay readable.
void WebTransfer::Dispose() {
    Abort();
    ReleaseEasy();
    body_.clear();
    body_.shrink_to_fit();
    form_.reset();
    handler_.reset();
}

// Each pointer is cleared once freed, so the destructor may call this again after Dispose().
void WebTransfer::ReleaseEasy() {
    if (mime_) {
        curl_mime_free(static_cast<curl_mime*>(mime_));
        mime_ = nullptr;
    }
    if (headers_) {
        curl_slist_free_all(static_cast<curl_slist*>(headers_));
        headers_ = nullptr;
    }
    easy_ = nullptr;  // the client owns the handle and takes it back when the transfer leaves it
}

namespace {

// An unknown status gives an empty text, not null, because StatusText() reads the first character
// to decide whether to add a phrase.
const char* ReasonPhrase(long status) {
    switch (status) {
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 402:
            return "Payment Required";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 406:
            return "Not Acceptable";
        case 407:
            return "Proxy Authentication Required";
        case 408:
            return "Request Timeout";
        case 409:
            return "Conflict";
        case 410:
            return "Gone";
        case 411:
            return "Length Required";
        case 412:
            return "Precondition Failed";
        case 413:
            return "Payload Too Large";
        case 414:
            return "URI Too Long";
        case 415:
            return "Unsupported Media Type";
        case 416:
            return "Range Not Satisfiable";
        case 417:
            return "Expectation Failed";
        case 422:
            return "Unprocessable Entity";
        case 426:
            return "Upgrade Required";
        case 429:
            return "Too Many Requests";
        case 500:
            return "Internal Server Error";
        case 501:
            return "Not Implemented";
        case 502:
            return "Bad Gateway";
        case 503:
            return "Service Unavailable";
        case 504:
            return "Gateway Timeout";
        case 505:
            return "HTTP Version Not Supported";
        default:
            return "";
    }
}

}  // namespace

std::string WebTransfer::StatusText(long status) {
    std::string text = std::to_string(status);
    const char* reason = ReasonPhrase(status);
    if (*reason) text += std::string(" ") + reason;
    return text;
}

}  // namespace engine
