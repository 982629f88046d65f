/*
 * Supplies the default messaging service, which discards both kinds of handler and so never
 * reports a token or message.
 */
#include "engine/sdk/notifications/MessagingSdk.h"

namespace engine::sdk {
namespace {

class NoMessagingSdk : public MessagingSdk {
public:
    void SubscribeTokenReceived(TokenHandler) override {}
    void SubscribeMessageReceived(MessageHandler) override {}
};

}  // namespace

std::shared_ptr<MessagingSdk> MessagingSdk::MakeDefault() {
    return std::make_shared<NoMessagingSdk>();
}

}  // namespace engine::sdk
