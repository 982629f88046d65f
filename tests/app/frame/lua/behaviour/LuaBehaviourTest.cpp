/*
 * Drives LuaBehaviour with small scripts written at test time and checks binding, lifecycle calls,
 * per-frame functions, UI listeners and helper calls. The scripts report through Note; TakeLog
 * returns the notes joined by commas and empties them, so each expected string checks order and
 * count as well as content. A behaviour is bound by setting its script name while its object is
 * inactive and then activating it. The UI tests add a screen that takes injected pointer events
 * and a sound manager that records. The last test builds the same world by hand on a thread with a
 * small stack.
 */
#include <gtest/gtest.h>
#include <pthread.h>

#include <string>
#include <vector>

#include "brevin/core/state/CallDepth.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Slider.h"
#include "frame/lua/behaviour/LuaBehaviour.h"
#include "frame/sound/SoundManager.h"
#include "resources/bundles/paths/Global.h"
#include "support/LuaComponentsFixture.h"
#include "support/UiTestSupport.h"

namespace {

using DravikGame::LuaBehaviour;
using engine::GameObject;

// Records the effects it is asked to play.
struct RecordingSound : DravikGame::SoundManager {
    std::vector<std::string> played;
    // Keeps bundle and name as one string: "sound" and "system_click" become "sound/system_click".
    void PlayEffect(const std::string& bundle, const std::string& name) override {
        played.push_back(bundle + "/" + name);
    }
};

class LuaBehaviourTest : public LuaComponentsFixture {
protected:
    // A behaviour on a new object, bound to the script name (set before it wakes).
    LuaBehaviour* Bound(const std::string& scriptName, const std::string& objectName = "panel") {
        auto* go = GameObject::Create(objectName);
        // The object is switched off before the component is added, so adding it does not wake it.
        // Otherwise Awake would run with an empty script name and no wired fields.
        go->SetActive(false);
        auto* b = go->AddComponent<LuaBehaviour>();
        b->_luaScriptName = scriptName;
        // Runs after the name is set and before activation, the point where a test can still fill
        // the mapping and variables that Awake reads.
        configure(*b);
        // Activation runs Awake and OnEnable at once, so "New", "Awake:..." and "OnEnable" are
        // already noted when this returns.
        go->SetActive(true);
        return b;
    }
    // Does nothing by default; a test replaces it before it calls Bound.
    std::function<void(LuaBehaviour&)> configure = [](LuaBehaviour&) {};

    // Writes a module that defines a global table called cls and returns nothing: the behaviour
    // finds New through the global named by the last dotted part, so "a/b/C" needs cls "C". Fields
    // that were not wired show as nil, as in "Awake:panel:true:true:nil:nil".
    void WriteClass(const std::string& path, const std::string& cls) {
        scripts.Write(path, cls + " = {}\n" + cls + ".__index = " + cls + "\n" + "function " + cls +
                                ".New() Note('New') return setmetatable({}, " + cls + ") end\n" +
                                R"lua(
            local C = )lua" + cls +
                                R"lua(
            function C:Awake() Note('Awake:' .. self.gameObject.name .. ':' .. tostring(self.transform ~= nil) ..
                ':' .. tostring(self.luaBehaviour ~= nil) .. ':' .. tostring(self.button and self.button.name) ..
                ':' .. tostring(self.label)) end
            function C:Start() Note('Start') end
            function C:OnEnable() Note('OnEnable') end
            function C:OnDisable() Note('OnDisable') end
            function C:OnApplicationFocus(f) Note('Focus:' .. tostring(f)) end
            function C:OnApplicationPause(p) Note('Pause:' .. tostring(p)) end
            function C:FixedUpdate() Note('FixedUpdate') end
            function C:Update() Note('Update') end
            function C:OnDestroy() Note('OnDestroy') end
            function C:Greet() Note('Greet:' .. self.label) end
        )lua");
    }
};

