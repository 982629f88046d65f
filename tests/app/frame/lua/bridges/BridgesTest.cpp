/*
 * Tests what scripts reach through LuaHelper and ReflectionHelper. The LuaHelper tests register
 * managers with the facade and compare what each getter returns to Lua with the registered object,
 * then cover absent managers, types and payloads. The ReflectionHelper tests bind a small native
 * class and use it by name: creating it, calling methods, reading and writing fields, adding
 * components and wiring UI events. Failures there are logged as errors and give nil, so those
 * tests hold a log capture throughout and count its error lines.
 */
#include <gtest/gtest.h>

#include <string>

#include "brevin/core/binder/Class.h"
#include "engine/core/Debug.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "frame/lua/DictionaryManager.h"
#include "frame/lua/behaviour/LuaBehaviour.h"
#include "frame/lua/forwarders/CollisionHelper.h"
#include "frame/lua/forwarders/QuelvoHelper.h"
#include "frame/net/NetworkManager.h"
#include "frame/panels/PanelManager.h"
#include "frame/sound/SoundManager.h"
#include "frame/startup/AppRoot.h"
#include "services/analytics/AFEventManager.h"
#include "services/analytics/FireBaseManager.h"
#include "services/notifications/NotificationMessageScripts.h"
#include "services/signin/GameCenterManager.h"
#include "services/signin/GooglePlayManger.h"
#include "services/social/FacebookManager.h"
#include "services/store/IAPManager.h"
#include "support/LuaComponentsFixture.h"
#include "ui/media/SpriteManager.h"

