#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "brevin/core/state/CallDepth.h"
#include "brevin/core/state/LuaError.h"
#include "brevin/core/state/State.h"
#include "brevin/engine/EngineGraphicsLua.h"
#include "brevin/engine/EngineLua.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/io/File.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/time/DateTime.h"
#include "frame/lua/DictionaryManager.h"
#include "frame/settings/AppConst.h"
#include "frame/settings/BuildServerSettings.h"
#include "frame/startup/HostLua.h"
#include "frame/util/Util.h"
#include "frame/util/UtilLua.h"
#include "framework/routine/CoroutineUtil.h"
#include "resources/progress/ProgressFactory.h"
#include "support/FrameworkTestAccess.h"
#include "support/QuietLog.h"
#include "support/SteppedPlayer.h"
#include "support/TempFolder.h"
#include "support/WebPump.h"

namespace {

class UtilLuaTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(std::string(DRAVIK_SOURCE_DIR) + "/content/builtin");
        auto utils = std::make_shared<brevin::LuaFileUtils>();
        utils->AddSearchPath(DRAVIK_TEST_LUA_DIR);
        state.SetFileUtils(utils);
        state.Start();
        brevin::RegisterEngine(state);
        brevin::RegisterEngineGraphics(state);
        RegisterManagerBasesLua(state);
        RegisterUtilLua(state);
        state.DoFile("util_test");
        Util::SetLuaStateResolver([this] { return &state; });
    }
    void TearDown() override {
        Util::SetLuaStateResolver(nullptr);
        AppConst::ResetToDefaults();
        engine::DateTime::ResetNowSource();
    }
    void Run(const char* function, std::vector<brevin::Value> args = {}) {
        const auto result = state.CallFunction(std::string("UtilTest.") + function, args);
        ASSERT_TRUE(result.has_value()) << function;
    }

    testsupport::AppFolders folders;
    brevin::State state;
};

TEST_F(UtilLuaTest, ScriptsReadAndWriteSettings) {
    engine::Application::SetVersion("1.0.1");
    Run("settings");
    EXPECT_EQ(AppConst::SocketPort, 9001);
    EXPECT_EQ(AppConst::gk, "4000");
    EXPECT_EQ(DravikGame::BuildServerSettings::Instance()->ServerSettings->ConfigUrl,
              "http://changed.example/");
}

TEST_F(UtilLuaTest, ScriptsUseListsAndUtilities) {
    Run("lists");
    Run("vectors");
    Run("utilities");
    Run("fields");
    EXPECT_EQ(Util::uuid, "from-lua");
    Util::uuid.clear();
}

TEST_F(UtilLuaTest, ScriptsFillAndReadTheDictionary) {
    testsupport::SteppedPlayer player;
    auto* dict = engine::GameObject::Create("root")->AddComponent<DictionaryManager>();
    brevin::Stack<DictionaryManager*>::Push(state.L(), dict);
    const brevin::Value manager = brevin::Value::FromStack(state.L(), -1);
    lua_pop(state.L(), 1);
    Run("dictionary", {manager});
    EXPECT_EQ(dict->OnGetValue(), (DictionaryManager::Map{{"kept", "yes"}}));
}

TEST_F(UtilLuaTest, ScriptsUseTheSceneHelpers) {
    testsupport::SteppedPlayer player;
    const std::string shot = folders.persistent() + "/shot.png";
    Run("scene", {shot});
    EXPECT_TRUE(engine::File::Exists(shot));
    player.Step();
    Run("afterFrame");
}

TEST_F(UtilLuaTest, ScriptsRunTheLoadersOnTheCommonRoutineHost) {
    testsupport::SteppedPlayer player;
    Ostrel::Framework::CoroutineTestAccess::Reset();
    Ostrel::Framework::CoroutineUtil::M_config(engine::GameObject::Create("hosts"));
    folders.root().Write("persistent/in.txt", "file text");
    Run("loaders", {folders.persistent()});
    ASSERT_TRUE(testsupport::PumpWebUntil([&] {
        player.Step();
        const auto done = state.CallFunction("UtilTest.loadersDone", {});
        return done && !done->empty() && (*done)[0].AsBool();
    }));
    EXPECT_EQ(state.GetValue("UtilTest.loaded.asset").AsString(), "file text");
    EXPECT_EQ(state.GetValue("UtilTest.loaded.file").AsString(), "file text");
    EXPECT_FALSE(state.GetValue("UtilTest.loaded.timedOut").AsBool());
    EXPECT_EQ(Util::ReadFile(folders.persistent() + "/sub/out.txt"), "saved bytes");
    Ostrel::Framework::CoroutineTestAccess::Reset();
}