TEST_F(LuaBehaviourTest, BindingASlashedNameRequiresTheModuleAndStoresTheFields) {
    WriteClass("a/b/C.lua", "C");
    auto* button = GameObject::Create("okButton");
    configure = [button](LuaBehaviour& b) {
        b._objectMapping.Set("button", button);
        b._variables.Set("label", "hi");
    };
    LuaBehaviour* b = Bound("a/b/C");
    EXPECT_EQ(b->_luaScriptName, "a.b.C");
    // The module is loaded under the dotted name, so scripts that require 'a.b.C' share this one
    // copy.
    EXPECT_EQ(Eval("package.loaded['a.b.C'] ~= nil"), "true");
    EXPECT_EQ(TakeLog(), "New,Awake:panel:true:true:okButton:hi,OnEnable");
    SetGlobal("B", b);
    // The script object and the component point at each other.
    EXPECT_EQ(Eval("B.luaObject.label .. ':' .. tostring(B.luaObject.luaBehaviour == B)"), "hi:true");
    b->buttonClickHandler("Greet");
    // A handler name the script lacks is passed over: nothing is thrown and no note is added.
    b->buttonClickHandler("Missing");
    EXPECT_EQ(TakeLog(), "Greet:hi");
}

TEST_F(LuaBehaviourTest, NamesThatBindNothing) {
    scripts.Write("Plain.lua", "Plain = {New = function() Note('New') return {} end}");
    scripts.Write("x/NoNew.lua", "NoNew = {}");
    engine::LogCapture capture;
    // The errors below are expected, so they are kept off the console; the capture still receives
    // them.
    engine::Debug::SetEcho(false);
    EXPECT_FALSE(Bound("Plain")->luaObject().IsValid());  // no dotted part: no class name
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "names no class"));
    capture.Clear();
    EXPECT_FALSE(Bound("x/Missing")->luaObject().IsValid());
    // The message carries the dotted form of the name, not the slashed one that was set.
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "x.Missing"));
    capture.Clear();
    EXPECT_FALSE(Bound("x/NoNew")->luaObject().IsValid());
    EXPECT_TRUE(capture.Contains("Lua function NoNew.New not exists"));
    // A class without New is reported below the error level, unlike the two cases above.
    EXPECT_TRUE(capture.Lines(engine::LogLevel::Error).empty());
    EXPECT_FALSE(Bound("")->luaObject().IsValid());
    engine::Debug::SetEcho(true);
    // Plain.New would have noted "New", so an empty log shows that it was never called.
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(LuaBehaviourTest, ForwardsTheLifecycleWithItsFlags) {
    WriteClass("ui/Panel.lua", "Panel");
    // A global flag shared by the whole process, so it is cleared again before the checks.
    Ostrel::Game::Global::log_on_screen = true;
    engine::LogCapture capture;
    LuaBehaviour* b = Bound("ui/Panel");
    player.Step(0.02);  // Start, one fixed step, Update
    player.loop().SendApplicationFocus(false);
    player.loop().SendApplicationPause(true);
    b->gameObject()->SetActive(false);
    b->gameObject()->SetActive(true);
    // The object is active again here, so this one call gives both OnDisable and OnDestroy, in
    // that order. That accounts for the second OnDisable in the expected string.
    engine::Object::DestroyImmediate(b->gameObject());
    Ostrel::Game::Global::log_on_screen = false;
    EXPECT_EQ(TakeLog(),
              "New,Awake:panel:true:true:nil:nil,OnEnable,Start,FixedUpdate,Update,Focus:false,Pause:true,"
              "OnDisable,OnEnable,OnDisable,OnDestroy");
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "~panel was destroy!"));
}

