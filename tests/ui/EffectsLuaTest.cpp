// The bound effect, animation, helper and media classes as scripts use them.
#include <gtest/gtest.h>

#include <string>

#include "brevin/core/state/State.h"
#include "brevin/engine/EngineAnimationLua.h"
#include "brevin/engine/EngineEffectsLua.h"
#include "brevin/engine/EngineGraphicsLua.h"
#include "brevin/engine/EngineLua.h"
#include "brevin/engine/EngineUiLua.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/GL.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "frame/lua/LuaComponentsLua.h"
#include "frame/lua/LuaManager.h"
#include "frame/mvc/facade/AppFacade.h"
#include "frame/startup/HostConfig.h"
#include "frame/startup/HostLua.h"
#include "frame/util/UtilLua.h"
#include "framework/core/FrameworkLua.h"
#include "support/StartUpTestSupport.h"
#include "support/SteppedPlayer.h"
#include "support/TempFolder.h"
#include "ui/anim/AnimComponents.h"
#include "ui/anim/AnimLua.h"
#include "ui/anim/AnimationEvents.h"
#include "ui/anim/ParticleSystemScaleUtil.h"
#include "ui/helpers/HelpersComponents.h"
#include "ui/helpers/HelpersLua.h"
#include "ui/lines/LinesComponents.h"
#include "ui/lines/LinesLua.h"
#include "ui/movie/ControlShader.h"
#include "ui/movie/MovieComponents.h"
#include "ui/movie/MovieLua.h"

namespace {

// Brings up the host with a real Lua manager, so scripts reach the classes through the same
// bindings and component names as in the app. Scripts report through the global Note, and the
// tests compare what TakeLog returns.
class EffectsLuaTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The facade and its managers live in a singleton that outlasts a test, so they are reset
        // both before and after each one.
        testsupport::ResetStartUp();
        // Scripts add components by name, as in AddComponent("DragPanel"), which works only for
        // names that are registered.
        RegisterLinesComponents();
        RegisterAnimComponents();
        RegisterHelpersComponents();
        RegisterMovieComponents();
        // The configuration has to be in place before the manager is added and started below,
        // because it supplies the script folder and the bindings for the Lua state. The lambda
        // keeps `this`, so it depends on the fixture until the reset in TearDown.
        testsupport::ConfigureHost([this](DravikGame::HostConfig& host) {
            host.scriptFolder = scripts.path();
            host.bindings = [](brevin::State& s) {
                brevin::RegisterEngine(s);
                brevin::RegisterEngineGraphics(s);
                brevin::RegisterEngineAnimation(s);
                brevin::RegisterEngineUi(s);
                brevin::RegisterEngineEffects(s);
                RegisterFrameworkLua(s);
                RegisterManagerBasesLua(s);
                RegisterUtilLua(s);
                RegisterHostLua(s);
                RegisterLinesLua(s);
                RegisterAnimLua(s);
                RegisterHelpersLua(s);
                RegisterMovieLua(s);
                RegisterLuaComponentsLua(s);
            };
        });
        engine::GameObject::Create("root");
        DravikGame::SingleT<DravikGame::AppFacade>::Instance().AddManager<LuaManager>("LuaManager");
        testsupport::RegisteredLuaManager().InitStart();
        // Note turns its argument into text first, because table.concat in TakeLog accepts strings
        // and numbers but raises an error on a boolean.
        Run("LOG = {}; function Note(s) LOG[#LOG + 1] = tostring(s) end");
    }
    void TearDown() override {
        // Drawn batches are recorded outside the fixture; left there, they would add to the batch
        // count of a later test.
        engine::GL::ClearRecord();
        testsupport::ResetStartUp();
    }
    static brevin::State& State() { return *testsupport::RegisteredLuaManager().getLuaState(); }
    static void Run(const std::string& code) { State().DoString(code); }
    // Joins the notes with commas and empties the list, so each expectation covers only what was
    // noted since the last call.
    static std::string TakeLog() {
        const std::string log = testsupport::LuaText("table.concat(LOG, ',')");
        Run("LOG = {}");
        return log;
    }

    testsupport::AppFolders folders;
    testsupport::TempFolder scripts;
    testsupport::SteppedPlayer player;
};

