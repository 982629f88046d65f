#include "services/notifications/NotificationMessageScripts.h"

#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/sdk/analytics/AnalyticsSdk.h"
#include "engine/sdk/notifications/MessagingSdk.h"
#include "engine/sdk/notifications/NotificationsSdk.h"
#include "services/ServiceCallbacks.h"

namespace DravikGame {

using engine::DateTime;
using engine::sdk::DependencyStatus;

NotificationMessageScripts::NotificationMessageScripts() {
    RegisterRoutine("ClearNotifications", [this] { return ClearNotifications(); });
}

engine::Routine NotificationMessageScripts::ClearNotifications() {
    co_yield engine::WaitForSeconds{0.2f};
}

void NotificationMessageScripts::Awake() {
    engine::sdk::AnalyticsSdk::Current()->CheckAndFixDependencies([](DependencyStatus status) {
        // On the worker thread: touches nothing of the component.
        if (status == DependencyStatus::Available) {
            auto messaging = engine::sdk::MessagingSdk::Current();
            messaging->SubscribeTokenReceived([](const std::string& token) { OnTokenReceived(token); });
            messaging->SubscribeMessageReceived([](const std::string& from) { OnMessageReceived(from); });
        } else {
            engine::Debug::LogError(std::string("Could not resolve all Firebase dependencies: ") +
                                    engine::sdk::DependencyStatusName(status));
        }
    });
}

void NotificationMessageScripts::NotificationMessage(const std::string& message, int hour, bool isRepeatDay) {
    if (hour < 0 || hour > 23)
        throw std::invalid_argument("NotificationMessage: the hour must be 0..23, not " +
                                    std::to_string(hour));
    const DateTime now = DateTime::Now();
    NotificationMessage(message, DateTime(now.Year(), now.Month(), now.Day(), hour, 0, 0, 0, now.Kind()),
                        isRepeatDay);
}

void NotificationMessageScripts::NotificationMessage(const std::string& message, const DateTime& newDate,
                                                     bool) {
    ++androidId;
    engine::sdk::LocalNotification n;
    n.id = androidId;
    n.delaySeconds = (newDate.Ticks() - DateTime::Now().Ticks()) / DateTime::TicksPerSecond;
    n.title = engine::Application::productName();
    n.message = message;
    n.color = {255, 68, 68, 255};
    n.sound = n.vibrate = n.lights = true;
    n.largeIcon = LargeIcon;
    n.executionMode = ExecutionMode;
    engine::sdk::NotificationsSdk::Current()->Schedule(n);
}

void NotificationMessageScripts::AddNotificationFunc(brevin::LuaFunction luac) {
    notificationFunc = std::move(luac);
}

void NotificationMessageScripts::RemoveNotificationFunc() {
    if (notificationFunc.IsValid()) notificationFunc = brevin::LuaFunction();
}

void NotificationMessageScripts::OnTokenReceived(const std::string&) {
    engine::Debug::Log("Received Registration Token: ");
}

void NotificationMessageScripts::OnMessageReceived(const std::string& from) {
    engine::Debug::Log("Received a new message from: " + from);
}

void NotificationMessageScripts::OnApplicationPause(bool paused) {
    if (paused) {
        services::CallLua(notificationFunc, "Notification function");
        return;
    }
    auto sdk = engine::sdk::NotificationsSdk::Current();
    for (int id = androidId; id >= 1; --id) sdk->Cancel(id);
    androidId = 0;
}

}  // namespace DravikGame
