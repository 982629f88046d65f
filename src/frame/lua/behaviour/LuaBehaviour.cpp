#include "frame/lua/behaviour/LuaBehaviour.h"

#include <algorithm>
#include <stdexcept>

#include "brevin/core/state/Lua.h"
#include "brevin/core/state/State.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "frame/lua/LuaManager.h"
#include "frame/lua/behaviour/LuaUiParts.h"
#include "frame/mvc/facade/AppFacade.h"
#include "frame/settings/AppConst.h"
#include "frame/sound/SoundManager.h"
#include "frame/startup/AppRoot.h"
#include "frame/util/Util.h"
#include "resources/progress/ProgressFactory.h"
#include "resources/progress/ValueFollowProgress.h"

namespace DravikGame {

namespace {

template <class T>
T* GetOrAdd(engine::GameObject* go) {
    if (T* c = go->GetComponent<T>()) return c;
    return go->AddComponent<T>();
}

// Whether a function argument is one the component takes: a live Lua function.
bool Live(const brevin::LuaFunction& f) {
    return f.IsValid() && f.Type() == LUA_TFUNCTION;
}

// Calls the held function while it is held; released: nothing (and no error).
template <class... A>
void CallHeld(const std::shared_ptr<LuaBehaviour::Held>& held, const A&... args) {
    const brevin::LuaFunction f = held->fn;  // a copy: the call may release the original
    if (!f.IsValid()) return;
    f.Call(args...);
}

std::shared_ptr<LuaBehaviour::Held> Hold(brevin::LuaFunction f) {
    return std::make_shared<LuaBehaviour::Held>(LuaBehaviour::Held{std::move(f)});
}

// A listener that hands the target and the event's arguments to the held function.
template <class... A>
void Listen(engine::UIEvent<A...>& event, const std::shared_ptr<LuaBehaviour::Held>& held,
            engine::GameObject* go) {
    engine::Ref<engine::GameObject> target(go);
    event.AddListener([held, target](A... args) { CallHeld(held, target.Get(), args...); });
}

}  // namespace

std::string LuaBehaviour::KeyOf(const engine::GameObject* go) {
    return std::to_string(go->GetInstanceID());
}

// --- Binding and lifecycle ---------------------------------------------------

void LuaBehaviour::Awake() {
    Bind();
}

void LuaBehaviour::Bind() {
    if (bound_) return;
    bound_ = true;  // once, whatever happens
    if (_luaScriptName.empty()) return;
    auto* manager = SingleT<AppFacade>::Instance().GetManager<::LuaManager>("LuaManager");
    brevin::State* state = manager != nullptr ? manager->getLuaState() : nullptr;
    if (state == nullptr) {
        engine::Debug::LogError("LuaBehaviour: no Lua state to bind \"" + _luaScriptName + "\"");
        return;
    }
    std::replace(_luaScriptName.begin(), _luaScriptName.end(), '/', '.');
    const std::size_t dot = _luaScriptName.rfind('.');
    std::optional<std::vector<brevin::Value>> made;
    try {
        state->Require(_luaScriptName);
        if (dot == std::string::npos)
            throw std::invalid_argument("the script name \"" + _luaScriptName + "\" names no class");
        made = state->CallFunction(_luaScriptName.substr(dot + 1) + ".New", {});
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
        return;
    }
    if (!made.has_value()) return;  // no New: reported as a missing function
    if (made->empty() || !made->front().IsRef() || made->front().AsRef().Type() != LUA_TTABLE) {
        engine::Debug::LogError(_luaScriptName.substr(dot + 1) + ".New gave no table");
        return;
    }
    const brevin::LuaRef object = made->front().AsRef();
    lua_State* L = object.MainState();
    const int top = lua_gettop(L);
    try {
        object.Push(L);
        auto set = [L](const std::string& key, auto push) {
            lua_pushlstring(L, key.data(), key.size());
            push();
            lua_settable(L, -3);
        };
        for (const auto& [key, go] : _objectMapping.entries())
            set(key, [&] { brevin::Stack<engine::GameObject*>::Push(L, go.Get()); });
        for (const auto& [key, text] : _variables.entries())
            set(key, [&] { lua_pushlstring(L, text.data(), text.size()); });
        set("gameObject", [&] { brevin::Stack<engine::GameObject*>::Push(L, gameObject()); });
        set("transform", [&] { brevin::Stack<engine::Transform*>::Push(L, transform()); });
        set("luaBehaviour", [&] { brevin::Stack<LuaBehaviour*>::Push(L, this); });
    } catch (...) {
        lua_settop(L, top);
        throw;
    }
    lua_settop(L, top);
    table_ = brevin::LuaTableCaller(object, "Update");
    CallTable("Awake");
}

void LuaBehaviour::CallTable(const char* name) {
    table_.Call(name);
}

void LuaBehaviour::CallTable(const char* name, bool flag) {
    table_.Call(name, flag);
}

void LuaBehaviour::Start() {
    CallTable("Start");
}

void LuaBehaviour::OnEnable() {
    CallTable("OnEnable");
}

void LuaBehaviour::OnDisable() {
    CallTable("OnDisable");
}

void LuaBehaviour::OnApplicationFocus(bool focused) {
    CallTable("OnApplicationFocus", focused);
}

void LuaBehaviour::OnApplicationPause(bool paused) {
    CallTable("OnApplicationPause", paused);
}

void LuaBehaviour::ReportKeys() {
    // The keys change only at a frame boundary: read them once per frame.
    static std::uint64_t serial = ~std::uint64_t(0);
    static bool escape = false, home = false;
    if (engine::Input::frameSerial() != serial) {
        serial = engine::Input::frameSerial();
        escape = engine::Input::GetKeyDown(engine::KeyCode::Escape);
        home = engine::Input::GetKeyDown(engine::KeyCode::Home);
    }
    if (escape) Util::CallMethod("GlobalListener", "OnApplicationExitGame", {1});
    if (home) Util::CallMethod("GlobalListener", "OnApplicationExitGame", {2});
}

void LuaBehaviour::Update() {
    if (updateFunc.IsValid()) {
        const brevin::LuaFunction f = updateFunc;  // the call may replace it
        f.Call(engine::Time::deltaTime());
    }
    table_.Tick();
    ReportKeys();
}

void LuaBehaviour::FixedUpdate() {
    if (fixedUpdateFunc.IsValid()) {
        const brevin::LuaFunction f = fixedUpdateFunc;
        f.Call(engine::Time::fixedDeltaTime());
    }
    // Looked up every step (the table may gain or lose it).
    table_.Call("FixedUpdate");
}

void LuaBehaviour::OnDestroyHandler() {
    // The maps are cleared even when the table's OnDestroy fails, so no
    // control calls into a destroyed panel's functions afterwards.
    struct ClearAfter {
        LuaBehaviour* b;
        ~ClearAfter() {
            b->ClearClick();
            b->ClearSlider();
            b->ClearToggle();
            b->ClearLongPress();
        }
    };
    {
        ClearAfter clear{this};
        CallTable("OnDestroy");
    }
    Util::Log("~" + name() + " was destroy!");
}

void LuaBehaviour::OnDestroy() {
    OnDestroyHandler();
}

// --- UI wiring -----------------------------------------------------------------

void LuaBehaviour::Record(FunctionMap& map, const engine::GameObject* go, const std::shared_ptr<Held>& held,
                          const char* operation) {
    const std::string key = KeyOf(go);
    if (map.find(key) != map.end())
        throw std::invalid_argument(std::string("LuaBehaviour.") + operation + ": the object \"" +
                                    go->name() + "\" (key " + key + ") already has a function");
    map.emplace(key, held);
}

void LuaBehaviour::Remove(FunctionMap& map, const engine::GameObject* go) {
    if (go == nullptr) return;
    auto it = map.find(KeyOf(go));
    if (it == map.end()) return;
    it->second->fn.Release();
    map.erase(it);
}

void LuaBehaviour::Clear(FunctionMap& map) {
    for (auto& [key, held] : map) held->fn.Release();
    map.clear();
}

void LuaBehaviour::PlayClickSound() {
    if (smanager.Get() == nullptr)
        smanager = SingleT<AppFacade>::Instance().GetManager<DravikGame::SoundManager>("SoundManager");
    if (DravikGame::SoundManager* sound = smanager.Get())
        sound->PlayEffect(AppConst::CommonSoundBundleName, "system_click");
}

void LuaBehaviour::AddClick(engine::GameObject* go, brevin::LuaFunction f, bool needSound) {
    if (go == nullptr || !Live(f)) return;
    auto held = Hold(std::move(f));
    Record(buttons, go, held, "AddClick");
    auto* button = GetOrAdd<engine::Button>(go);
    engine::Ref<engine::GameObject> target(go);
    engine::Ref<LuaBehaviour> self(this);
    button->onClick().AddListener([held, target, self, needSound] {
        if (!held->fn.IsValid()) return;
        if (needSound)
            if (LuaBehaviour* b = self.Get()) b->PlayClickSound();
        CallHeld(held, target.Get());
    });
}

void LuaBehaviour::AddToggle(engine::GameObject* go, brevin::LuaFunction f) {
    if (go == nullptr || !Live(f)) return;
    auto held = Hold(std::move(f));
    Record(Toggles, go, held, "AddToggle");
    Listen(GetOrAdd<engine::Toggle>(go)->onValueChanged(), held, go);
}

void LuaBehaviour::AddSlider(engine::GameObject* go, brevin::LuaFunction f) {
    if (go != nullptr && Live(f))
        Listen(GetOrAdd<engine::Slider>(go)->onValueChanged(), Hold(std::move(f)), go);
}

void LuaBehaviour::AddScrollRect(engine::GameObject* go, brevin::LuaFunction f) {
    if (go != nullptr && Live(f))
        Listen(GetOrAdd<engine::ScrollRect>(go)->onValueChanged(), Hold(std::move(f)), go);
}

void LuaBehaviour::AddLongPress(engine::GameObject* go, brevin::LuaFunction f) {
    if (go == nullptr || !Live(f)) return;
    if (auto* event = LuaUiParts::Require(&LuaUiParts::longPress, "AddLongPress")(*go))
        Listen(*event, Hold(std::move(f)), go);
}

void LuaBehaviour::AddPressDown(engine::GameObject* go, brevin::LuaFunction f) {
    if (go == nullptr || !Live(f)) return;
    if (auto* event = LuaUiParts::Require(&LuaUiParts::pressDown, "AddPressDown")(*go))
        Listen(*event, Hold(std::move(f)), go);
}

void LuaBehaviour::AddPressUp(engine::GameObject* go, brevin::LuaFunction f) {
    if (go == nullptr || !Live(f)) return;
    if (auto* event = LuaUiParts::Require(&LuaUiParts::pressUp, "AddPressUp")(*go))
        Listen(*event, Hold(std::move(f)), go);
}

// --- Other operations ---------------------------------------------------------

void LuaBehaviour::buttonClickHandler(const std::string& handlerName) {
    CallTable(handlerName.c_str());
}

void LuaBehaviour::AddItem(engine::Behaviour* view, engine::Behaviour* item) {
    if (view != nullptr && item != nullptr)
        LuaUiParts::Require(&LuaUiParts::addItem, "AddItem")(*view, *item);
}

std::shared_ptr<App::IProgress> LuaBehaviour::CreateProgress(int type) {
    AppRoot* root = AppRoot::GetInstance();
    if (root == nullptr || root->progressFactory == nullptr)
        throw std::logic_error("LuaBehaviour.CreateProgress: there is no app root");
    return root->progressFactory->LuaCreate(type);
}

void LuaBehaviour::SetValueFollowProgressParams(ValueFollowProgress* progress, float param) {
    if (progress != nullptr) progress->frameStep = param;
}

float LuaBehaviour::GetProgress(App::IProgress* progress) {
    return progress != nullptr ? progress->GetProgress() : 0.0f;
}

void LuaBehaviour::SetProgress(App::IProgress* progress, float value) {
    if (progress != nullptr) progress->SetProgress(value);
}

AppRoot* LuaBehaviour::GetAppRoot() {
    return AppRoot::GetInstance();
}

engine::Vector2 LuaBehaviour::Lerp2D(engine::Vector2 a, engine::Vector2 b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return a + (b - a) * t;
}

std::vector<engine::Vector3> LuaBehaviour::PointList(const std::vector<engine::Vector3>& path,
                                                     int pointSize) {
    return LuaUiParts::Require(&LuaUiParts::pointList, "PointList")(path, pointSize);
}

engine::Vector3 LuaBehaviour::Interp(const std::vector<engine::Vector3>& path, float t) {
    return LuaUiParts::Require(&LuaUiParts::interp, "Interp")(path, t);
}

void LuaBehaviour::SetImgAlpha(engine::GameObject* go, engine::Color toValue, float duration, float alpha) {
    if (go == nullptr) throw std::invalid_argument("LuaBehaviour.SetImgAlpha: the object is missing");
    auto* image = go->GetComponent<engine::Image>();
    if (image == nullptr)
        throw std::invalid_argument("LuaBehaviour.SetImgAlpha: \"" + go->name() + "\" has no image");
    engine::Tweens::ColorTo(image, toValue, duration);
    engine::Tweens::Fade(image, alpha, duration);
}

int LuaBehaviour::CalculateLengthOfText(const std::string& message, engine::Text* text) {
    if (text == nullptr)
        throw std::invalid_argument("LuaBehaviour.CalculateLengthOfText: the text is missing");
    const auto& font = text->font();
    if (font == nullptr) return 0;
    font->RequestCharactersInTexture(message, text->fontSize, text->fontStyle);
    int total = 0;
    engine::CharacterInfo info;
    for (char32_t c : engine::Font::Decode(message))
        if (font->GetCharacterInfo(c, info, text->fontSize, text->fontStyle)) total += info.advance;
    return total;
}

void LuaBehaviour::KillDOTween(engine::Tween* tween, bool complete) {
    if (tween != nullptr) tween->Kill(complete);
}

void LuaBehaviour::OnClick() {
    Util::CallMethod(name(), "OnClick", {});
}

void LuaBehaviour::OnClickEvent(engine::GameObject* go) {
    lua_State* L = nullptr;
    if (brevin::State* s = Util::LuaState()) L = s->L();
    if (L == nullptr) return;
    Util::CallMethod(name(), "OnClick", {brevin::Value::Of(L, go)});
}

}  // namespace DravikGame