TEST_F(LuaBehaviourTest, EachFrameRunsTheTickFunctionThenUpdateThenReportsKeysInEveryComponent) {
    WriteClass("ui/Panel.lua", "Panel");
    Run("GlobalListener = {OnApplicationExitGame = function(k) Note('Exit' .. k) end}");
    LuaBehaviour* bound = Bound("ui/Panel");
    auto* plain1 = GameObject::Create("p1")->AddComponent<LuaBehaviour>();
    // This component has neither a script nor a tick function, yet it still reports keys. With the
    // other two that makes three Exit notes in a frame.
    GameObject::Create("p2")->AddComponent<LuaBehaviour>();
    SetGlobal("P", plain1);
    Run("P:AddUpdateFunc(function(dt) Note('tick') end)");
    SetGlobal("B", bound);
    Run("B:AddUpdateFunc(function(dt) Note('btick' .. dt) end) B:AddFixedUpdateFunc(function(dt) "
        "Note('fixed' .. dt) end)");
    player.Step(0.02);
    // Drops the notes of binding and of the first frame, which include Start, so the next check
    // covers a single frame.
    TakeLog();
    engine::Input::InjectKeyDown(engine::KeyCode::Escape);
    player.Step(0.015625);  // below a fixed step: no FixedUpdate in this frame
    // The components run one after another in the order they were made: the first does its tick
    // function, Update and key report, then p1 its tick and report, then p2 its report alone.
    // Escape reaches the listener as 1. The step is 1/64, which is exact in binary and so prints
    // in full.
    EXPECT_EQ(TakeLog(), "btick0.015625,Update,Exit1,tick,Exit1,Exit1");
    engine::Input::InjectKeyUp(engine::KeyCode::Escape);
    engine::Input::InjectKeyDown(engine::KeyCode::Home);
    // After this no "fixed" note may appear, while the script's own FixedUpdate goes on.
    Run("B:RemoveFixedUpdateFunc()");
    player.Step(0.02);
    engine::Input::InjectKeyUp(engine::KeyCode::Home);
    player.Step(0.02);
    // Home arrives as 2, and the second frame, after the key is up, has no Exit notes. The step of
    // 0.02 is held as a float and prints from Lua with 14 significant digits as 0.019999999552965.
    EXPECT_EQ(TakeLog(),
              "FixedUpdate,btick0.019999999552965,Update,Exit2,tick,Exit2,Exit2,"
              "FixedUpdate,btick0.019999999552965,Update,tick");
}

TEST_F(LuaBehaviourTest, AFailingOnDestroyStillReleasesTheWiredFunctions) {
    scripts.Write("ui/Bad.lua", R"lua(
        Bad = {}
        Bad.__index = Bad
        function Bad.New() return setmetatable({}, Bad) end
        function Bad:OnDestroy() error('boom') end
    )lua");
    testsupport::UiScreen ui;
    LuaBehaviour* b = Bound("ui/Bad");
    SetGlobal("B", b);
    SetGlobal("A", ui.Rect("a", 100, 100, 80, 40));
    // The last argument, false, turns the click sound off; this test registers no sound manager.
    Run("B:AddClick(A, function() Note('click') end, false)");
    engine::LogCapture capture;
    engine::Debug::SetEcho(false);
    // The script's error must not escape from this call. It is logged at exception level, and the
    // rest of the clean-up still takes place.
    engine::Object::DestroyImmediate(b->gameObject());
    engine::Debug::SetEcho(true);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Exception, "boom"));
    // The button belongs to the screen and outlives the behaviour, so a click can still reach it;
    // the function wired to it must no longer run.
    ui.events->InjectClick({100, 100});
    EXPECT_EQ(TakeLog(), "");
}

class LuaBehaviourUiTest : public LuaBehaviourTest {
protected:
    // The behaviour made here has no script name, so no Lua object is bound to it. The tests below
    // therefore show that listeners and helpers work without a script.
    void SetUp() override {
        LuaBehaviourTest::SetUp();
        ui = std::make_unique<testsupport::UiScreen>();
        Facade().AddManager<RecordingSound>("SoundManager");
        sound = Facade().GetManager<RecordingSound>("SoundManager");
        behaviour = GameObject::Create("panel")->AddComponent<LuaBehaviour>();
        SetGlobal("B", behaviour);
    }
    // A pointer because the screen can be made only after the base set-up has run.
    std::unique_ptr<testsupport::UiScreen> ui;
    RecordingSound* sound = nullptr;
    LuaBehaviour* behaviour = nullptr;
};

