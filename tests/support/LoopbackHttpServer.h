#pragma once
// An HTTP server inside the test process, on 127.0.0.1 and an ephemeral port. Each path answers
// from its queue of one-shot replies first, then from its standing reply; an unknown path gets
// 404 "no route". Every request is logged (method, path, query, body, form parts) before it is
// answered, so tests can assert what was asked and how often. Delays happen on the server side and
// end at once when the server stops. The server stops when the object goes away.
//
// By default every connection closes after its answer, so that stopping never waits for idle
// connections; a server made with keepAlive keeps them open for reuse (up to a second idle). A
// server made with selfSignedTls speaks https with a certificate made for the run and signed by
// itself, which a verifying client must refuse.

#include <chrono>
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace testsupport {

struct HttpReply {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    std::vector<std::pair<std::string, std::string>> headers;
    // Wait before answering.
    std::chrono::milliseconds delay{0};
    // Slow body: sent in pieces of this many bytes with a pause between them (0 = all at once).
    std::size_t chunkSize = 0;
    std::chrono::milliseconds chunkDelay{0};
    // Sent with chunked transfer encoding, so the client never learns the size in advance.
    bool unknownLength = false;
    // Announce the whole body, send only its first dropAfter bytes, then close the connection.
    bool drop = false;
    std::size_t dropAfter = 0;

    static HttpReply Text(std::string body, int status = 200);
    static HttpReply Bytes(std::string body, std::string contentType);
    static HttpReply Redirect(std::string location, int status = 302);
    // A body of `size` bytes sent in `pieces` pieces, `pause` apart.
    static HttpReply Slow(std::string body, std::size_t pieces, std::chrono::milliseconds pause);
    static HttpReply Dropped(std::string announcedBody, std::size_t sentBytes);
};

struct HttpPart {
    std::string name;
    std::string content;
    std::string fileName;
    std::string contentType;
};

struct HttpRecord {
    std::string method;
    std::string path;
    std::string query;  // raw text after "?", empty when none
    std::string body;
    std::string contentType;
    std::vector<HttpPart> parts;  // multipart form parts (fields and files), in the order sent
};

class LoopbackHttpServer {
public:
    explicit LoopbackHttpServer(bool keepAlive = false, bool selfSignedTls = false);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port>" (https with TLS) + pathAndQuery.
    std::string Url(std::string_view pathAndQuery) const;

    void Route(const std::string& path, HttpReply reply);
    void Queue(const std::string& path, HttpReply reply);

    std::vector<HttpRecord> Requests() const;
    std::size_t CountOf(std::string_view path) const;

    void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int port_ = 0;
    bool tls_ = false;
};

}  // namespace testsupport
