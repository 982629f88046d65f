#pragma once
// Port of push messaging (Firebase Messaging): subscriptions to the
// registration-token and message events. Subscribing is safe from any thread
// (the app subscribes from the analytics check's worker thread); the events
// come on the messaging service's own thread. The default is a device without
// push: subscriptions are kept and nothing arrives.

#include <functional>
#include <memory>
#include <string>
#include "engine/sdk/SdkSlot.h"

namespace engine::sdk {

class MessagingSdk : public SdkPort<MessagingSdk> {
public:
    using TokenHandler = std::function<void(const std::string& token)>;
    using MessageHandler = std::function<void(const std::string& from)>;

    virtual ~MessagingSdk() = default;
    virtual void SubscribeTokenReceived(TokenHandler handler) = 0;
    virtual void SubscribeMessageReceived(MessageHandler handler) = 0;

    // The device default (see SdkPort for Current and Install).
    static std::shared_ptr<MessagingSdk> MakeDefault();
};

}  // namespace engine::sdk
