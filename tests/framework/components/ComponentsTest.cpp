#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brevin/LuaTestSupport.h"
#include "brevin/engine/EngineLua.h"
#include "engine/app/GUI.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/components/BaseBrusk.h"
#include "framework/components/ComponentsLua.h"
#include "framework/components/FPS.h"
#include "framework/components/FrameworkComponents.h"
#include "framework/components/GUIUtil.h"
#include "framework/components/GoLife.h"
#include "framework/components/OnGUI.h"
#include "framework/components/ShowFPS.h"
#include "support/SteppedPlayer.h"

namespace {

using engine::GameObject;
using namespace Ostrel::Framework;

TEST(GoLife, DestroysItsObjectOnceItsLifeHasPassed) {
    testsupport::SteppedPlayer player;
    GameObject* go = GameObject::Create("spark");
    go->AddComponent<GoLife>()->life = 0.5f;
    engine::Ref<GameObject> ref(go);
    player.StepFrames(4, 0.125);  // started in the first frame: 0.375 s have passed
    EXPECT_TRUE(ref);
    player.Step(0.125);
    EXPECT_FALSE(ref);
}

class RecordingBrusk : public BaseBrusk {
public:
    static inline std::vector<std::string> calls;
    void M_onAwake() override { calls.emplace_back("awake"); }
    void M_onStart() override { calls.emplace_back("start"); }
    void M_onEnable() override { calls.emplace_back("enable"); }
    void M_onDisable() override { calls.emplace_back("disable"); }
    void M_onDestroy() override { calls.emplace_back("destroy"); }
    void M_onApplicationQuit() override { calls.emplace_back("quit"); }
    void M_onApplicationPause(bool _pause) override {
        calls.emplace_back(_pause ? "pause true" : "pause false");
    }
};

TEST(BaseBrusk, HandsEveryLifecycleStepToItsHooksWithThePauseFlag) {
    RecordingBrusk::calls.clear();
    {
        testsupport::SteppedPlayer player;
        GameObject* go = GameObject::Create("b");
        go->AddComponent<RecordingBrusk>();
        player.Step(0.02);
        player.loop().SendApplicationPause(true);
        player.loop().SendApplicationPause(false);
        go->SetActive(false);
        go->SetActive(true);
        player.loop().Shutdown();
    }
    EXPECT_EQ(RecordingBrusk::calls,
              (std::vector<std::string>{"awake", "enable", "start", "pause true", "pause false", "disable",
                                        "enable", "quit", "disable", "destroy"}));
}

TEST(FPS, GreenAboveTwentyFourFramesASecondRedOtherwise) {
    struct Case {
        double frameTime;
        int fps;
        engine::Color colour;
    };
    for (const Case& c :
         {Case{1.0 / 24.5, 24, engine::Color::red()}, Case{1.0 / 25.5, 25, engine::Color::green()},
          Case{1.0 / 60.5, 60, engine::Color::green()}}) {
        SCOPED_TRACE(c.fps);
        testsupport::SteppedPlayer player;
        auto* fps = GameObject::Create("fps")->AddComponent<FPS>();
        EXPECT_EQ(fps->style.fontSize, 18);
        EXPECT_EQ(fps->style.alignment, engine::TextAnchor::MiddleLeft);
        player.StepFrames(40, c.frameTime);  // more than one half-second interval
        EXPECT_EQ(fps->fps, c.fps);
        EXPECT_EQ(fps->style.normal.textColor, c.colour);
        engine::GUI::ClearLabels();
        fps->OnGUI();
        ASSERT_EQ(engine::GUI::labels().size(), 1u);
        EXPECT_EQ(engine::GUI::labels()[0].text, "fps:" + std::to_string(c.fps));
        EXPECT_EQ(engine::GUI::labels()[0].position, engine::Rect(5, 5, 1, 10));
    }
    engine::GUI::ClearLabels();
}

TEST(ShowFPS, CountsFramesOverRealTimeAndIsReadableFromScripts) {
    testsupport::SteppedPlayer player;
    auto* show = GameObject::Create("fps")->AddComponent<ShowFPS>();
    player.StepFrames(30, 1.0 / 40.0);  // 0.75 s: one interval has ended
    // Counted from the start frame (0.025 s) to the first frame past 0.525 s.
    EXPECT_NEAR(show->f_Fps, 22.0f / 0.525f, 0.01f);
    EXPECT_EQ(show->i_Frames, 8);

    RegisterFrameworkComponents();
    auto state = brevin::test::StateWith(nullptr);
    brevin::RegisterEngine(*state);
    RegisterComponentsLua(*state);
    state->DoString("Expected = " + std::to_string(show->f_Fps));
    state->DoString(R"(
        local go = GameObject.Find("fps")
        local a = go:GetComponent("ShowFPS")
        assert(a == go:GetComponent("ShowFPS"))
        a.f_UpdateInterval = 2
        a.show = true
        a.f_Ver = "1.2.3"
        assert(math.abs(a.f_Fps - Expected) < 0.001, "f_Fps reads the counter")
    )");
    EXPECT_FLOAT_EQ(show->f_UpdateInterval, 2.0f);
    EXPECT_TRUE(show->show);
    EXPECT_EQ(show->f_Ver, "1.2.3");
}

struct CountingGui : OnGUI {
    int* count;
    explicit CountingGui(int* c) : count(c) {}
    void M_OnGUI() override { ++*count; }
};

TEST(GUIUtil, CallsHooksInOrderAndSkipsThoseRemovedDuringThePass) {
    GUIUtil::gui_list.clear();
    int first = 0;
    int third = 0;
    {
        CountingGui a(&first);
        struct Remover : OnGUI {
            IOnGUI* victim = nullptr;
            void M_OnGUI() override { GUIUtil::M_unregister(victim); }
        } remover;
        CountingGui c(&third);
        remover.victim = &c;
        EXPECT_EQ(GUIUtil::gui_list.size(), 3u);
        GUIUtil::M_onGUI();  // the third index no longer exists when reached
        EXPECT_EQ(first, 1);
        EXPECT_EQ(third, 0);
    }
    EXPECT_TRUE(GUIUtil::gui_list.empty());  // hooks leave the registry when they go
}

}  // namespace