TEST_F(LuaBehaviourUiTest, ClicksCallWithAndWithoutTheClickSound) {
    // The numbers are centre and size, so "a" covers x 60 to 140 and y 80 to 120, and "q" x 260 to
    // 340. The clicks below land in their middles.
    SetGlobal("A", ui->Rect("a", 100, 100, 80, 40));
    SetGlobal("Q", ui->Rect("q", 300, 100, 80, 40));
    Run("B:AddClick(A, function(go) Note('click:' .. go.name) end)");
    Run("B:AddClick(Q, function(go) Note('quiet:' .. go.name) end, false)");
    ui->events->InjectClick({100, 100});
    ui->events->InjectClick({300, 100});
    EXPECT_EQ(TakeLog(), "click:a,quiet:q");
    // Two clicks but one sound: it plays by default, and the false passed for Q leaves it out.
    EXPECT_EQ(sound->played, (std::vector<std::string>{"sound/system_click"}));
    // Not a live function, or no object: nothing.
    Run("B:AddClick(nil, function() end) B:AddClick(Q, 5)");
    // Still only A and Q: neither the nil target nor the 5 given as a function added an entry.
    EXPECT_EQ(behaviour->buttons.size(), 2u);
}

TEST_F(LuaBehaviourUiTest, ASecondClickForOneTargetIsAScriptErrorAndAddsNoListener) {
    SetGlobal("A", ui->Rect("a", 100, 100, 80, 40));
    Run("B:AddClick(A, function() Note('first') end)");
    // pcall keeps the error inside Lua, so its text can be read from ERR afterwards.
    Run("OK, ERR = pcall(function() B:AddClick(A, function() Note('second') end) end)");
    EXPECT_EQ(Eval("OK"), "false");
    EXPECT_NE(Eval("ERR").find("already has a function"), std::string::npos) << Eval("ERR");
    ui->events->InjectClick({100, 100});
    // One note: the first function stays wired and the refused one never runs.
    EXPECT_EQ(TakeLog(), "first");
}

TEST_F(LuaBehaviourUiTest, RemovedAndClearedFunctionsLeaveSilentListeners) {
    auto* a = ui->Rect("a", 100, 100, 80, 40);
    SetGlobal("A", a);
    SetGlobal("T", ui->Rect("t", 300, 100, 80, 40));
    Run("B:AddClick(A, function() Note('click') end) B:AddToggle(T, function() Note('toggle') end)");
    // Removing a click from T, which has only a toggle function, is allowed and does nothing;
    // ClearToggle is what drops that function.
    Run("B:RemoveClick(A) B:RemoveClick(T) B:ClearToggle()");
    engine::LogCapture capture;
    ui->events->InjectClick({100, 100});
    ui->events->InjectClick({300, 100});
    EXPECT_EQ(TakeLog(), "");
    // The listeners stay on the widgets, so the clicks do reach them. They must find no function
    // and stay silent, without even a log line.
    EXPECT_TRUE(capture.Entries().empty());
    EXPECT_TRUE(behaviour->buttons.empty());
    // The target can take a new function; the old listener still does nothing.
    Run("B:AddClick(A, function() Note('again') end)");
    ui->events->InjectClick({100, 100});
    // One note and not two: the old listener does not pick up the new function registered for the
    // same target.
    EXPECT_EQ(TakeLog(), "again");
}

