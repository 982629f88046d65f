/*
 * Keeps handlers in subscription order and runs each delivery synchronously on the delivering
 * thread, with one mutex guarding both handler lists and the thread ids.
 */
#include "support/sdk/notifications/RecordingMessagingSdk.h"

namespace engine::sdk {

void RecordingMessagingSdk::SubscribeTokenReceived(TokenHandler handler) {
    Record("SubscribeTokenReceived");
    std::lock_guard<std::mutex> lock(mutex_);
    tokens_.push_back(std::move(handler));
    // Both kinds of subscription add to this one list, so it holds one id per subscription,
    // repeats included.
    threads_.push_back(std::this_thread::get_id());
}

void RecordingMessagingSdk::SubscribeMessageReceived(MessageHandler handler) {
    Record("SubscribeMessageReceived");
    std::lock_guard<std::mutex> lock(mutex_);
    messages_.push_back(std::move(handler));
    threads_.push_back(std::this_thread::get_id());
}

void RecordingMessagingSdk::DeliverToken(const std::string& token) {
    std::vector<TokenHandler> handlers;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The copy lets handlers run without the lock, so one may subscribe again without a
        // deadlock; a handler added that way first hears the next delivery.
        handlers = tokens_;
    }
    for (const auto& h : handlers)
        if (h) h(token);
}

void RecordingMessagingSdk::DeliverMessage(const std::string& from) {
    std::vector<MessageHandler> handlers;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        handlers = messages_;
    }
    for (const auto& h : handlers)
        if (h) h(from);
}

std::vector<std::thread::id> RecordingMessagingSdk::subscriptionThreads() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return threads_;
}

}  // namespace engine::sdk