TEST_F(UtilLuaTest, CallMethodCallsTheModuleFunctionAndReturnsItsResults) {
    const auto results = Util::CallMethod("Greeter", "Hello", {"Ana", 41});
    ASSERT_TRUE(results.has_value());
    ASSERT_EQ(results->size(), 2u);
    EXPECT_EQ((*results)[0].AsString(), "hello Ana");
    EXPECT_EQ((*results)[1].AsNumber(), 42.0);

    testsupport::QuietLog quiet;
    engine::LogCapture capture;
    EXPECT_FALSE(Util::CallMethod("Greeter", "Missing", {}).has_value());
    EXPECT_TRUE(capture.Contains("Lua function Greeter.Missing not exists"));

    try {
        Util::CallMethod("Greeter", "Fail", {});
        FAIL() << "no error";
    } catch (const brevin::LuaError& e) {
        EXPECT_NE(std::string(e.what()).find("greeter broke"), std::string::npos);
    }

    // Scripts reach the same call through the binding.
    state.DoString("UtilTest.viaLua = select(1, unpack(Util.CallMethod('Greeter', 'Hello', {'Bo', 1})))");
    EXPECT_EQ(state.GetValue("UtilTest.viaLua").AsString(), "hello Bo");

    Util::SetLuaStateResolver(nullptr);
    EXPECT_FALSE(Util::CallMethod("Greeter", "Hello", {"Ana", 1}).has_value());
}

TEST_F(UtilLuaTest, RecursionThroughCallMethodEndsInAStackOverflowError) {
    state.DoString(R"(
        R = {}
        function R.f(n) return Util.CallMethod("R", "f", {n + 1}) end
        function R.deep() local ok, e = pcall(R.f, 0) return ok, tostring(e) end
    )");
    const auto results = Util::CallMethod("R", "deep", {});
    ASSERT_TRUE(results.has_value());
    EXPECT_FALSE((*results)[0].AsBool());
    EXPECT_NE((*results)[1].AsString().find("stack overflow"), std::string::npos) << (*results)[1].AsString();
    EXPECT_EQ(brevin::CallDepth::Current(), 0);
}

TEST_F(UtilLuaTest, ProgressObjectsTravelThroughLuaAsThemselves) {
    App::ProgressFactory factory([] { return 0.0f; });
    auto progress = factory.Create(App::ProgressType::ValueFollow);
    brevin::LuaFunction hold = state.GetFunction("UtilTest.holdProgress");
    ASSERT_TRUE(hold.IsValid());
    const auto back = hold.Call<std::shared_ptr<App::IProgress>>(progress);
    EXPECT_EQ(back, progress);
}

TEST_F(UtilLuaTest, PauseAndFocusHandlersReachTheListener) {
    std::int64_t utcTicks =
        engine::DateTime::UnixEpochTicks + 1'000'000 * engine::DateTime::TicksPerMillisecond;
    engine::DateTime::SetNowSource([&] { return utcTicks; }, 0);
    Util util;
    util.OnApplicationFocus(true);  // no loss yet: nothing is called
    EXPECT_TRUE(state.GetValue("GlobalListener.focusMs").IsNil());
    util.OnApplicationPause(true);
    util.OnApplicationPause(false);
    util.OnApplicationFocus(false);
    utcTicks += 2500 * engine::DateTime::TicksPerMillisecond;
    util.OnApplicationFocus(true);
    EXPECT_EQ(state.GetValue("GlobalListener.focusMs").AsNumber(), 2500.0);
    state.DoString(
        "UtilTest.pauses = tostring(GlobalListener.pauses[1]) .. ',' .. tostring(GlobalListener.pauses[2])");
    EXPECT_EQ(state.GetValue("UtilTest.pauses").AsString(), "true,false");
}

}  // namespace
