#include "frame/lua/LuaComponentsLua.h"

#include <optional>

#include "brevin/core/binder/Class.h"
#include "brevin/core/state/State.h"
#include "brevin/engine/EngineValues.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Text.h"
#include "frame/lua/behaviour/LuaBehaviour.h"
#include "frame/lua/bridges/LuaHelper.h"
#include "frame/lua/bridges/ReflectionHelper.h"
#include "frame/lua/forwarders/CollisionHelper.h"
#include "frame/lua/forwarders/QuelvoHelper.h"
#include "frame/mvc/managers/Manager.h"
#include "frame/startup/AppRoot.h"
#include "framework/routine/Timer.h"
#include "resources/bundles/ResourceManager.h"
#include "resources/progress/IProgress.h"
#include "resources/progress/ValueFollowProgress.h"

namespace {

// A function argument as the components take it: anything that is not a live
// Lua function becomes an empty one (and the operation then does nothing).
brevin::LuaFunction AsFunction(lua_State* L, const brevin::LuaRef& ref) {
    ref.Push(L);
    brevin::LuaFunction f = brevin::LuaFunction::FromStack(L, -1);
    lua_pop(L, 1);
    return f;
}

std::vector<brevin::Value> Values(const brevin::VarArgs& rest) {
    std::vector<brevin::Value> out;
    out.reserve(static_cast<std::size_t>(rest.size()));
    for (int i = 0; i < rest.size(); ++i) out.push_back(rest.Get<brevin::Value>(i));
    return out;
}

// The six slots of a tick and contact forwarder.
template <class T, class Base>
void BindForwarder(brevin::State& s, const char* name) {
    using L = lua_State*;
    using R = const brevin::LuaRef&;
    brevin::Class<T, Base>(s, "DravikGame", name)
        .Method("AddUpdateFunc", [](T& t, L l, R f) { t.AddUpdateFunc(AsFunction(l, f)); })
        .Method("AddLateUpdateFunc", [](T& t, L l, R f) { t.AddLateUpdateFunc(AsFunction(l, f)); })
        .Method("AddFixedUpdateFunc", [](T& t, L l, R f) { t.AddFixedUpdateFunc(AsFunction(l, f)); })
        .Method("AddCollEnterFunc", [](T& t, L l, R f) { t.AddCollEnterFunc(AsFunction(l, f)); })
        .Method("AddCollStayFunc", [](T& t, L l, R f) { t.AddCollStayFunc(AsFunction(l, f)); })
        .Method("AddCollExitFunc", [](T& t, L l, R f) { t.AddCollExitFunc(AsFunction(l, f)); })
        .Method("RemoveUpdateFunc", &T::RemoveUpdateFunc)
        .Method("RemoveLateUpdateFunc", &T::RemoveLateUpdateFunc)
        .Method("RemoveFixedUpdateFunc", &T::RemoveFixedUpdateFunc)
        .Method("RemoveEnterFunc", &T::RemoveEnterFunc)
        .Method("RemoveStayFunc", &T::RemoveStayFunc)
        .Method("RemoveExitFunc", &T::RemoveExitFunc)
        .Method("OnDestroy", &T::OnDestroyHandler);
}

}  // namespace