namespace {

using engine::GameObject;

class LuaHelperTest : public LuaComponentsFixture {};

TEST_F(LuaHelperTest, EveryGetterGivesTheRegisteredManager) {
    using namespace DravikGame;
    auto& f = Facade();
    f.AddManager<PanelManager>("PanelManager");
    f.AddManager<SoundManager>("SoundManager");
    f.AddManager<NetworkManager>("NetworkManager");
    f.AddManager<NotificationMessageScripts>("NotificationMessageScripts");
    f.AddManager<IAPManager>("IAPManager");
    f.AddManager<FireBaseManager>("FireBaseManager");
    f.AddManager<GooglePlayManger>("GooglePlayManger");
    f.AddManager<GameCenterManager>("GameCenterManager");
    f.AddManager<FacebookManager>("FacebookManager");
    f.AddManager<AFEventManager>("AFEventManager");
    // This manager lives in the global namespace, while the using directive above covers
    // DravikGame.
    f.AddManager<::DictionaryManager>("DictionaryManager");
    f.AddManager<SpriteManager>("SpriteManager");
    // Getter name, then the key in the facade. Both are spelled out because one cannot be derived
    // from the other: GetNetManager gives "NetworkManager", and GetGameCenterManger gives
    // "GameCenterManager".
    const char* getters[][2] = {
        {"GetPanelManager", "PanelManager"},
        {"GetNetManager", "NetworkManager"},
        {"GetSoundManager", "SoundManager"},
        {"GetNotificationMessage", "NotificationMessageScripts"},
        {"GetIAPManager", "IAPManager"},
        {"GetFireBaseManager", "FireBaseManager"},
        {"GetGooglePlayManger", "GooglePlayManger"},
        {"GetGameCenterManger", "GameCenterManager"},
        {"GetFacebookManger", "FacebookManager"},
        {"GetAFEventManager", "AFEventManager"},
        {"GetDictionaryManager", "DictionaryManager"},
        {"GetSpriteManager", "SpriteManager"},
    };
    lua_State* L = State().L();
    for (const auto& g : getters) {
        Run(std::string("GOT = LuaHelper.") + g[0] + "()");
        lua_getglobal(L, "GOT");
        // Reads the native pointer before the pop. The value also stays in the global GOT, so it
        // cannot be collected in between.
        auto* got = brevin::Stack<engine::Component*>::Get(L, -1);
        lua_pop(L, 1);
        EXPECT_EQ(got, f.GetManager(g[1])) << g[0];
        // Needed beside the comparison above, which would also pass if both sides were null.
        EXPECT_NE(got, nullptr) << g[0];
    }
    EXPECT_EQ(Eval("LuaHelper.GetFPS()"), "nil");
    // No resource manager was registered by this test, yet the getter gives one, and two calls
    // give the same object.
    EXPECT_EQ(
        Eval("LuaHelper.GetResManager() ~= nil and LuaHelper.GetResManager() == LuaHelper.GetResManager()"),
        "true");
}

TEST_F(LuaHelperTest, GettersOfMissingManagersTimerTypesAndPayloads) {
    EXPECT_EQ(Eval("LuaHelper.GetPanelManager()"), "nil");
    EXPECT_EQ(Eval("LuaHelper.GetTimer()"), "nil");  // no app root
    // The timer comes from the app root, so the getter that just gave nil works once this
    // component exists.
    root->AddComponent<AppRoot>();
    EXPECT_EQ(Eval("LuaHelper.GetTimer() == AppRoot.GetInstance().timer"), "true");
    // The full dotted name leads to the very class table that scripts see, and an unknown name
    // gives nil.
    EXPECT_EQ(Eval("LuaHelper.GetType('DravikGame.LuaBehaviour') == DravikGame.LuaBehaviour"), "true");
    EXPECT_EQ(Eval("LuaHelper.GetType('Nope')"), "nil");
    // Lua turns \0 into a zero byte, so the string is a, zero, b. The noted length of 3 shows that
    // it is not cut at the zero.
    Run("LuaHelper.OnCallLuaFunc('a\\0b', function(s) Note(#s) end)");
    Run("LuaHelper.OnJsonCallFunc('{\"k\":1}', function(s) Note(s) end)");
    // A nil or a number in place of the function is passed over without an error and without a
    // note.
    Run("LuaHelper.OnJsonCallFunc('x', nil) LuaHelper.OnCallLuaFunc('x', 3)");
    EXPECT_EQ(TakeLog(), "3,{\"k\":1}");
}

// A class with a constructor scripts cannot call, a field, and methods of each kind.
struct Probe {
    int count = 0;
    std::string label;
    std::string Describe(engine::GameObject* go, int n, const std::string& s) const {
        // Shows which arguments arrived: a null object, 3 and "go" give "none:3:go".
        return std::string(go == nullptr ? "none" : "some") + ":" + std::to_string(n) + ":" + s;
    }
    int Twice(int n) const { return n * 2; }
    int Zero() const { return 0; }
    static int Add(int a, int b) { return a + b; }
};

class ReflectionHelperTest : public LuaComponentsFixture {
protected:
    void SetUp() override {
        LuaComponentsFixture::SetUp();
        // The non-public constructor leaves Probe without a New in Lua, while CreateInstance can
        // still build it. "Twice2" is registered twice on purpose, so that looking it up by name
        // alone is ambiguous.
        brevin::Class<Probe>(State(), "DravikGame", "Probe")
            .NonPublicCtor<>()
            .Property("count", &Probe::count)
            .Property("label", &Probe::label)
            .Method("Describe", &Probe::Describe)
            .Method("Twice", &Probe::Twice)
            .Method("Zero", &Probe::Zero)
            .Method("Twice2", &Probe::Twice)
            .Method("Twice2", [](const Probe&, int a, int b) { return a + b; })
            .StaticMethod("Add", &Probe::Add);
        // Many tests here provoke errors, so the console echo is off for each test and switched
        // back on in TearDown.
        engine::Debug::SetEcho(false);
    }
    void TearDown() override {
        engine::Debug::SetEcho(true);
        LuaComponentsFixture::TearDown();
    }
    // As a member it records from before SetUp until after TearDown; a test that counts lines
    // clears it first where earlier ones would interfere.
    engine::LogCapture capture;
};

TEST_F(ReflectionHelperTest, CreatesCallsAndReadsThroughTheRegistry) {
    EXPECT_EQ(Eval("DravikGame.Probe.New"), "nil");  // scripts cannot construct it
    Run("P = ReflectionHelper.CreateInstance('DravikGame.Probe')");
    EXPECT_EQ(Eval("P ~= nil"), "true");
    // Both values are passed as strings, and '7' is converted because count is an int.
    Run("ReflectionHelper.SetField(P, 'count', '7') ReflectionHelper.SetField(P, 'label', 'x')");
    EXPECT_EQ(Eval("ReflectionHelper.GetField(P, 'count') .. ReflectionHelper.GetField(P, 'label')"), "7x");
    // A parameter that takes an object gets nothing; values convert.
    EXPECT_EQ(Eval("ReflectionHelper.UseMethod(P, 'Describe', P, '3', 'go')"), "none:3:go");
    EXPECT_EQ(Eval("ReflectionHelper.UseMethod(P, 'Twice', 21)"), "42");
    // Zero takes no parameters and the extra argument is ignored, whereas a method that has
    // parameters must get the exact number, as the next test shows.
    EXPECT_EQ(Eval("ReflectionHelper.UseMethod(P, 'Zero', 'ignored')"), "0");
    // The number 2 and the string '3' both become ints, so the sum is 5.
    EXPECT_EQ(Eval("ReflectionHelper.UseStaticMethod('DravikGame.Probe', 'Add', 2, '3')"), "5");
    EXPECT_TRUE(capture.Lines(engine::LogLevel::Error).empty());
}

TEST_F(ReflectionHelperTest, FailuresAreErrorLinesAndGiveNothing) {
    Run("P = ReflectionHelper.CreateInstance('DravikGame.Probe')");
    // A call and a fragment of the error line it must log.
    struct Case {
        const char* call;
        const char* text;
    } cases[] = {
        {"ReflectionHelper.UseMethod(P, 'Twice', 1, 2)", "parameter count mismatch"},
        {"ReflectionHelper.UseMethod(P, 'Nope')", "no public method DravikGame.Probe.Nope"},
        {"ReflectionHelper.UseMethod(P, 'Twice2', 1)", "ambiguous method name"},
        {"ReflectionHelper.UseMethod(5, 'Twice', 1)", "not a bound object"},
        {"ReflectionHelper.UseMethod(P, 'Twice', 'abc')", "ReflectionHelper.UseMethod"},
        {"ReflectionHelper.UseStaticMethod('Nope', 'Add', 1, 2)", "no class named \"Nope\""},
        {"ReflectionHelper.GetField(P, 'missing')", "no public field DravikGame.Probe.missing"},
        {"ReflectionHelper.CreateInstance('Nope')", "no bound class Nope"},
        {"ReflectionHelper.AddComponent(nil, 'Button')", "the object is missing"},
        {"ReflectionHelper.AddComponent(GameObject.Find('root'), 'Util')", "is not a component class"},
    };
    for (const auto& c : cases) {
        // Each call must log exactly one error, so the lines of the call before it have to go
        // first.
        capture.Clear();
        EXPECT_EQ(Eval(c.call), "nil") << c.call;
        const auto errors = capture.Lines(engine::LogLevel::Error);
        // An ASSERT, since the next line reads errors[0].
        ASSERT_EQ(errors.size(), 1u) << c.call;
        EXPECT_NE(errors[0].find(c.text), std::string::npos) << errors[0];
    }
    capture.Clear();
    // Kept out of the table because SetField is a statement with no result to compare. 'x' cannot
    // become the int that count holds.
    Run("ReflectionHelper.SetField(P, 'count', 'x')");
    EXPECT_EQ(capture.Lines(engine::LogLevel::Error).size(), 1u);
}

TEST_F(ReflectionHelperTest, AddsComponentsAndWiresUiEventsByName) {
    auto* go = GameObject::Create("widget");
    SetGlobal("W", go);
    // The call returns the component it added, the same one that a lookup on the object finds.
    EXPECT_EQ(Eval("ReflectionHelper.AddComponent(W, 'Button') == W:GetComponent('Button')"), "true");
    auto* button = go->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    auto* slider = go->AddComponent<engine::Slider>();
    auto* field = go->AddComponent<engine::InputField>();
    auto* toggle = go->AddComponent<engine::Toggle>();
    // An event can be named by its property or by its getter, so 'onClick' and 'get_onClick' reach
    // the same event. The last argument names the kind of value passed on: with 'none' the
    // function gets only the object, hence "click2:nil", and an unknown kind still calls the
    // function, hence "any".
    Run(R"lua(
        ReflectionHelper.AddUIEventListener(W, 'Button', 'onClick', function(o) Note('click:' .. o.name) end, '')
        ReflectionHelper.AddUIEventListener(W, 'Button', 'get_onClick', function(o, x) Note('click2:' .. tostring(x)) end, 'none')
        ReflectionHelper.AddUIEventListener(W, 'Slider', 'onValueChanged', function(o, v) Note('slider:' .. v) end, 'float')
        ReflectionHelper.AddUIEventListener(W, 'InputField', 'onEndEdit', function(o, t) Note('end:' .. t) end, 'string')
        ReflectionHelper.AddUIEventListener(W, 'Toggle', 'onValueChanged', function(o, b) Note('toggle:' .. tostring(b)) end, 'bool')
        ReflectionHelper.AddUIEventListener(W, 'Slider', 'onValueChanged', function() Note('any') end, 'other')
    )lua");
    EXPECT_TRUE(capture.Lines(engine::LogLevel::Error).empty());
    button->onClick().Invoke();
    // Two listeners sit on this event, one of kind 'float' and one of kind 'other', and they run
    // in the order they were added.
    slider->set_value(0.5f);
    field->set_text("hey");
    field->ActivateInputField();
    // Ending the edit is what fires onEndEdit. Setting the text above adds no "end" note, so
    // "end:hey" appears once.
    field->DeactivateInputField();
    toggle->set_isOn(false);
    EXPECT_EQ(TakeLog(), "click:widget,click2:nil,slider:0.5,any,end:hey,toggle:false");
    // Wrong names and a listener kind the event does not carry.
    Run("ReflectionHelper.AddUIEventListener(W, 'Image', 'onClick', function() end, '')");
    Run("ReflectionHelper.AddUIEventListener(W, 'Button', 'onNothing', function() end, '')");
    Run("ReflectionHelper.AddUIEventListener(W, 'Button', 'onClick', function() end, 'float')");
    // One error line for each of the three calls: a component that W does not have, an event name
    // that Button lacks, and a float listener on a click that carries no value.
    EXPECT_EQ(capture.Lines(engine::LogLevel::Error).size(), 3u);
}

}  // namespace
