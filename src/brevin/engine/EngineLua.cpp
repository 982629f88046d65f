#include "brevin/engine/EngineLua.h"

#include <string>

#include "brevin/core/binder/Class.h"
#include "brevin/core/state/LuaBeat.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace brevin {

namespace {

using engine::Behaviour;
using engine::Component;
using engine::GameObject;
using engine::Transform;

// The log text of the call's arguments, joined by spaces.
std::string LogText(VarArgs args) {
    std::string out;
    lua_State* L = args.state();
    for (int i = 0; i < args.size(); ++i) {
        if (i > 0) out += ' ';
        int idx = args.index(i);
        switch (lua_type(L, idx)) {
            case LUA_TSTRING:
            case LUA_TNUMBER: {
                size_t n = 0;
                const char* s = lua_tolstring(L, idx, &n);
                out.append(s, n);
                break;
            }
            case LUA_TBOOLEAN:
                out += lua_toboolean(L, idx) ? "True" : "False";
                break;
            case LUA_TNIL:
                out += "Null";
                break;
            default: {
                char buf[64];
                std::snprintf(buf, sizeof(buf), "%s: %p", lua_typename(L, lua_type(L, idx)),
                              lua_topointer(L, idx));
                out += buf;
                break;
            }
        }
    }
    return out;
}

void BindScene(State& s) {
    Class<engine::Object>(s, "", "Object")
        .Property("name", &engine::Object::name, &engine::Object::set_name)
        .Method("GetInstanceID", &engine::Object::GetInstanceID)
        .Method("ToString", [](const engine::Object& o) { return o.name() + " (" + o.TypeName() + ")"; })
        .StaticMethod("Destroy", [](engine::Object* o) { engine::Object::Destroy(o); })
        .StaticMethod("Destroy", [](engine::Object* o, float delay) { engine::Object::Destroy(o, delay); })
        .StaticMethod("DestroyImmediate", &engine::Object::DestroyImmediate)
        .StaticMethod("DontDestroyOnLoad", &engine::Object::DontDestroyOnLoad);

    Class<GameObject, engine::Object>(s, "", "GameObject")
        .Ctor([] { return GameObject::Create(); })
        .Ctor([](std::string name) { return GameObject::Create(std::move(name)); })
        .StaticMethod("Find", [](std::string_view name) { return GameObject::Find(name); })
        .Property("transform", &GameObject::transform)
        .Property("gameObject", [](GameObject& g) { return &g; })
        .Property("activeSelf", &GameObject::activeSelf)
        .Property("activeInHierarchy", &GameObject::activeInHierarchy)
        .Property("layer", &GameObject::layer, &GameObject::set_layer)
        .Method("SetActive", &GameObject::SetActive)
        .Method("GetComponent",
                [](const GameObject& g, std::string_view type) { return g.GetComponent(type); })
        .Method("AddComponent", [](GameObject& g, std::string_view type) { return g.AddComponent(type); });

    Class<Component, engine::Object>(s, "", "Component")
        .Property("gameObject", &Component::gameObject)
        .Property("transform", &Component::transform)
        .Method("GetComponent",
                [](const Component& c, std::string_view type) { return c.gameObject()->GetComponent(type); });

    Class<Behaviour, Component>(s, "", "Behaviour")
        .Property("enabled", &Behaviour::enabled, &Behaviour::set_enabled)
        .Property("isActiveAndEnabled", &Behaviour::isActiveAndEnabled)
        .Method("CancelInvoke", [](Behaviour& b) { b.CancelInvoke(); })
        .Method("IsInvoking", [](const Behaviour& b) { return b.IsInvoking(); })
        .Method("StopAllCoroutines", &Behaviour::StopAllCoroutines);

    Class<Transform, Component>(s, "", "Transform")
        .Property("parent", &Transform::parent, &Transform::set_parent)
        .Property("root", &Transform::root)
        .Property("childCount", &Transform::childCount)
        .Property("localPosition", &Transform::localPosition, &Transform::set_localPosition)
        .Property("position", &Transform::position, &Transform::set_position)
        .Property("localRotation", &Transform::localRotation, &Transform::set_localRotation)
        .Property("rotation", &Transform::rotation, &Transform::set_rotation)
        .Property("localScale", &Transform::localScale, &Transform::set_localScale)
        .Property("localEulerAngles", &Transform::localEulerAngles, &Transform::set_localEulerAngles)
        .Property("eulerAngles", &Transform::eulerAngles, &Transform::set_eulerAngles)
        .Property("lossyScale", &Transform::lossyScale)
        .Method("SetParent", [](Transform& t, Transform* p) { t.SetParent(p); })
        .Method("SetParent", [](Transform& t, Transform* p, bool stays) { t.SetParent(p, stays); })
        .Method("GetChild", &Transform::GetChild)
        .Method("Find", &Transform::Find)
        .Method("IsChildOf", &Transform::IsChildOf)
        .Method("GetSiblingIndex", &Transform::GetSiblingIndex)
        .Method("SetSiblingIndex", &Transform::SetSiblingIndex)
        .Method("SetAsFirstSibling", &Transform::SetAsFirstSibling)
        .Method("SetAsLastSibling", &Transform::SetAsLastSibling)
        .Method("TransformPoint", &Transform::TransformPoint)
        .Method("InverseTransformPoint", &Transform::InverseTransformPoint)
        .Method("TransformDirection", &Transform::TransformDirection)
        .Method("InverseTransformDirection", &Transform::InverseTransformDirection);

    Class<LuaBeat, Behaviour>(s, "", "LuaBeat");
}

void BindTime(State& s) {
    using engine::Time;
    Class<Time>(s, "", "Time")
        .StaticProperty("deltaTime", &Time::deltaTime)
        .StaticProperty("unscaledDeltaTime", &Time::unscaledDeltaTime)
        .StaticProperty("fixedDeltaTime", &Time::fixedDeltaTime, &Time::set_fixedDeltaTime)
        .StaticProperty("timeScale", &Time::timeScale, &Time::set_timeScale)
        .StaticProperty("time", &Time::time)
        .StaticProperty("unscaledTime", &Time::unscaledTime)
        .StaticProperty("fixedTime", &Time::fixedTime)
        .StaticProperty("realtimeSinceStartup", &Time::realtimeSinceStartup)
        .StaticProperty("frameCount", &Time::frameCount);
}

void BindInput(State& s) {
    using engine::Input;
    using engine::KeyCode;
    Class<Input>(s, "", "Input")
        .StaticMethod("GetKey", &Input::GetKey)
        .StaticMethod("GetKeyDown", &Input::GetKeyDown)
        .StaticMethod("GetKeyUp", &Input::GetKeyUp)
        .StaticMethod("GetMouseButton", &Input::GetMouseButton)
        .StaticMethod("GetMouseButtonDown", &Input::GetMouseButtonDown)
        .StaticMethod("GetMouseButtonUp", &Input::GetMouseButtonUp)
        .StaticProperty("mousePosition", &Input::mousePosition)
        .StaticProperty("touchCount", &Input::touchCount);
    Enum keys(s, "", "KeyCode");
    keys.Value("None", KeyCode::None).Value("Backspace", KeyCode::Backspace).Value("Tab", KeyCode::Tab);
    keys.Value("Return", KeyCode::Return).Value("Escape", KeyCode::Escape).Value("Space", KeyCode::Space);
    keys.Value("Delete", KeyCode::Delete)
        .Value("UpArrow", KeyCode::UpArrow)
        .Value("DownArrow", KeyCode::DownArrow);
    keys.Value("RightArrow", KeyCode::RightArrow).Value("LeftArrow", KeyCode::LeftArrow);
    keys.Value("Insert", KeyCode::Insert).Value("Home", KeyCode::Home).Value("End", KeyCode::End);
    keys.Value("PageUp", KeyCode::PageUp).Value("PageDown", KeyCode::PageDown).Value("Menu", KeyCode::Menu);
    for (int i = 0; i <= 9; ++i)
        keys.Value(("Alpha" + std::to_string(i)).c_str(), static_cast<int>(KeyCode::Alpha0) + i);
    for (int i = 0; i < 26; ++i) keys.Value(std::string(1, static_cast<char>('A' + i)).c_str(), 'a' + i);
    for (int i = 0; i <= 6; ++i)
        keys.Value(("Mouse" + std::to_string(i)).c_str(), static_cast<int>(KeyCode::Mouse0) + i);
}

void BindApplication(State& s) {
    using engine::Application;
    Class<Application>(s, "", "Application")
        .StaticProperty("platform", &Application::platform)
        .StaticProperty("isEditor", &Application::isEditor)
        .StaticProperty("isMobilePlatform", &Application::isMobilePlatform)
        .StaticProperty("version", &Application::version)
        .StaticProperty("identifier", &Application::identifier)
        .StaticProperty("persistentDataPath", &Application::persistentDataPath)
        .StaticProperty("temporaryCachePath", &Application::temporaryCachePath)
        .StaticProperty("streamingAssetsPath", &Application::streamingAssetsPath)
        .StaticProperty("dataPath", &Application::dataPath)
        .StaticProperty("systemLanguage", &Application::systemLanguage)
        .StaticProperty("internetReachability", &Application::internetReachability)
        .StaticProperty("targetFrameRate", &Application::targetFrameRate, &Application::SetTargetFrameRate)
        .StaticMethod("OpenURL", &Application::OpenURL)
        .StaticMethod("Quit", &Application::Quit);
    using engine::RuntimePlatform;
    Enum(s, "", "RuntimePlatform")
        .Value("OSXEditor", RuntimePlatform::OSXEditor)
        .Value("OSXPlayer", RuntimePlatform::OSXPlayer)
        .Value("WindowsPlayer", RuntimePlatform::WindowsPlayer)
        .Value("WindowsEditor", RuntimePlatform::WindowsEditor)
        .Value("IPhonePlayer", RuntimePlatform::IPhonePlayer)
        .Value("Android", RuntimePlatform::Android)
        .Value("LinuxPlayer", RuntimePlatform::LinuxPlayer)
        .Value("LinuxEditor", RuntimePlatform::LinuxEditor)
        .Value("WebGLPlayer", RuntimePlatform::WebGLPlayer);
    using engine::NetworkReachability;
    Enum(s, "", "NetworkReachability")
        .Value("NotReachable", NetworkReachability::NotReachable)
        .Value("ReachableViaCarrierDataNetwork", NetworkReachability::ReachableViaCarrierDataNetwork)
        .Value("ReachableViaLocalAreaNetwork", NetworkReachability::ReachableViaLocalAreaNetwork);
}

void BindPrefs(State& s) {
    using engine::PlayerPrefs;
    Class<PlayerPrefs>(s, "", "PlayerPrefs")
        .StaticMethod("GetInt", [](std::string_view k) { return PlayerPrefs::GetInt(k); })
        .StaticMethod("GetInt", [](std::string_view k, int d) { return PlayerPrefs::GetInt(k, d); })
        .StaticMethod("GetFloat", [](std::string_view k) { return PlayerPrefs::GetFloat(k); })
        .StaticMethod("GetFloat", [](std::string_view k, float d) { return PlayerPrefs::GetFloat(k, d); })
        .StaticMethod("GetString", [](std::string_view k) { return PlayerPrefs::GetString(k); })
        .StaticMethod("GetString",
                      [](std::string_view k, std::string_view d) { return PlayerPrefs::GetString(k, d); })
        .StaticMethod("SetInt", &PlayerPrefs::SetInt)
        .StaticMethod("SetFloat", &PlayerPrefs::SetFloat)
        .StaticMethod("SetString", &PlayerPrefs::SetString)
        .StaticMethod("HasKey", &PlayerPrefs::HasKey)
        .StaticMethod("DeleteKey", &PlayerPrefs::DeleteKey)
        .StaticMethod("DeleteAll", &PlayerPrefs::DeleteAll)
        .StaticMethod("Save", &PlayerPrefs::Save);
}

void BindDebug(State& s) {
    using engine::Debug;
    Class<Debug>(s, "", "Debug")
        .StaticMethod("Log", [](VarArgs a) { Debug::Log(LogText(a)); })
        .StaticMethod("LogWarning", [](VarArgs a) { Debug::LogWarning(LogText(a)); })
        .StaticMethod("LogError", [](VarArgs a) { Debug::LogError(LogText(a)); });
}

}  // namespace

void RegisterEngine(State& state) {
    BindScene(state);
    BindTime(state);
    BindInput(state);
    BindApplication(state);
    BindPrefs(state);
    BindDebug(state);
}

}  // namespace brevin
