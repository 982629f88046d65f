#pragma once

namespace brevin {
class State;
}

// NotificationMessageScripts.
void RegisterNotificationsLua(brevin::State& state);
