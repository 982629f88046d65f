/*
 * Tests the device helpers: Java calls for sharing and vibrating, the idle check, the location
 * page and the device id. The Java tests compare recorded calls or the error raised without a
 * bridge. The idle and location tests run on stepped game time in quarter-second frames, with
 * input, platform and location data set by hand. Platform, input, screen size and the device id
 * are process-wide, so tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/GUI.h"
#include "engine/app/Screen.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "frame/device/AndroidAuxiliary.h"
#include "frame/device/VibratorUtil.h"
#include "frame/util/Util.h"
#include "frame/util/UtilLua.h"
#include "services/device/DeviceLua.h"
#include "services/device/GPSController.h"
#include "services/device/LongTimeNoOperation.h"
#include "services/device/ScriptHolder.h"
#include "support/QuietLog.h"
#include "support/ServicesTestSupport.h"
#include "support/SteppedPlayer.h"
#include "support/sdk/device/RecordingJavaBridge.h"
#include "support/sdk/device/RecordingLocationService.h"

namespace {

using engine::sdk::JavaBridge;
using engine::sdk::JavaValue;
using engine::sdk::RecordingJavaBridge;

// The script fixture takes a single registration function, so the two sets of bindings are joined
// here.
void RegisterUtilAndDevice(brevin::State& s) {
    RegisterUtilLua(s);
    RegisterDeviceLua(s);
}

class JavaHelpersTest : public ::testing::Test {
protected:
    testsupport::QuietLog quiet;
    void SetUp() override {
        java->SetStatic(JavaBridge::PlayerClass, "currentActivity", java->MakeObject("android.app.Activity"));
        // A method has to be registered before it can be called; one that is not is reported as
        // not found, as a later test relies on. These three have no result to give.
        java->OnStatic(AndroidAuxiliary::ShareClass, "JieTuShare", nullptr);
        java->OnStatic(AndroidAuxiliary::VibratorClass, "Vibrate", nullptr);
        java->OnStatic(VibratorUtil::VibratorClass, "Vibrate", nullptr);
    }
    testsupport::SteppedPlayer player;
    testsupport::ScopedFake<JavaBridge, RecordingJavaBridge> java;
};

TEST_F(JavaHelpersTest, HelpersCallTheLibraryWithExactClassMethodAndArguments) {
    AndroidAuxiliary::OnSharePhoto("image/*", "subject", "title", "/data/screenshot.png");
    Util::HandheldVibrate(30, 128);
    AndroidAuxiliary::OnVibrate(5, 1);
    // This goes to a different class from the two calls before it. Both are named VibratorUtil but
    // sit in different packages, so a separate class lookup is expected, and the call takes one
    // number instead of two.
    VibratorUtil::Vibrate(40);
    // The activity and each class are looked up once.
    EXPECT_EQ(
        java->Texts(),
        (std::vector<std::string>{
            "FindClass(com.dravik.engine.PlayerActivity)",
            "GetStatic(com.dravik.engine.PlayerActivity, currentActivity)",
            "FindClass(com.senmorgame.vellauxiliary.ShareUtil)",
            "CallStatic(com.senmorgame.vellauxiliary.ShareUtil, JieTuShare, <android.app.Activity#1>, "
            "\"image/*\", \"subject\", \"title\", \"/data/screenshot.png\")",
            "FindClass(com.senmorgame.vellauxiliary.VibratorUtil)",
            "CallStatic(com.senmorgame.vellauxiliary.VibratorUtil, Vibrate, <android.app.Activity#1>, 30, "
            "128)",
            "CallStatic(com.senmorgame.vellauxiliary.VibratorUtil, Vibrate, <android.app.Activity#1>, 5, 1)",
            "FindClass(com.senmorgame.handheldvibrate.VibratorUtil)",
            "CallStatic(com.senmorgame.handheldvibrate.VibratorUtil, Vibrate, <android.app.Activity#1>, 40)",
        }));
}

TEST(JavaFailureTest, AFailingJavaCallIsALuaErrorThatEndsOnlyItsRoutine) {
    testsupport::QuietLog quiet;
    testsupport::SteppedPlayer player;
    testsupport::LuaFixture lua(&RegisterUtilAndDevice);
    // No Java on this device: a clear error, caught by the script.
    auto r = lua.Run("return Try(function() Util.HandheldVibrate(30, 128) end)");
    EXPECT_FALSE(r.at(0).AsBool());
    EXPECT_NE(
        r.at(1).AsString().find("Java class com.dravik.engine.PlayerActivity not found: this device has no "
                                "Java bridge"),
        std::string::npos)
        << r.at(1).AsString();

    // Inside a routine the error ends that routine; the others go on.
    auto routines = lua.Run(R"(
        local steps = 0
        local failing = coroutine.create(function() coroutine.yield() Util.HandheldVibrate(1, 1) steps = -100 end)
        local other = coroutine.create(function() for i = 1, 3 do steps = steps + 1 coroutine.yield() end end)
        coroutine.resume(failing) coroutine.resume(other)
        local ok, err = coroutine.resume(failing)
        coroutine.resume(other) coroutine.resume(other)
        return ok, coroutine.status(failing), steps, tostring(err))");
    EXPECT_FALSE(routines.at(0).AsBool());
    EXPECT_EQ(routines.at(1).AsString(), "dead");
    EXPECT_EQ(routines.at(2).AsNumber(), 3);
    EXPECT_NE(routines.at(3).AsString().find("no Java bridge"), std::string::npos);

    // The same with the frame-driven routines scripts start: the failing one is
    // reported and ends, the other keeps stepping on later frames.
    engine::LogCapture log;
    lua.Do(R"(
        ticks, afterFailure = 0, false
        coroutine.start(function() coroutine.step() Util.HandheldVibrate(1, 1) afterFailure = true end)
        coroutine.start(function() for i = 1, 4 do ticks = ticks + 1 coroutine.step() end end))");
    // Five frames are enough for the four ticks; the error is raised within them, and must neither
    // leave Update nor stop the ticking routine.
    for (int frame = 0; frame < 5; ++frame) lua.state().Update(0.25f, 0.25f);
    auto after = lua.Run("return ticks, afterFailure");
    EXPECT_EQ(after.at(0).AsNumber(), 4);
    EXPECT_FALSE(after.at(1).AsBool());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no Java bridge"));

    // A method the library lacks is an error too, naming it.
    testsupport::ScopedFake<JavaBridge, RecordingJavaBridge> java;
    java->SetStatic(JavaBridge::PlayerClass, "currentActivity", java->MakeObject("android.app.Activity"));
    java->AddClass(AndroidAuxiliary::VibratorClass);
    // The inner handler checks the text and throws again, because the outer check needs the
    // exception to see its type.
    EXPECT_THROW(
        {
            try {
                AndroidAuxiliary::OnVibrate(1, 1);
            } catch (const engine::sdk::JavaException& e) {
                EXPECT_NE(std::string(e.what()).find("VibratorUtil.Vibrate not found"), std::string::npos);
                throw;
            }
        },
        engine::sdk::JavaException);
}

class IdleTest : public ::testing::Test {
protected:
    testsupport::QuietLog quiet;
    // The platform and the touch state are static and would carry over into the next test.
    void TearDown() override {
        engine::Application::ResetToDefaults();
        engine::Input::Reset();
    }
    plugins_3th::LongTimeNoOperation* Make() {
        auto* idle = engine::GameObject::Create("idle")->AddComponent<plugins_3th::LongTimeNoOperation>();
        // The action refers to the fixture, whose counter lives as long as the test body.
        idle->callback_NoOperation = [this] { ++fired; };
        return idle;
    }
    // Whole seconds in quarter-second frames (a frame's time is capped).
    void Seconds(int n) {
        for (int i = 0; i < 4 * n; ++i) player.Step(0.25);
    }
    testsupport::SteppedPlayer player;
    int fired = 0;
};

TEST_F(IdleTest, FiresOnceAfterTheIdleTimeAndATouchRestartsTheCount) {
    engine::LogCapture log;
    auto* idle = Make();
    idle->OpenCheck();
    // The default limit lies between the two readings: nothing after 180 s, fired by 182 s.
    Seconds(180);
    EXPECT_EQ(fired, 0);
    Seconds(2);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(log.Contains("长时间无操作 offsetTime："));
    EXPECT_FALSE(idle->isOpenCheck);
    Seconds(400);
    EXPECT_EQ(fired, 1);  // once per OpenCheck

    idle->OpenCheck();
    Seconds(169);
    engine::Input::InjectTouchCount(1);
    player.Step(0.25);  // touched at 169.25
    // The touch has to end, since each frame with a touch would start the count again.
    engine::Input::InjectTouchCount(0);
    Seconds(179);  // 179 s after the touch, 348 after OpenCheck
    EXPECT_EQ(fired, 1);
    // Now 181 s after the touch, past the limit again; the earlier 348 s since OpenCheck did not
    // matter.
    Seconds(2);
    EXPECT_EQ(fired, 2);

    // A callback that arms the check again keeps it armed: the check is off before the call.
    idle->callback_NoOperation = [this, idle] {
        ++fired;
        idle->OpenCheck();
    };
    // The action replaced above arms the check again from inside its own call. If the check were
    // switched off after the call, that would be undone and isOpenCheck would be false.
    idle->OpenCheck();
    Seconds(181);
    EXPECT_EQ(fired, 3);
    EXPECT_TRUE(idle->isOpenCheck);
}

TEST_F(IdleTest, ArmsOnlyOnDevicesOrWhenAskedTo) {
    engine::Application::SetPlatform(engine::RuntimePlatform::WindowsPlayer);
    auto* idle = Make();
    idle->OpenCheck();
    EXPECT_FALSE(idle->isOpenCheck);
    // Longer than the default limit, so a check that had been armed would have fired.
    Seconds(200);
    EXPECT_EQ(fired, 0);

    // In the editor, with the switch on, a primary press counts as a touch.
    engine::Application::SetPlatform(engine::RuntimePlatform::WindowsEditor);
    idle->IsEditorOpen = true;
    idle->maxTimeOffset = 10;
    idle->OpenCheck();
    Seconds(9);
    engine::Input::InjectMouseButtonDown(0);
    player.Step(0.25);
    // As with the touch, the press is released so that counting can resume. The limit is 10 s
    // here: 9 s after the press is too early, 11 s is enough.
    engine::Input::InjectMouseButtonUp(0);
    Seconds(9);  // 9 s after the press, 19 after OpenCheck
    EXPECT_EQ(fired, 0);
    Seconds(2);
    EXPECT_EQ(fired, 1);
    idle->OpenCheck();
    idle->CloseCheck();
    // Twice the limit, which shows that CloseCheck stops a check already armed.
    Seconds(20);
    EXPECT_EQ(fired, 1);
}

TEST_F(IdleTest, ScriptsSetTheCallbackAndTheLimit) {
    testsupport::LuaFixture lua(&RegisterDeviceLua);
    auto* idle = engine::GameObject::Create("idle")->AddComponent<plugins_3th::LongTimeNoOperation>();
    lua.SetGlobal("idle", idle);
    // The counter starts as nil, so the script's function treats nil as 0. With a limit of 5 s, 7
    // s of frames give exactly one call.
    lua.Do(
        R"(idle.maxTimeOffset = 5 idle.callback_NoOperation = function() idleFired = (idleFired or 0) + 1 end
              idle:OpenCheck())");
    Seconds(7);
    EXPECT_EQ(lua.Run("return idleFired, type(idle.callback_NoOperation)").at(0).AsNumber(), 1);
}

TEST(GPSControllerTest, LocationRoutineOutcomes) {
    testsupport::QuietLog quiet;
    using engine::sdk::LocationServiceStatus;
    // A row holds the user's switch, the status the service takes once started, the text expected
    // on the page and the number of starts. With the switch off the routine ends before starting
    // the service, hence 0.
    const struct {
        bool enabled;
        LocationServiceStatus afterStart;
        const char* text;
        std::size_t starts;
    } cases[] = {
        {false, LocationServiceStatus::Running, "isEnabledByUser value is:False Please turn on the GPS", 0},
        {true, LocationServiceStatus::Initializing, "Init GPS service time out", 1},
        {true, LocationServiceStatus::Failed, "Unable to determine device location", 1},
        {true, LocationServiceStatus::Running, "N:12.5 E:-3.25 Time:1700000000", 1},
    };
    for (const auto& c : cases) {
        testsupport::SteppedPlayer player;
        testsupport::ScopedFake<engine::sdk::LocationService, engine::sdk::RecordingLocationService> gps;
        gps->enabled = c.enabled;
        gps->afterStart = c.afterStart;
        // 12.5 and -3.25 are exact as floats, so the text can be compared as a whole.
        gps->data = {12.5f, -3.25f, 1700000000.0};
        auto* page = engine::GameObject::Create("gps")->AddComponent<GPSController>();
        page->StartGPS();
        // 25 s of game time, enough for the routine to give up on a service that stays at
        // Initializing.
        for (int i = 0; i < 100; ++i) player.Step(0.25);
        EXPECT_EQ(page->gps_info, c.text);
        EXPECT_EQ(gps->Count("Start"), c.starts);
        // Refreshing shows the current data whatever the routine reported before, even with the
        // service off, and raises flash_num from 1 to 2.
        page->RefreshGPS();
        EXPECT_EQ(page->flash_num, 2);
        EXPECT_EQ(page->gps_info, "N:12.5 E:-3.25 Time:1700000000");
    }
}

TEST(GPSControllerTest, ThePageDrawsTwoLabelsAndTwoButtonsThatStartAndRefresh) {
    testsupport::QuietLog quiet;
    testsupport::SteppedPlayer player;
    testsupport::ScopedFake<engine::sdk::LocationService, engine::sdk::RecordingLocationService> gps;
    gps->enabled = false;
    gps->data = {1.5f, 2.5f, 99.0};
    // The odd width shows the rounding: 1001 / 2 gives 500, less half the button's 220 is 390.
    // Without whole-pixel division the buttons would sit at 390.5.
    engine::Screen::SetResolution(1001, 800);  // half the width is 500 in whole pixels
    auto* page = engine::GameObject::Create("gps")->AddComponent<GPSController>();
    // Drops what was drawn earlier, so the counts below are those of one pass.
    engine::GUI::ClearLabels();
    page->OnGUI();
    const auto& labels = engine::GUI::labels();
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].position, engine::Rect(20, 20, 600, 48));
    EXPECT_EQ(labels[0].text, "");
    EXPECT_EQ(labels[1].position, engine::Rect(20, 50, 600, 48));
    EXPECT_EQ(labels[1].text, "1");
    EXPECT_EQ(labels[1].style.fontSize, 28);
    const auto& buttons = engine::GUI::buttons();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0].text, "GPS定位");
    EXPECT_EQ(buttons[0].position, engine::Rect(390, 200, 220, 85));
    EXPECT_EQ(buttons[1].text, "刷新GPS");
    EXPECT_EQ(buttons[1].position, engine::Rect(390, 500, 220, 85));
    EXPECT_EQ(buttons[1].style.fontSize, 50);

    // A click on each button in the next pass.
    engine::GUI::Press("刷新GPS");
    page->OnGUI();
    EXPECT_EQ(page->flash_num, 2);
    EXPECT_EQ(page->gps_info, "N:1.5 E:2.5 Time:99");
    engine::GUI::Press("GPS定位");
    page->OnGUI();
    // The button only starts the routine; its text is checked after a step has run it.
    player.Step();
    EXPECT_EQ(page->gps_info, "isEnabledByUser value is:False Please turn on the GPS");
    page->OnGUI();  // no click: nothing more happens
    EXPECT_EQ(page->flash_num, 2);
    engine::GUI::ClearLabels();
    engine::Screen::ResetToDefaults();
}

TEST(ScriptHolderTest, TheDeviceIdGoesThroughUtil) {
    testsupport::QuietLog quiet;
    testsupport::SteppedPlayer player;
    // The id is kept outside the test, so the old value is saved here and written back at the end.
    const std::string before = Util::UUID();
    auto* holder = engine::GameObject::Create("holder")->AddComponent<ScriptHolder>();
    holder->GetUUID("device-1234");
    EXPECT_EQ(Util::UUID(), "device-1234");
    Util::UUID(before);
}

}  // namespace
