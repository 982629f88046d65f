#pragma once
// Port of the local-notification plugin: schedule a notification by id after a
// delay, cancel one by id. The default is a device without the plugin: nothing
// is shown. Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/graphics/Texture2D.h"
#include "engine/sdk/SdkSlot.h"

namespace engine::sdk {

struct LocalNotification {
    int id = 0;
    std::int64_t delaySeconds = 0;  // negative: a time already past (the plugin decides)
    std::string title;
    std::string message;
    Color32 color{};
    bool sound = true;
    bool vibrate = true;
    bool lights = true;
    std::string largeIcon;
    std::string executionMode;  // "inexact"
};

class NotificationsSdk : public SdkPort<NotificationsSdk> {
public:
    virtual ~NotificationsSdk() = default;
    virtual void Schedule(const LocalNotification& notification) = 0;
    virtual void Cancel(int id) = 0;

    // The device default (see SdkPort for Current and Install).
    static std::shared_ptr<NotificationsSdk> MakeDefault();
};

}  // namespace engine::sdk
