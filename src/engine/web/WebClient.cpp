#include "engine/web/WebClient.h"

#include <algorithm>

#include <curl/curl.h>

#include <stdexcept>

#include "engine/core/Guard.h"

namespace engine {

WebClient& WebClient::Instance() {
    static WebClient client;
    return client;
}

WebClient::WebClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    if (!multi_) throw std::runtime_error("The web client could not start (curl_multi_init failed)");
}

WebClient::~WebClient() {
    // Process exit: release everything without running completion callbacks.
    auto* multi = static_cast<CURLM*>(multi_);
    for (auto& t : active_) {
        if (t->easy_) {
            curl_multi_remove_handle(multi, t->easy_);
            curl_easy_cleanup(t->easy_);
            t->easy_ = nullptr;
        }
        t->ReleaseEasy();
    }
    active_.clear();
    for (CURL* easy : idleEasy_) curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

CURL* WebClient::TakeEasy() {
    if (!idleEasy_.empty()) {
        CURL* easy = idleEasy_.back();
        idleEasy_.pop_back();
        return easy;
    }
    CURL* easy = curl_easy_init();
    if (!easy) throw std::runtime_error("The web client could not create a transfer (curl_easy_init failed)");
    return easy;
}

void WebClient::GiveBackEasy(CURL* easy) {
    curl_easy_reset(easy);
    idleEasy_.push_back(easy);
}

void WebClient::Add(WebTransferPtr transfer) {
    WebTransfer& t = *transfer;
    t.activeIndex_ = active_.size();
    active_.push_back(std::move(transfer));
    if (t.isFile()) return;  // read at the next pump
    if (t.url_.find('\0') != std::string::npos) {
        // libcurl would read the address only up to the zero byte: it names no server.
        t.rejected_ = true;
        return;
    }
    CURL* easy = TakeEasy();
    t.Configure(easy, static_cast<long>(settings_.connectTimeout.count()),
                static_cast<long>(settings_.timeout.count()), settings_.noProxy.c_str(),
                settings_.maxBodyBytes);
    if (settings_.lowSpeedTime.count() > 0 && settings_.lowSpeedBytes > 0) {
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, settings_.lowSpeedBytes);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(settings_.lowSpeedTime.count()));
    }
    curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
    ++curlRunning_;
}

WebTransferPtr WebClient::Remove(WebTransfer& t) {
    if (t.easy_) {
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), t.easy_);
        GiveBackEasy(t.easy_);
        --curlRunning_;
    }
    t.ReleaseEasy();
    heldBytes_ -= std::min(heldBytes_, t.held_);
    t.held_ = 0;
    const std::size_t index = t.activeIndex_;
    if (index >= active_.size() || active_[index].get() != &t) return nullptr;
    WebTransferPtr keep = std::move(active_[index]);
    if (index + 1 != active_.size()) {
        active_[index] = std::move(active_.back());
        active_[index]->activeIndex_ = index;
    }
    active_.pop_back();
    return keep;
}

void WebClient::Pump() {
    // file:// transfers are read whole on the pump after they were started.
    for (std::size_t i = 0; i < active_.size();) {
        WebTransfer& t = *active_[i];
        if (t.easy_ == nullptr && t.state_ == WebTransfer::State::Running && t.rejected_) {
            t.Reject("Malformed URL");
            finished_.push_back(Remove(t));
        } else if (t.easy_ == nullptr && t.state_ == WebTransfer::State::Running && t.isFile()) {
            t.ReadFile(settings_.maxBodyBytes);
            finished_.push_back(Remove(t));  // moves the last entry into slot i
        } else {
            ++i;
        }
    }
    if (curlRunning_ > 0) {
        auto* multi = static_cast<CURLM*>(multi_);
        int running = 0;
        curl_multi_perform(multi, &running);
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
            if (msg->msg != CURLMSG_DONE) continue;
            CURL* easy = msg->easy_handle;
            const int code = msg->data.result;
            WebTransfer* t = nullptr;
            curl_easy_getinfo(easy, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
            if (!t) continue;
            t->CompleteCurl(code);
            finished_.push_back(Remove(*t));
        }
    }
    if (finished_.empty()) return;
    // Completion callbacks may start, abort or wait for other transfers (even pump again), so
    // they run from a list of their own.
    std::vector<WebTransferPtr> done;
    done.swap(finished_);
    for (auto& t : done) {
        // A failing callback is reported and does not keep the other transfers from finishing.
        RunGuarded([&t] { t->Finish(); }, "Web request completion failed");
    }
    done.clear();
    if (finished_.empty()) finished_.swap(done);  // keep the capacity for the next pump
}

FrameHookId WebClient::AttachTo(PlayerLoop& loop) {
    return loop.AddFrameHook(FramePhase::Poll, [this] { Pump(); });
}

void WebClient::Wait(std::chrono::milliseconds timeout) {
    if (curlRunning_ == 0) return;
    for (const auto& t : active_)
        if (t->easy_ == nullptr) return;  // a file read (or a refusal) is ready for the next pump
    curl_multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, static_cast<int>(timeout.count()), nullptr);
}

bool WebClient::WaitUntilDone(const AsyncOperation& operation, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (true) {
        Pump();
        if (operation.isDone()) return true;
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) return false;
        Wait(std::min<std::chrono::milliseconds>(
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now) +
                std::chrono::milliseconds(1),
            std::chrono::milliseconds(50)));
    }
}

void WebClient::AbortAll() {
    while (!active_.empty()) {
        WebTransferPtr t = active_.back();
        t->Abort();
    }
}

}  // namespace engine