TEST_F(EffectsLuaTest, AScriptDrawsAnImageLineAndHearsItsCallbacks) {
    // Three points make two lines, so two children exist as soon as Play returns. Reading
    // callback_over back shows that a function stored from Lua can also be fetched again.
    Run(R"(
        local go = GameObject.New("route")
        go:AddComponent("RectTransform")
        DRAW = go:AddComponent("Ostrel.Framework.DrawImageLine")
        DRAW.callback_line = function(a, b) Note("line " .. a.y .. ">" .. b.y) end
        DRAW.callback_over = function() Note("over") end
        DRAW:Init({Vector3.New(0, 0, 0), Vector3.New(0, 20, 0), Vector3.New(0, 30, 0)}, nil, 14, 10)
        DRAW:Play(false)
        Note(go.transform.childCount)
        Note(DRAW.callback_over ~= nil)
    )");
    player.StepFrames(6);
    // The line callbacks run during the frames, after the script's own notes, one for each line in
    // path order, and the closing callback comes last.
    EXPECT_EQ(TakeLog(), "2,true,line 0>20,line 20>30,over");
}

TEST_F(EffectsLuaTest, AScriptPlaysParticleEffectsAndCallsBackWhenTheirTimeIsUp) {
    // Duration is set after the component was added to an active object and still counts. Three
    // frames of 0.25 s make 0.75 s, past the 0.5 s set here.
    Run(R"(
        local go = GameObject.New("fx")
        PS = go:AddComponent("ParticleSystem")
        PS.startSize = 2
        local c = go:AddComponent("DepthParticleSystemController")
        c.Duration = 0.5
        c.Depth = 3
        c:Play(function() Note("done " .. tostring(PS.isPlaying)) end)
        Note(c.PlayOnAwake)
        SCALER = GameObject.New("big"):AddComponent("ParticleScaler")
        SCALER.ScaleSize = 2
        Note(SCALER.ScaleSize)
    )");
    player.StepFrames(3, 0.25);
    // "done true" shows that the callback runs while the particle system is still playing, so a
    // script can still use the effect inside it.
    EXPECT_EQ(TakeLog(), "true,2,done true");
}

TEST_F(EffectsLuaTest, AScriptDrivesFrameSequencesAndTheCloseOfAPanel) {
    // FixedUpdate and Awake are called by hand, so these notes need no frames. With two sprites
    // the single sequence still plays after the first call and has ended after the second. Awake
    // runs again once closeAnimation is set, and only that clip is added, as no open clip was
    // given: the clip count is 1.
    Run(R"(
        local go = GameObject.New("anim")
        IMG = go:AddComponent("Image")
        local tex = Texture2D.New(4, 4)
        local a = Sprite.Create(tex, Rect.New(0, 0, 4, 4), Vector2.New(0.5, 0.5))
        local b = Sprite.Create(tex, Rect.New(0, 0, 2, 2), Vector2.New(0.5, 0.5))
        SEQ = go:AddComponent("SingleSequenceFrameAnim")
        SEQ.Source = {a, b}
        SEQ.mFrame = 50
        SEQ:FixedUpdate()
        Note(SEQ.playingAnim)
        SEQ:FixedUpdate()
        Note(SEQ.playingAnim)
        LOOP = go:AddComponent("SequenceFrameAnim")
        LOOP.needpause = true
        LOOP:PlayOrStop(false)
        Note(LOOP.playingAnim)

        local panel = GameObject.New("panel")
        local anim = panel:AddComponent("Animation")
        local oc = panel:AddComponent("SenmorGame.OpenCloseAnimation")
        oc.closeAnimation = AnimationClip.New("close", 0.5)
        oc:Awake()
        Note(anim:GetClipCount())
        oc.OnCloseCompleted = function() Note("closed") end
        oc:PlayCloseAnimation()
        Note(oc.closeAudioName)

        local holder = GameObject.New("curve"):AddComponent("AniCurve")
        holder.curve:AddKey(0, 0)
        holder.curve:AddKey(1, 4)
        Note(holder.curve.length)
    )");
    // "closed" is not among these notes: PlayCloseAnimation returns at once, and the callback has
    // to wait for the clip.
    EXPECT_EQ(TakeLog(), "true,false,false,1,closewindow,2");
    // The close clip lasts 0.5 s, and three frames of 0.25 s carry it past its end.
    player.StepFrames(3, 0.25);
    EXPECT_EQ(TakeLog(), "closed");
}

