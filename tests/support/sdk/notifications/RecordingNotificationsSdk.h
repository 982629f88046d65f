#pragma once
// The notification plugin stand-in: records schedules (every field, in order)
// and cancels.

#include <vector>

#include "engine/sdk/core/CallRecorder.h"
#include "engine/sdk/notifications/NotificationsSdk.h"

namespace engine::sdk {

class RecordingNotificationsSdk : public NotificationsSdk, public CallRecorder {
public:
    void Schedule(const LocalNotification& notification) override;
    void Cancel(int id) override;
    std::vector<LocalNotification> scheduled;
};

}  // namespace engine::sdk