void RegisterLuaComponentsLua(brevin::State& s) {
    using DravikGame::LuaBehaviour;
    using engine::GameObject;
    using L = lua_State*;
    using R = const brevin::LuaRef&;

    brevin::Class<LuaBehaviour, DravikGame::View>(s, "DravikGame", "LuaBehaviour")
        .Method("buttonClickHandler", &LuaBehaviour::buttonClickHandler)
        .Method("AddItem", &LuaBehaviour::AddItem)
        .Method("CreateProgress", &LuaBehaviour::CreateProgress)
        .Method("SetValueFollowProgressParams", &LuaBehaviour::SetValueFollowProgressParams)
        .Method("GetProgress", &LuaBehaviour::GetProgress)
        .Method("SetProgress", &LuaBehaviour::SetProgress)
        .Method("GetAppRoot", &LuaBehaviour::GetAppRoot)
        .Method("AddFixedUpdateFunc",
                [](LuaBehaviour& b, L l, R f) { b.AddFixedUpdateFunc(AsFunction(l, f)); })
        .Method("AddUpdateFunc", [](LuaBehaviour& b, L l, R f) { b.AddUpdateFunc(AsFunction(l, f)); })
        .Method("RemoveFixedUpdateFunc", &LuaBehaviour::RemoveFixedUpdateFunc)
        .Method("AddClick",
                [](LuaBehaviour& b, L l, GameObject* go, R f) { b.AddClick(go, AsFunction(l, f)); })
        .Method("AddClick", [](LuaBehaviour& b, L l, GameObject* go, R f,
                               bool needSound) { b.AddClick(go, AsFunction(l, f), needSound); })
        .Method("AddToggle",
                [](LuaBehaviour& b, L l, GameObject* go, R f) { b.AddToggle(go, AsFunction(l, f)); })
        .Method("AddSlider",
                [](LuaBehaviour& b, L l, GameObject* go, R f) { b.AddSlider(go, AsFunction(l, f)); })
        .Method("AddScrollRect",
                [](LuaBehaviour& b, L l, GameObject* go, R f) { b.AddScrollRect(go, AsFunction(l, f)); })
        .Method("AddLongPress",
                [](LuaBehaviour& b, L l, GameObject* go, R f) { b.AddLongPress(go, AsFunction(l, f)); })
        .Method("AddPressDown",
                [](LuaBehaviour& b, L l, GameObject* go, R f) { b.AddPressDown(go, AsFunction(l, f)); })
        .Method("AddPressUp",
                [](LuaBehaviour& b, L l, GameObject* go, R f) { b.AddPressUp(go, AsFunction(l, f)); })
        .Method("RemoveLongPress", &LuaBehaviour::RemoveLongPress)
        .Method("RemoveToggle", &LuaBehaviour::RemoveToggle)
        .Method("RemoveSlider", &LuaBehaviour::RemoveSlider)
        .Method("RemoveClick", &LuaBehaviour::RemoveClick)
        .Method("ClearClick", &LuaBehaviour::ClearClick)
        .Method("ClearToggle", &LuaBehaviour::ClearToggle)
        .Method("ClearLongPress", &LuaBehaviour::ClearLongPress)
        .Method("ClearSlider", &LuaBehaviour::ClearSlider)
        .Method("Lerp2D", [](LuaBehaviour&, engine::Vector2 a, engine::Vector2 b,
                             float t) { return LuaBehaviour::Lerp2D(a, b, t); })
        .Method("PointList", [](LuaBehaviour&, const std::vector<engine::Vector3>& path,
                                int pointSize) { return LuaBehaviour::PointList(path, pointSize); })
        .Method("Interp", [](LuaBehaviour&, const std::vector<engine::Vector3>& path,
                             float t) { return LuaBehaviour::Interp(path, t); })
        .Method("SetImgAlpha", &LuaBehaviour::SetImgAlpha)
        .Method("CalculateLengthOfText",
                [](LuaBehaviour&, const std::string& message, engine::Text* text) {
                    return LuaBehaviour::CalculateLengthOfText(message, text);
                })
        .Method("OnDestroy", &LuaBehaviour::OnDestroyHandler)
        .Method("KillDOTween", [](LuaBehaviour&, engine::Tween* tween,
                                  bool complete) { LuaBehaviour::KillDOTween(tween, complete); })
        .Property("luaObject", [](const LuaBehaviour& b) { return b.luaObject(); });

    BindForwarder<DravikGame::CollisionHelper, DravikGame::View>(s, "CollisionHelper");
    BindForwarder<DravikGame::QuelvoHelper, engine::Behaviour>(s, "QuelvoHelper");

    using DravikGame::Manager;
    brevin::Class<LuaHelper>(s, "", "LuaHelper")
        .StaticMethod(
            "GetType",
            [](L l, const std::string& name) { return LuaHelper::GetType(*brevin::State::From(l), name); })
        .StaticMethod("GetPanelManager", &LuaHelper::GetPanelManager)
        .StaticMethod("GetResManager", &LuaHelper::GetResManager)
        .StaticMethod("GetNetManager", &LuaHelper::GetNetManager)
        .StaticMethod("GetSoundManager", &LuaHelper::GetSoundManager)
        .StaticMethod("GetFPS", &LuaHelper::GetFPS)
        .StaticMethod("GetNotificationMessage", &LuaHelper::GetNotificationMessage)
        .StaticMethod("GetTimer", &LuaHelper::GetTimer)
        .StaticMethod("GetIAPManager", &LuaHelper::GetIAPManager)
        .StaticMethod("GetFireBaseManager", &LuaHelper::GetFireBaseManager)
        .StaticMethod("GetGooglePlayManger", &LuaHelper::GetGooglePlayManger)
        .StaticMethod("GetGameCenterManger", &LuaHelper::GetGameCenterManger)
        .StaticMethod("GetFacebookManger", &LuaHelper::GetFacebookManger)
        .StaticMethod("GetAFEventManager", &LuaHelper::GetAFEventManager)
        .StaticMethod("GetDictionaryManager", &LuaHelper::GetDictionaryManager)
        .StaticMethod("GetSpriteManager", &LuaHelper::GetSpriteManager)
        .StaticMethod("OnCallLuaFunc",
                      [](L l, brevin::Bytes buffer, R f) {
                          LuaHelper::OnCallLuaFunc(std::string(buffer.begin(), buffer.end()),
                                                   AsFunction(l, f));
                      })
        .StaticMethod("OnJsonCallFunc", [](L l, const std::string& data, R f) {
            LuaHelper::OnJsonCallFunc(data, AsFunction(l, f));
        });

    brevin::Class<ReflectionHelper>(s, "", "ReflectionHelper")
        .Ctor<>()
        .StaticMethod("AddUIEventListener",
                      [](L l, GameObject* obj, const std::string& component, const std::string& event, R f,
                         std::optional<std::string> reType) {
                          ReflectionHelper::AddUIEventListener(*brevin::State::From(l), obj, component, event,
                                                               AsFunction(l, f), reType.value_or(""));
                      })
        .StaticMethod("AddComponent",
                      [](L l, GameObject* obj, const std::string& component) {
                          return ReflectionHelper::AddComponent(*brevin::State::From(l), obj, component);
                      })
        .StaticMethod("UseMethod",
                      [](L l, brevin::Value obj, const std::string& method, brevin::VarArgs values) {
                          return ReflectionHelper::UseMethod(*brevin::State::From(l), obj, method,
                                                             Values(values));
                      })
        .StaticMethod("UseStaticMethod",
                      [](L l, const std::string& cls, const std::string& method, brevin::VarArgs values) {
                          return ReflectionHelper::UseStaticMethod(*brevin::State::From(l), cls, method,
                                                                   Values(values));
                      })
        .StaticMethod("SetField",
                      [](L l, brevin::Value obj, const std::string& field, brevin::Value value) {
                          ReflectionHelper::SetField(*brevin::State::From(l), obj, field, value);
                      })
        .StaticMethod("GetField",
                      [](L l, brevin::Value obj, const std::string& field) {
                          return ReflectionHelper::GetField(*brevin::State::From(l), obj, field);
                      })
        .StaticMethod("CreateInstance", [](L l, const std::string& cls) {
            return ReflectionHelper::CreateInstance(*brevin::State::From(l), cls);
        });
}
