/*
 * Supplies the default notification service, which accepts schedule and cancel requests and does
 * nothing with them, whatever the id.
 */
#include "engine/sdk/notifications/NotificationsSdk.h"

namespace engine::sdk {
namespace {

class NoNotificationsSdk : public NotificationsSdk {
public:
    void Schedule(const LocalNotification&) override {}
    void Cancel(int) override {}
};

}  // namespace

std::shared_ptr<NotificationsSdk> NotificationsSdk::MakeDefault() {
    return std::make_shared<NoNotificationsSdk>();
}

}  // namespace engine::sdk
