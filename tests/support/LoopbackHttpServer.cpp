/*
 * Runs an httplib server on its own thread and answers requests from replies that the test scripts
 * in advance. The library's worker threads enter through the catch-all handlers, which gather body
 * and form parts and pass them on to be logged, matched with a reply by path and sent whole, in
 * pieces or cut short. The test thread and the workers share the reply tables, the log and the
 * stop flag under one mutex. Stopping raises that flag first, so that waiting workers give up
 * before the server thread is joined.
 */
#include "support/LoopbackHttpServer.h"

#include <httplib.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <sys/socket.h>

#include <algorithm>
#include <condition_variable>
#include <stdexcept>

namespace testsupport {

HttpReply HttpReply::Text(std::string body, int status) {
    HttpReply r;
    r.status = status;
    r.body = std::move(body);
    return r;
}

HttpReply HttpReply::Bytes(std::string body, std::string contentType) {
    HttpReply r;
    r.body = std::move(body);
    r.contentType = std::move(contentType);
    return r;
}

HttpReply HttpReply::Redirect(std::string location, int status) {
    HttpReply r;
    r.status = status;
    r.headers.emplace_back("Location", std::move(location));
    return r;
}

HttpReply HttpReply::Slow(std::string body, std::size_t pieces, std::chrono::milliseconds pause) {
    HttpReply r;
    // Rounds up, so the body never needs more than the requested pieces: 10 bytes in 4 pieces
    // gives (10 + 3) / 4 = 3, sent as 3, 3, 3 and 1. The size must be read before the body is
    // moved away below.
    r.chunkSize = std::max<std::size_t>(1, (body.size() + pieces - 1) / std::max<std::size_t>(pieces, 1));
    r.body = std::move(body);
    r.chunkDelay = pause;
    return r;
}

HttpReply HttpReply::Dropped(std::string announcedBody, std::size_t sentBytes) {
    HttpReply r;
    r.body = std::move(announcedBody);
    r.drop = true;
    r.dropAfter = sentBytes;
    return r;
}

namespace {

// The server library listens with a backlog of 5, so a burst of connections (many requests in
// flight) would see dropped SYNs and a one-second retry. Linux lets a listening socket take a new
// backlog: find ours by its port and widen it.
void WidenBacklog(int port) {
    // Closed descriptors and those that are not sockets make getsockopt fail and are skipped. When
    // no descriptor in this range matches, the backlog stays as it was.
    for (int fd = 0; fd < 1024; ++fd) {
        int listening = 0;
        socklen_t len = sizeof listening;
        if (::getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &len) != 0 || !listening) continue;
        sockaddr_in addr{};
        socklen_t addrLen = sizeof addr;
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &addrLen) != 0 ||
            addr.sin_family != AF_INET)
            continue;
        if (ntohs(addr.sin_port) == port) {
            ::listen(fd, 256);
            return;
        }
    }
}

// A TLS server with a fresh P-256 key and a certificate for 127.0.0.1 signed by that same key.
std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    if (!key || !cert) throw std::runtime_error("LoopbackHttpServer: cannot make a TLS key");
    // The version field counts from zero, so 2 means X.509 v3.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from an hour before now to an hour after, so a certificate made this second is not
    // rejected as not yet valid.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // Issuer equal to subject is what makes the certificate self-signed. Signing comes last
    // because the signature covers all the fields set above.
    X509_set_issuer_name(cert, name);
    X509_sign(cert, key, EVP_sha256());
    auto server = std::make_unique<httplib::SSLServer>(cert, key);  // takes its own references
    X509_free(cert);
    EVP_PKEY_free(key);
    if (!server->is_valid()) throw std::runtime_error("LoopbackHttpServer: the TLS server is not valid");
    return server;
}

}  // namespace

// State shared by the test thread and the workers: mutex guards stopping, queued, standing and
// log. The server reference lets plain and TLS servers be used alike, and owned must stay declared
// before it because it is initialised from *owned.
struct LoopbackHttpServer::Impl {
    explicit Impl(std::unique_ptr<httplib::Server> s) : owned(std::move(s)), server(*owned) {}
    std::unique_ptr<httplib::Server> owned;
    httplib::Server& server;
    std::thread thread;
    mutable std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    std::map<std::string, std::deque<HttpReply>> queued;
    std::map<std::string, HttpReply> standing;
    std::vector<HttpRecord> log;

