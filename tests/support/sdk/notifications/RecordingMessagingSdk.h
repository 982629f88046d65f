#pragma once
// The push-messaging stand-in: records subscriptions with the thread they came
// from, and delivers a token or a message to the subscribers when the test
// says so.

#include <mutex>
#include <thread>
#include <vector>

#include "engine/sdk/core/CallRecorder.h"
#include "engine/sdk/notifications/MessagingSdk.h"

namespace engine::sdk {

class RecordingMessagingSdk : public MessagingSdk, public CallRecorder {
public:
    void SubscribeTokenReceived(TokenHandler handler) override;
    void SubscribeMessageReceived(MessageHandler handler) override;

    void DeliverToken(const std::string& token);
    void DeliverMessage(const std::string& from);
    // The threads the subscriptions were made on.
    std::vector<std::thread::id> subscriptionThreads() const;

private:
    mutable std::mutex mutex_;
    std::vector<TokenHandler> tokens_;
    std::vector<MessageHandler> messages_;
    std::vector<std::thread::id> threads_;
};

}  // namespace engine::sdk