TEST_F(LuaBehaviourUiTest, TogglesSlidersScrollViewsAndPressesReachTheirFunctions) {
    SetGlobal("T", ui->Rect("t", 100, 100, 50, 50));
    auto* sliderGo = ui->Rect("s", 400, 100, 200, 20);  // x 300..500
    SetGlobal("S", sliderGo);
    auto* view = ui->Rect("view", 200, 400, 200, 200);
    auto* content = ui->Rect("content", 200, 200, 200, 600, view, false);
    SetGlobal("V", view);
    SetGlobal("L", ui->Rect("long", 700, 100, 50, 50));
    Run(R"lua(
        B:AddToggle(T, function(go, on) Note('toggle:' .. go.name .. ':' .. tostring(on)) end)
        B:AddSlider(S, function(go, v) Note('slider:' .. go.name .. ':' .. v) end)
        B:AddScrollRect(V, function(go, p) Note(string.format('scroll:%s:%.2f', go.name, p.y)) end)
        B:AddLongPress(L, function(go) Note('long:' .. go.name) end)
    )lua");
    auto* scroll = view->GetComponent<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    // The scroll view's content is set here, after AddScrollRect. It is 600 high in a view of 200,
    // which leaves 400 to travel.
    scroll->set_content(content->GetComponent<engine::RectTransform>());
    // Clamped movement without inertia makes the content follow the pointer exactly, so the result
    // depends on the drag alone.
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    scroll->inertia = false;
    player.Step(0.02);
    ui->events->InjectClick({100, 100});  // on -> off
    // The slider spans x 300 to 500, so (350 - 300) / 200 = 0.25.
    ui->events->InjectClick({350, 100});  // a quarter along
    ui->events->InjectPointerDown({200, 400});
    // This first move starts the drag. The travel is counted from here, 611 - 411 = 200, and 200 /
    // 400 gives the 0.50 in the log; counting from 400 would give 211.
    ui->events->InjectPointerMove({200, 411});
    ui->events->InjectPointerMove({200, 611});  // the content up by 200 of its 400 travel
    ui->events->InjectPointerUp({200, 611});
    player.Step(0.02);
    ui->events->InjectPointerDown({700, 100});
    player.StepFrames(30, 0.02);  // held 0.6 s
    ui->events->InjectPointerUp({700, 100});
    // One note for each widget, so the long press is reported once however many frames the hold
    // lasts.
    EXPECT_EQ(TakeLog(), "toggle:t:false,slider:s:0.25,scroll:view:0.50,long:long");
}

TEST_F(LuaBehaviourUiTest, SmallOperations) {
    auto* textGo = ui->Rect("text", 100, 100, 100, 40, nullptr, false);
    auto* text = textGo->AddComponent<engine::Text>();
    // 'W' is 1.0 wide and other characters 0.5, in units of the font size. At size 20, "aW"
    // measures 10 + 20 = 30.
    text->set_font(engine::Font::Create("Test", {{U'W', 1.0f}}, 0.5f));
    text->fontSize = 20;
    SetGlobal("Txt", text);
    auto* img = ui->Rect("img", 300, 100, 100, 40);
    SetGlobal("Img", img);
    EXPECT_EQ(Eval("B:CalculateLengthOfText('aW', Txt)"), "30");
    EXPECT_EQ(Eval("B:GetProgress(nil)"), "0");
    // A factor of 2 is held to 1, so y stops at 20 and does not run on to 40.
    EXPECT_EQ(Eval("B:Lerp2D(Vector2.New(0, 0), Vector2.New(10, 20), 2).y"), "20");
    // The start point is not part of the result: a path from x 0 to 2 gives two points, and the
    // first lies at x 1.
    EXPECT_EQ(Eval("#B:PointList({Vector3.New(0, 0, 0), Vector3.New(2, 0, 0)}, 1)"), "2");
    EXPECT_EQ(Eval("B:PointList({Vector3.New(0, 0, 0), Vector3.New(2, 0, 0)}, 1)[1].x"), "1");
    Run("B:SetImgAlpha(Img, Color.New(1, 0, 0, 1), 0.5, 0.25)");
    // 30 steps of 0.02 make 0.6 s, enough for the alpha to reach the last argument, 0.25.
    player.StepFrames(30, 0.02);
    auto* image = img->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    const engine::Color c = image->color();
    EXPECT_FLOAT_EQ(c.g, 0.0f);
    EXPECT_FLOAT_EQ(c.a, 0.25f);
    // This object carries a Text, and the call raises a script error, which pcall catches.
    Run("OK = pcall(function() B:SetImgAlpha(Txt.gameObject, Color.New(1, 0, 0, 1), 1, 1) end)");
    EXPECT_EQ(Eval("OK"), "false");
}