    // Waits on the server side; false when the server is stopping.
    bool Pause(std::chrono::milliseconds time) {
        // Without a wait the stop flag still counts, so even an undelayed reply is abandoned once
        // stopping has begun.
        if (time.count() <= 0) return !Stopping();
        std::unique_lock lock(mutex);
        // wait_for returns the predicate's value: true when the stop cut the wait short, false
        // when the full time passed. The negation turns that into "carry on".
        return !stopped.wait_for(lock, time, [this] { return stopping; });
    }
    bool Stopping() const {
        std::lock_guard lock(mutex);
        return stopping;
    }

    HttpReply Take(const httplib::Request& req, std::string body, std::vector<HttpPart> parts) {
        HttpRecord record;
        record.method = req.method;
        record.path = req.path;
        const auto q = req.target.find('?');
        if (q != std::string::npos) record.query = req.target.substr(q + 1);
        record.body = std::move(body);
        record.contentType = req.get_header_value("Content-Type");
        record.parts = std::move(parts);
        // Logging and choosing the reply happen under one lock, so simultaneous requests to a path
        // use up its queued replies in the order they are logged.
        std::lock_guard lock(mutex);
        log.push_back(std::move(record));
        auto q_it = queued.find(req.path);
        // A used-up queue stays in the map as an empty deque, so finding the path is not enough.
        // With one reply queued and another standing, the first request gets the queued one and
        // later requests the standing one.
        if (q_it != queued.end() && !q_it->second.empty()) {
            HttpReply reply = std::move(q_it->second.front());
            q_it->second.pop_front();
            return reply;
        }
        auto s_it = standing.find(req.path);
        // Returned as a copy, so the standing reply can serve any number of requests.
        if (s_it != standing.end()) return s_it->second;
        return HttpReply::Text("no route", 404);
    }

    void Answer(const httplib::Request& req, httplib::Response& res, std::string requestBody,
                std::vector<HttpPart> parts) {
        HttpReply reply = Take(req, std::move(requestBody), std::move(parts));
        if (!Pause(reply.delay)) return;
        res.status = reply.status;
        for (const auto& [name, value] : reply.headers) res.set_header(name, value);
        // The content providers below run after this function has returned, so they share
        // ownership of the body instead of referring to a local.
        auto body = std::make_shared<std::string>(std::move(reply.body));
        // Tested first, so a dropped reply ignores the chunk settings. The full length is
        // announced, while the bytes sent are capped at the body's size.
        if (reply.drop) {
            const std::size_t sent = std::min(reply.dropAfter, body->size());
            res.set_content_provider(body->size(), reply.contentType,
                                     [body, sent](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         if (offset < sent) sink.write(body->data() + offset, sent - offset);
                                         return false;  // closes the connection mid-body
                                     });
            return;
        }
        const std::size_t piece = reply.chunkSize ? reply.chunkSize : std::max<std::size_t>(body->size(), 1);
        const auto pause = reply.chunkDelay;
        if (reply.unknownLength) {
            res.set_chunked_content_provider(
                reply.contentType, [this, body, piece, pause](std::size_t offset, httplib::DataSink& sink) {
                    // The offset grows by what was written: 7 bytes in pieces of 3 go out at
                    // offsets 0, 3 and 6, and the call at offset 7 ends the stream. An empty body
                    // ends on the first call.
                    if (offset >= body->size()) {
                        sink.done();
                        return true;
                    }
                    if (offset > 0 && !Pause(pause)) return false;
                    sink.write(body->data() + offset, std::min(piece, body->size() - offset));
                    return true;
                });
            return;
        }
        if (reply.chunkSize == 0) {
            res.set_content(*body, reply.contentType);
            return;
        }
        res.set_content_provider(
            body->size(), reply.contentType,
            [this, body, piece, pause](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                // The pause falls between pieces, never before the first. Returning false on a
                // stop breaks off the transfer, so the worker is not held for the remaining
                // pauses.
                if (offset > 0 && !Pause(pause)) return false;
                sink.write(body->data() + offset, std::min(piece, length));
                return true;
            });
    }
};

