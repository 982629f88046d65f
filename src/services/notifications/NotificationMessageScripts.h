#pragma once
// Local notifications and push messaging (on the manager object, registered by
// the facade as "NotificationMessageScripts"). The scripts schedule: when the
// app goes to the background the registered Lua function is called and calls
// NotificationMessage for each notification (ids 1, 2, 3 ...); when it comes
// back every notification scheduled since is cancelled, newest first. On
// waking it checks the analytics service's dependencies; the answer comes on a
// worker thread, which subscribes to push messaging when they are available.
// Tokens and messages are only logged, the token never. Main thread, except
// the check's answer.

#include <string>

#include "brevin/core/state/LuaFunction.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/DateTime.h"

namespace DravikGame {

class NotificationMessageScripts : public engine::Behaviour {
public:
    NotificationMessageScripts();

    // Id of the last scheduled notification since the last return; 0 when none.
    int androidId = 0;
    brevin::LuaFunction notificationFunc;

    // Today (local) at hour:00:00. An hour outside 0..23 throws std::invalid_argument.
    void NotificationMessage(const std::string& message, int hour, bool isRepeatDay);
    // After the whole seconds from now until newDate (negative when already past).
    void NotificationMessage(const std::string& message, const engine::DateTime& newDate, bool isRepeatDay);
    void AddNotificationFunc(brevin::LuaFunction luac);
    void RemoveNotificationFunc();
    static void OnTokenReceived(const std::string& token);
    static void OnMessageReceived(const std::string& from);
    void IOSScore() {}
    void Regist() {}
    void CleanNotification() {}
    // Waits 0.2 seconds and ends (by name: "ClearNotifications").
    engine::Routine ClearNotifications();

    // Fixed content of every notification.
    static constexpr const char* LargeIcon = "app_icon";
    static constexpr const char* ExecutionMode = "inexact";

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
};

}  // namespace DravikGame
