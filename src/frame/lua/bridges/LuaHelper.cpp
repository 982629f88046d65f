/*
 * Gives scripts their managers by looking a fixed string up in the AppFacade singleton on every
 * call, with nothing cached here. Most getters then narrow the found component to Manager, while
 * two hand it back as a plain component. The resource manager and the timer bypass that lookup and
 * come from their own singletons.
 */
#include "frame/lua/bridges/LuaHelper.h"

#include "brevin/core/state/State.h"
#include "frame/mvc/facade/AppFacade.h"
#include "frame/mvc/managers/Manager.h"
#include "frame/startup/AppRoot.h"
#include "frame/util/Util.h"
#include "framework/routine/Timer.h"
#include "resources/bundles/ResourceManager.h"

namespace {

using DravikGame::AppFacade;
using DravikGame::Manager;
using DravikGame::SingleT;

engine::Component* Registered(const char* name) {
    return SingleT<AppFacade>::Instance().GetManager(name);
}
Manager* RegisteredManager(const char* name) {
    // The cast gives null both when nothing is registered under the name and when the component
    // found is not a Manager, so callers cannot tell the two apart.
    return dynamic_cast<Manager*>(Registered(name));
}
}  // namespace

brevin::LuaRef LuaHelper::GetType(brevin::State& state, const std::string& classname) {
    const brevin::ClassMeta* meta = state.registry().Find(classname);
    if (meta == nullptr) return {};
    lua_State* L = state.L();
    // Pushes the class table through its registry reference. The LuaRef is taken from the top of
    // the stack before the pop, which leaves the stack as it was found.
    lua_rawgeti(L, LUA_REGISTRYINDEX, meta->classRef);
    brevin::LuaRef ref = brevin::LuaRef::FromStack(L, -1);
    lua_pop(L, 1);
    return ref;
}

Manager* LuaHelper::GetPanelManager() {
    return RegisteredManager("PanelManager");
}
DravikGame::ResourceManager* LuaHelper::GetResManager() {
    return &DravikGame::ResourceManager::Instance();
}
Manager* LuaHelper::GetNetManager() {
    return RegisteredManager("NetworkManager");
}
Manager* LuaHelper::GetSoundManager() {
    return RegisteredManager("SoundManager");
}
engine::Component* LuaHelper::GetFPS() {
    return Registered("Fps");
}
engine::Component* LuaHelper::GetNotificationMessage() {
    return Registered("NotificationMessageScripts");
}
std::shared_ptr<Timer> LuaHelper::GetTimer() {
    AppRoot* root = AppRoot::GetInstance();
    // Without an AppRoot instance the result is an empty pointer, so callers must test it before
    // use.
    return root != nullptr ? root->timer : nullptr;
}
Manager* LuaHelper::GetIAPManager() {
    return RegisteredManager("IAPManager");
}
Manager* LuaHelper::GetFireBaseManager() {
    return RegisteredManager("FireBaseManager");
}
Manager* LuaHelper::GetGooglePlayManger() {
    // The string is the lookup key and is spelled differently from the GameCenterManager and
    // FacebookManager keys; changing it changes which entry is found.
    return RegisteredManager("GooglePlayManger");
}
Manager* LuaHelper::GetGameCenterManger() {
    return RegisteredManager("GameCenterManager");
}
Manager* LuaHelper::GetFacebookManger() {
    return RegisteredManager("FacebookManager");
}
Manager* LuaHelper::GetAFEventManager() {
    return RegisteredManager("AFEventManager");
}
Manager* LuaHelper::GetDictionaryManager() {
    return RegisteredManager("DictionaryManager");
}
Manager* LuaHelper::GetSpriteManager() {
    return RegisteredManager("SpriteManager");
}

void LuaHelper::OnCallLuaFunc(const std::string& buffer, const brevin::LuaFunction& func) {
    // Tested before the log line, so a payload for a dead function is neither logged nor
    // delivered.
    if (!func.IsValid()) return;
    Util::LogWarning("OnCallLuaFunc buffer:" + buffer);
    func.Call(buffer);
}

void LuaHelper::OnJsonCallFunc(const std::string& data, const brevin::LuaFunction& func) {
    if (!func.IsValid()) return;
    Util::LogWarning("OnJsonCallFunc data:" + data);
    func.Call(data);
}
