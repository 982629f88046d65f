#include "services/notifications/NotificationsLua.h"

#include "brevin/core/binder/Class.h"
#include "services/notifications/NotificationMessageScripts.h"

void RegisterNotificationsLua(brevin::State& state) {
    using DravikGame::NotificationMessageScripts;
    using HourForm = void (NotificationMessageScripts::*)(const std::string&, int, bool);
    brevin::Class<NotificationMessageScripts, engine::Behaviour>(state, "", "NotificationMessageScripts")
        .Method("NotificationMessage",
                static_cast<HourForm>(&NotificationMessageScripts::NotificationMessage))
        .Method("AddNotificationFunc", &NotificationMessageScripts::AddNotificationFunc)
        .Method("RemoveNotificationFunc", &NotificationMessageScripts::RemoveNotificationFunc)
        // (sender, token) and (sender, sender of the message), as the messaging events give them.
        .Method("OnTokenReceived",
                [](NotificationMessageScripts&, brevin::Value, std::string token) {
                    NotificationMessageScripts::OnTokenReceived(token);
                })
        .Method("OnMessageReceived",
                [](NotificationMessageScripts&, brevin::Value, std::string from) {
                    NotificationMessageScripts::OnMessageReceived(from);
                })
        .Method("IOSScore", &NotificationMessageScripts::IOSScore);
}
