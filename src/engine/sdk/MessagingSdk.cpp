/*
 * Supplies a messaging service that drops each handler it is given, so none is called, and keeps
 * the current service in one slot shared by Current and Install.
 */
#include "engine/sdk/MessagingSdk.h"

#include "engine/sdk/SdkSlot.h"

namespace engine::sdk {
namespace {

class NoMessagingSdk : public MessagingSdk {
public:
    void SubscribeTokenReceived(TokenHandler) override {}
    void SubscribeMessageReceived(MessageHandler) override {}
};

SdkSlot<MessagingSdk>& Slot() {
    // The factory runs inside Get, when the slot is empty.
    static SdkSlot<MessagingSdk> slot([] { return std::make_shared<NoMessagingSdk>(); });
    return slot;
}

}  // namespace

std::shared_ptr<MessagingSdk> MessagingSdk::Current() {
    return Slot().Get();
}

void MessagingSdk::Install(std::shared_ptr<MessagingSdk> sdk) {
    Slot().Set(std::move(sdk));
}

}  // namespace engine::sdk