TEST_F(EffectsLuaTest, AnimationEventsAndTheScaleHookCallLuaByName) {
    Run(R"(
        Effects = {}
        function Effects.OnHit(animator) Note("hit " .. tostring(animator.speed)) end
        ParticleScalerUtil = {}
        function ParticleScalerUtil.SetScale(go) Note("scale " .. go.name) end
    )");
    auto* go = engine::GameObject::Create("coin");
    go->AddComponent<engine::Animator>();
    auto* events = go->AddComponent<AnimationEvents>();
    // Event passes this animator to the Lua function, which notes its speed of 1.
    events->anim = go->GetComponent<engine::Animator>();
    events->Event("Effects.OnHit");
    // Only the first two parts of the name count, so this calls Effects.OnHit a second time. A
    // name without a point, as on the next line, calls nothing and raises no error.
    events->Event("Effects.OnHit.extra");
    events->Event("NoPoint");
    engine::GameObject::Create("burst")->AddComponent<ParticleSystemScaleUtil>();
    // The scale hook calls ParticleScalerUtil.SetScale with its object during these frames. Three
    // frames still give one "scale burst", so it does not repeat on each frame.
    player.StepFrames(3);
    EXPECT_EQ(TakeLog(), "hit 1,hit 1,scale burst");
}

TEST_F(EffectsLuaTest, AScriptBuildsASplineDrawsItsBandAndReanchorsAFlight) {
    // Items count from 0, so get_Item(2) is the last of the three points. FindNearestPointTo
    // returns two values in Lua, the point and its position t along the spline. ResetStartEndPoint
    // moves the last point to the given end, which gives the y of 8. The speed of 1000 takes the
    // walker over the whole path within the two frames below.
    Run(R"(
        local root = GameObject.New("flight")
        local path = GameObject.New("path")
        path.transform:SetParent(root.transform)
        SPLINE = path:AddComponent("BezierSpline")
        SPLINE:Initialize(3)
        SPLINE:get_Item(2).position = Vector3.New(4, 0, 0)
        SPLINE:ConstructLinearPath()
        Note(SPLINE.Count)
        local p, t = SPLINE:FindNearestPointTo(Vector3.New(2, 1, 0))
        Note(string.format("%.2f", t))
        local walker = GameObject.New("w")
        walker.transform:SetParent(root.transform)
        local w = walker:AddComponent("BezierWalkerWithSpeed")
        w.spline = SPLINE
        local reset = root:AddComponent("SenmorGame.ResetBezierStartEndPoint")
        reset.linear = true
        reset:GetOnCompleteEvent():AddListener(function() Note("arrived") end)
        reset:ResetStartEndPoint(Vector3.New(0, 0, 0), Vector3.New(0, 8, 0))
        Note(SPLINE:get_Item(2).position.y)
        SPLINE:DrawGizmos(Color.New(1, 0, 0, 1), 100)
        Note(string.format("%.6f", SPLINE.lineStep))
        w.speed = 1000
    )");
    EXPECT_EQ(TakeLog(), "3,0.67,8,0.011111");
    // DrawGizmos only asks for the band; it is drawn when a camera renders, and the whole band
    // makes one batch.
    engine::GameObject::Create("cam")->AddComponent<engine::Camera>()->Render();
    EXPECT_EQ(engine::GL::batches().size(), 1u);
    player.StepFrames(2);
    EXPECT_EQ(TakeLog(), "arrived");
}

