/*
 * Supplies a notification service that ignores scheduling and cancelling, and keeps the current
 * service in one slot that Current reads and Install replaces.
 */
#include "engine/sdk/NotificationsSdk.h"

#include "engine/sdk/SdkSlot.h"

namespace engine::sdk {
namespace {

class NoNotificationsSdk : public NotificationsSdk {
public:
    void Schedule(const LocalNotification&) override {}
    void Cancel(int) override {}
};

SdkSlot<NotificationsSdk>& Slot() {
    // The factory runs on a read of the empty slot, not when the slot is made.
    static SdkSlot<NotificationsSdk> slot([] { return std::make_shared<NoNotificationsSdk>(); });
    return slot;
}

}  // namespace

std::shared_ptr<NotificationsSdk> NotificationsSdk::Current() {
    return Slot().Get();
}

void NotificationsSdk::Install(std::shared_ptr<NotificationsSdk> sdk) {
    Slot().Set(std::move(sdk));
}

}  // namespace engine::sdk
