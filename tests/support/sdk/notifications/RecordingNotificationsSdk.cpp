/*
 * Flattens a notification into ten text arguments for the call log and also keeps the struct
 * itself, which Cancel leaves in the list.
 */
#include "support/sdk/notifications/RecordingNotificationsSdk.h"

#include <string>

namespace engine::sdk {

void RecordingNotificationsSdk::Schedule(const LocalNotification& n) {
    // Each colour channel becomes a decimal number, so opaque red is logged as the single argument
    // "255 0 0 255".
    const auto byte = [](std::uint8_t b) { return std::to_string(static_cast<int>(b)); };
    Record("Schedule",
           {std::to_string(n.id), std::to_string(n.delaySeconds), n.title, n.message,
            byte(n.color.r) + " " + byte(n.color.g) + " " + byte(n.color.b) + " " + byte(n.color.a),
            n.sound ? "sound" : "-", n.vibrate ? "vibrate" : "-", n.lights ? "lights" : "-", n.largeIcon,
            n.executionMode});
    scheduled.push_back(n);
}

void RecordingNotificationsSdk::Cancel(int id) {
    Record("Cancel", {std::to_string(id)});
}

}  // namespace engine::sdk