LoopbackHttpServer::LoopbackHttpServer(bool keepAlive, bool selfSignedTls)
    : impl_(std::make_unique<Impl>(selfSignedTls ? MakeSelfSignedServer()
                                                 : std::make_unique<httplib::Server>())),
      tls_(selfSignedTls) {
    Impl& impl = *impl_;
    if (keepAlive) {
        impl.server.set_keep_alive_timeout(1);
        impl.server.set_keep_alive_max_count(1000000);
    } else {
        impl.server.set_keep_alive_max_count(1);
    }
    impl.server.set_tcp_nodelay(true);
    // A worker is occupied for the whole of a reply's delays and pauses, so up to 32 slow replies
    // can overlap and further connections wait for a free thread. The library takes ownership of
    // the pool.
    impl.server.new_task_queue = [] { return new httplib::ThreadPool(32); };
    auto handler = [&impl](const httplib::Request& req, httplib::Response& res) {
        std::vector<HttpPart> parts;
        for (const auto& [name, part] : req.files)
            parts.push_back({part.name, part.content, part.filename, part.content_type});
        impl.Answer(req, res, req.body, std::move(parts));
    };
    // POST bodies are read as they come, so multipart parts are logged in the order they were sent.
    auto post = [&impl](const httplib::Request& req, httplib::Response& res,
                        const httplib::ContentReader& read) {
        std::string body;
        std::vector<HttpPart> parts;
        if (req.is_multipart_form_data()) {
            // The first callback opens a part from its header; the second may run several times
            // for one part, so it appends to the latest one.
            read(
                [&](const httplib::MultipartFormData& part) {
                    parts.push_back({part.name, {}, part.filename, part.content_type});
                    return true;
                },
                [&](const char* data, std::size_t size) {
                    if (!parts.empty()) parts.back().content.append(data, size);
                    return true;
                });
        } else {
            read([&](const char* data, std::size_t size) {
                body.append(data, size);
                return true;
            });
        }
        impl.Answer(req, res, std::move(body), std::move(parts));
    };
    // One pattern takes every path, so unknown paths are logged as well and get their 404 from
    // Take.
    impl.server.Get(".*", handler);
    impl.server.Post(".*", post);
    impl.server.Put(".*", handler);
    impl.server.Delete(".*", handler);
    port_ = impl.server.bind_to_any_port("127.0.0.1");
    // Throwing here is still simple: the thread has not started, so there is nothing to join.
    if (port_ <= 0) throw std::runtime_error("LoopbackHttpServer: cannot bind 127.0.0.1");
    WidenBacklog(port_);
    // The socket listens already (the kernel queues connections); the thread accepts them. Wait
    // for its loop to run so that Stop() always reaches it.
    impl.thread = std::thread([&impl] { impl.server.listen_after_bind(); });
    while (!impl.server.is_running()) std::this_thread::yield();
}

LoopbackHttpServer::~LoopbackHttpServer() {
    Stop();
}

void LoopbackHttpServer::Stop() {
    // Makes a second call do nothing, so the destructor may follow an explicit Stop().
    if (!impl_ || !impl_->thread.joinable()) return;
    {
        // Set under the mutex so that a worker about to wait in Pause cannot miss the wake-up. It
        // has to precede the join, which would otherwise last until the pending delays run out.
        std::lock_guard lock(impl_->mutex);
        impl_->stopping = true;
    }
    impl_->stopped.notify_all();
    impl_->server.stop();
    impl_->thread.join();
}

std::string LoopbackHttpServer::Url(std::string_view pathAndQuery) const {
    return (tls_ ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port_) +
           std::string(pathAndQuery);
}

// Replaces an earlier standing reply for the path; a request that already took its copy is
// unaffected.
void LoopbackHttpServer::Route(const std::string& path, HttpReply reply) {
    std::lock_guard lock(impl_->mutex);
    impl_->standing[path] = std::move(reply);
}

void LoopbackHttpServer::Queue(const std::string& path, HttpReply reply) {
    std::lock_guard lock(impl_->mutex);
    impl_->queued[path].push_back(std::move(reply));
}

// Returns a copy taken under the lock, so the caller can read it while workers go on logging.
std::vector<HttpRecord> LoopbackHttpServer::Requests() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->log;
}

// Compares the path without its query: requests for "/a?x=1" and "/a?x=2" both count for "/a".
std::size_t LoopbackHttpServer::CountOf(std::string_view path) const {
    std::lock_guard lock(impl_->mutex);
    return static_cast<std::size_t>(std::count_if(impl_->log.begin(), impl_->log.end(),
                                                  [&](const HttpRecord& r) { return r.path == path; }));
}

}  // namespace testsupport
