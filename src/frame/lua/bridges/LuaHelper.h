#pragma once
// The scripts' way to the managers (by their facade names), the timer table
// and classes by name, and two pass-throughs of payloads to a Lua function.
// Each manager getter returns the manager registered under that name, or
// nothing. Main thread only.

#include <memory>
#include <string>

#include "brevin/core/state/LuaFunction.h"

class Timer;

namespace engine {
class Component;
}

namespace brevin {
class State;
}

namespace DravikGame {
class Manager;
class ResourceManager;
}  // namespace DravikGame

class LuaHelper {
    using Manager = DravikGame::Manager;

public:
    // The class table of a bound class by its full name ("DravikGame.LuaBehaviour",
    // "Util"); nothing when no such class is bound.
    static brevin::LuaRef GetType(brevin::State& state, const std::string& classname);

    static Manager* GetPanelManager();
    // The bundle resource manager's single instance.
    static DravikGame::ResourceManager* GetResManager();
    static Manager* GetNetManager();
    static Manager* GetSoundManager();
    // "Fps": nothing registers it, so this is empty.
    static engine::Component* GetFPS();
    static engine::Component* GetNotificationMessage();
    static std::shared_ptr<Timer> GetTimer();
    static Manager* GetIAPManager();
    static Manager* GetFireBaseManager();
    static Manager* GetGooglePlayManger();
    static Manager* GetGameCenterManger();
    static Manager* GetFacebookManger();
    static Manager* GetAFEventManager();
    static Manager* GetDictionaryManager();
    static Manager* GetSpriteManager();

    // Calls func with the bytes as a Lua string, when func is live.
    static void OnCallLuaFunc(const std::string& buffer, const brevin::LuaFunction& func);
    // Calls func with the text, when func is live.
    static void OnJsonCallFunc(const std::string& data, const brevin::LuaFunction& func);
};