TEST_F(EffectsLuaTest, AScriptDragsAPanelAndCopiesMaterials) {
    auto* card = engine::GameObject::Create("card");
    card->AddComponent<engine::Image>();
    card->AddComponent<engine::Renderer>();
    card->AddComponent<ControlShader>()->mat = std::make_shared<engine::Material>("glow", "UI/Default");
    // The drag ends at x 100, and the panel then goes to the right edge of its parent: 1000 / 2 -
    // 200 / 2 = 400. Its y keeps the dragged 30. In the second part, the copied material gets a
    // queue of its own while the source stays at 2000.
    Run(R"(
        local parent = GameObject.New("screen")
        parent:AddComponent("RectTransform").sizeDelta = Vector2.New(1000, 2000)
        local panel = GameObject.New("panel")
        local rect = panel:AddComponent("RectTransform")
        rect.sizeDelta = Vector2.New(200, 100)
        panel.transform:SetParent(parent.transform, false)
        local drag = panel:AddComponent("DragPanel")
        drag:OnPointerDown(Vector2.New(0, 0))
        drag:OnDrag(Vector2.New(100, 30))
        drag:OnEndDrag(Vector2.New(100, 30))
        Note(panel.transform.localPosition.x .. "/" .. panel.transform.localPosition.y)

        local card = GameObject.Find("card")
        local cs = card:GetComponent("ControlShader")
        cs:ChangeTex(Texture2D.New(2, 2))
        local copy = Material.New(cs.mat)
        copy.renderQueue = 3000
        copy:SetFloat("_Random", 5)
        Note(cs.mat.renderQueue .. "/" .. copy.renderQueue .. "/" .. copy.name)
        local r = card:GetComponent("Renderer")
        r.sharedMaterial = copy
        Note(r.material.name .. "/" .. r.material:GetFloat("_Random"))
    )");
    // Reading r.material makes an instance of the shared material, which adds "(Instance)" to the
    // name and keeps the _Random value of the copy.
    EXPECT_EQ(TakeLog(), "400/30,2000/3000/glow,glow (Instance)/5");
}

TEST_F(EffectsLuaTest, ScriptsReachTheVideoPlayerTrailsParticleRenderersAndTheTimeWalker) {
    Run(R"(
        local logo = GameObject.New("logo")
        VIDEO = logo:AddComponent("VideoPlayer")
        VIDEO.source = VideoSource.Url
        VIDEO.url = "file:///logo.mp4"
        VIDEO.length = 0.5
        VIDEO:Play()
        Note(VIDEO.isPrepared)
        local fx = GameObject.New("fx")
        local trail = fx:AddComponent("TrailRenderer")
        trail:Clear()
        trail.sortingOrder = 4
        local pr = fx:AddComponent("ParticleSystemRenderer")
        pr.lengthScale = 3
        Note(pr.lengthScale .. "/" .. trail.sortingOrder)
        local path = GameObject.New("path"):AddComponent("BezierSpline")
        path:Initialize(2)
        WALKER = fx:AddComponent("BezierWalkerWithTime")
        WALKER.spline = path
        WALKER.travelTime = 0.5
        WALKER.travelMode = TravelMode.Once
        WALKER.onPathCompleted:AddListener(function() Note("walked") end)
    )");
    // isPrepared is still false right after Play, because the player gets ready during the frames
    // that follow.
    EXPECT_EQ(TakeLog(), "false,3/4");
    player.Step(0.25);
    Run("Note(VIDEO.isPlaying)");
    // With the step before, 1 s has passed, beyond both the 0.5 s video and the 0.5 s walk. In the
    // mode Once the walker stays at the end, so its position reads 1 and "walked" is noted a
    // single time.
    player.StepFrames(3, 0.25);
    Run("Note(VIDEO.isPlaying); Note(WALKER.NormalizedT)");
    EXPECT_EQ(TakeLog(), "true,walked,false,1");
}

}  // namespace
