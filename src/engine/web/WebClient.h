#pragma once
// The web client: every running web transfer of the process, driven by libcurl's multi interface.
// No thread of its own: Pump() runs on the main thread once per frame (the player loop calls it
// in the poll phase, before routines look at finished operations). It moves the bytes that have
// arrived, updates progress, and finishes the transfers that have ended, running their completion
// callbacks there. A transfer stays alive while it runs, even when its caller dropped it.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/PlayerLoop.h"
#include "engine/web/WebTransfer.h"

namespace engine {

struct WebSettings {
    // Time to establish a connection (with the TLS handshake).
    std::chrono::milliseconds connectTimeout{15000};
    // Whole-transfer time-out for requests that set none of their own; 0 waits for ever.
    std::chrono::milliseconds timeout{300000};
    // The largest body a transfer may receive (every fetch, file:// included); a larger one ends
    // the transfer as a transport error and its bytes are not kept. 0 sets no cap.
    static constexpr std::uint64_t kDefaultMaxBodyBytes = 512ull << 20;
    std::uint64_t maxBodyBytes = kDefaultMaxBodyBytes;
    // The most body bytes all running transfers may hold together: the transfer whose bytes would
    // pass it ends as a transport error. 0 sets no cap.
    static constexpr std::uint64_t kDefaultMaxHeldBytes = 1024ull << 20;
    std::uint64_t maxHeldBytes = kDefaultMaxHeldBytes;
    // A transfer that receives fewer than lowSpeedBytes bytes a second for lowSpeedTime ends as
    // "Request timeout" (a stalled server does not hold it for the whole time-out). A zero time
    // or rate sets no cut-off.
    std::chrono::seconds lowSpeedTime{30};
    long lowSpeedBytes = 1;
    // Hosts reached without any proxy the environment may name.
    std::string noProxy = "localhost,127.0.0.1,::1";
};

class WebClient {
public:
    static WebClient& Instance();

    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    WebSettings& settings() { return settings_; }

    // Advances every transfer without blocking and finishes those that have ended.
    void Pump();
    // Pumps in the loop's poll phase, before routines look at finished operations. The composition
    // root (the player, the stepped test player) attaches each loop it makes once.
    FrameHookId AttachTo(PlayerLoop& loop);
    // Waits up to timeout for network activity of the running transfers (returns at once when
    // nothing waits on the network). For drivers that have nothing else to do between pumps.
    void Wait(std::chrono::milliseconds timeout);
    // Pumps until the operation is done or the limit has passed; true when it is done. This blocks
    // the calling (main) thread, as a synchronous fetch does; other transfers advance meanwhile.
    bool WaitUntilDone(const AsyncOperation& operation, std::chrono::milliseconds limit);
    // Aborts every running transfer (their completion callbacks run).
    void AbortAll();

    std::size_t activeCount() const { return active_.size(); }
    // The body bytes the running transfers hold together.
    std::uint64_t heldBytes() const { return heldBytes_; }

private:
    friend class WebTransfer;
    WebClient();
    ~WebClient();

    void Add(WebTransferPtr transfer);
    // Takes a running transfer out of the client (its curl handle leaves the multi handle).
    WebTransferPtr Remove(WebTransfer& transfer);
    CURL* TakeEasy();
    void GiveBackEasy(CURL* easy);

    WebSettings settings_;
    void* multi_;  // CURLM*
    std::vector<WebTransferPtr> active_;
    std::vector<WebTransferPtr> finished_;  // reused between pumps
    std::vector<CURL*> idleEasy_;
    int curlRunning_ = 0;
    std::uint64_t heldBytes_ = 0;
};

}  // namespace engine