// Runs body on a thread of its own whose stack is `bytes` long, as the smaller
// threads of a phone have; the world the body makes lives on that thread.
void RunOnStack(std::size_t bytes, void (*body)()) {
    // The stack size is fixed when a thread is created, so it goes into the attributes first. A
    // failed ASSERT leaves only this function.
    pthread_attr_t attr;
    ASSERT_EQ(pthread_attr_init(&attr), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&attr, bytes), 0);
    pthread_t thread;
    // Adapts body to the signature that pthread_create needs; it captures nothing, so it converts
    // to a plain function pointer. body itself travels as the thread's argument.
    auto run = [](void* arg) -> void* {
        reinterpret_cast<void (*)()>(arg)();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attr, run, reinterpret_cast<void*>(body)), 0);
    pthread_attr_destroy(&attr);
    // Waits for the body, so its failures belong to the running test and nothing outlives it.
    pthread_join(thread, nullptr);
}

// The fixture's world, made and ended by hand on the thread that uses it.
struct BehaviourWorld : LuaBehaviourTest {
    // The test runner does not manage this object, so the constructor and destructor stand in for
    // its SetUp and TearDown calls. Both then run on the thread that declares the variable.
    BehaviourWorld() { SetUp(); }
    ~BehaviourWorld() override { TearDown(); }
    // Pure virtual in the test base; without a definition the struct could not be instantiated.
    void TestBody() override {}
    using LuaBehaviourTest::Bound;
    using LuaBehaviourTest::Eval;
    using LuaBehaviourTest::scripts;
    using LuaBehaviourTest::SetGlobal;
};

// A button handler that clicks its own button again goes through native code
// on every level; it stops with the Lua error "stack overflow" at the native
// call-depth limit, well inside a 1 MB stack, and the behaviour works after it.
TEST(LuaBehaviourRecursion, AButtonHandlerThatClicksItselfStopsWithAStackOverflow) {
    // The lambda captures nothing, as it has to become a plain function pointer.
    RunOnStack(1024 * 1024, [] {
        BehaviourWorld world;
        world.scripts.Write("ui/Loop.lua", R"lua(
            Loop = {}
            Loop.__index = Loop
            function Loop.New() return setmetatable({depth = 0}, Loop) end
            function Loop:Again()
                self.depth = self.depth + 1
                self.luaBehaviour:buttonClickHandler('Again')
            end
            function Loop:Reset() self.depth = 0 end
        )lua");
        LuaBehaviour* b = world.Bound("ui/Loop");
        ASSERT_TRUE(b->luaObject().IsValid());
        std::string error;
        try {
            b->buttonClickHandler("Again");
        } catch (const std::exception& e) {
            // The Lua error crosses into C++ as an exception. Its text is kept so that the checks
            // run after the stack has unwound.
            error = e.what();
        }
        EXPECT_NE(error.find("stack overflow"), std::string::npos) << error;
        // Every level has to give back its count while unwinding; a leftover would lower the limit
        // for later calls.
        EXPECT_EQ(brevin::CallDepth::Current(), 0);
        world.SetGlobal("B", b);
        const int depth = std::stoi(world.Eval("B.luaObject.depth"));
        EXPECT_GT(depth, 1);
        // Each run of Again adds one to depth and passes through native code at least once, so
        // depth cannot exceed the limit.
        EXPECT_LE(depth, brevin::CallDepth::kLimit);
        b->buttonClickHandler("Reset");
        EXPECT_EQ(world.Eval("B.luaObject.depth"), "0");
    });
}

}  // namespace
