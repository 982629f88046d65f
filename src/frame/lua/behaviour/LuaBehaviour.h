#pragma once
// Ties a scene object to a Lua table. A component whose script name is preset
// (by a template) binds when it wakes: it requires the module of that name
// ("/" read as "."), calls the global <Class>.New of the name's last dotted
// part, stores the mapped objects, the preset values, gameObject, transform
// and luaBehaviour in the new table and calls its Awake. The table then
// receives Start, OnEnable, OnDisable, the focus and pause flags, FixedUpdate,
// Update and OnDestroy (each only when it has the function, with the table as
// first argument). Every component, bound or not, wires UI events to Lua
// functions, runs its per-tick functions and reports Escape (1) and Home (2)
// to GlobalListener.OnApplicationExitGame in each frame the key goes down.
//
// A click or toggle function is recorded under the target's instance id; a
// second registration for a recorded target is an error to the calling
// script. A removed or cleared function keeps its control's listener, which
// from then on does nothing.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "brevin/core/state/LuaFunction.h"
#include "brevin/core/state/LuaTableCaller.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "frame/lua/behaviour/ObjectDictionaries.h"
#include "frame/mvc/managers/View.h"

namespace App {
class IProgress;
}
class AppRoot;
class ValueFollowProgress;

namespace engine {
class Behaviour;
class Text;
class Tween;
}  // namespace engine

namespace DravikGame {

class SoundManager;

class LuaBehaviour : public View {
public:
    // A Lua function a control's listener calls while it is still held.
    struct Held {
        brevin::LuaFunction fn;
    };
    using FunctionMap = std::map<std::string, std::shared_ptr<Held>>;

    LuaBehaviour() = default;

    // Preset by templates.
    std::string _luaScriptName;
    GameObjectDictionary _objectMapping;
    CommonValueDictionary _variables;

    engine::Ref<DravikGame::SoundManager> smanager;
    brevin::LuaFunction fixedUpdateFunc;
    brevin::LuaFunction updateFunc;
    FunctionMap buttons;
    FunctionMap Toggles;
    FunctionMap Sliders;
    FunctionMap longPress;

    // The bound table (empty when nothing was bound).
    const brevin::LuaRef& luaObject() const { return table_.table(); }

    void buttonClickHandler(const std::string& handlerName);
    // EnhanceScrollView::AddItem (the UI parts, LuaUiParts); nulls are ignored.
    void AddItem(engine::Behaviour* view, engine::Behaviour* item);
    std::shared_ptr<App::IProgress> CreateProgress(int type);
    void SetValueFollowProgressParams(ValueFollowProgress* progress, float param);
    float GetProgress(App::IProgress* progress);
    void SetProgress(App::IProgress* progress, float value);
    AppRoot* GetAppRoot();

    void AddFixedUpdateFunc(brevin::LuaFunction f) { fixedUpdateFunc = std::move(f); }
    void AddUpdateFunc(brevin::LuaFunction f) { updateFunc = std::move(f); }
    void RemoveFixedUpdateFunc() { fixedUpdateFunc.Release(); }

    void AddClick(engine::GameObject* go, brevin::LuaFunction f) { AddClick(go, std::move(f), true); }
    void AddClick(engine::GameObject* go, brevin::LuaFunction f, bool needSound);
    void AddToggle(engine::GameObject* go, brevin::LuaFunction f);
    void AddSlider(engine::GameObject* go, brevin::LuaFunction f);
    void AddScrollRect(engine::GameObject* go, brevin::LuaFunction f);
    void AddLongPress(engine::GameObject* go, brevin::LuaFunction f);
    void AddPressDown(engine::GameObject* go, brevin::LuaFunction f);
    void AddPressUp(engine::GameObject* go, brevin::LuaFunction f);
    void RemoveClick(engine::GameObject* go) { Remove(buttons, go); }
    void RemoveToggle(engine::GameObject* go) { Remove(Toggles, go); }
    void RemoveSlider(engine::GameObject* go) { Remove(Sliders, go); }
    void RemoveLongPress(engine::GameObject* go) { Remove(longPress, go); }
    void ClearClick() { Clear(buttons); }
    void ClearToggle() { Clear(Toggles); }
    void ClearSlider() { Clear(Sliders); }
    void ClearLongPress() { Clear(longPress); }

    static engine::Vector2 Lerp2D(engine::Vector2 a, engine::Vector2 b, float t);
    static std::vector<engine::Vector3> PointList(const std::vector<engine::Vector3>& path, int pointSize);
    static engine::Vector3 Interp(const std::vector<engine::Vector3>& path, float t);
    // Tweens the colour of the object's image to toValue and its alpha to alpha, together.
    void SetImgAlpha(engine::GameObject* go, engine::Color toValue, float duration, float alpha);
    // The summed advances of the message's characters at the text's font size and style.
    static int CalculateLengthOfText(const std::string& message, engine::Text* text);
    static void KillDOTween(engine::Tween* tween, bool complete);

    // The destroy handler: the table's OnDestroy, the function maps cleared, a debug line.
    void OnDestroyHandler();
    // For subclasses: the function "OnClick" of the Lua table named like this object.
    void OnClick();
    void OnClickEvent(engine::GameObject* go);

    // The instance id of the object as text.
    static std::string KeyOf(const engine::GameObject* go);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

private:
    void Bind();
    // table[name](table, args...) when the table has that function; a Lua error throws LuaError.
    void CallTable(const char* name);
    void CallTable(const char* name, bool flag);
    void PlayClickSound();
    void Record(FunctionMap& map, const engine::GameObject* go, const std::shared_ptr<Held>& held,
                const char* operation);
    static void Remove(FunctionMap& map, const engine::GameObject* go);
    static void Clear(FunctionMap& map);
    static void ReportKeys();

    // The bound table: its functions by name, Update as the cached tick.
    brevin::LuaTableCaller table_;
    bool bound_ = false;
};

}  // namespace DravikGame
