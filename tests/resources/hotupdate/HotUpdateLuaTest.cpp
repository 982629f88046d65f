// Scripts drive the loader factory and child modules through their bindings.

#include <gtest/gtest.h>

#include <string>

#include "brevin/core/state/State.h"
#include "brevin/engine/EngineLua.h"
#include "engine/io/File.h"
#include "engine/scene/GameObject.h"
#include "frame/settings/AppConst.h"
#include "frame/startup/HostLua.h"
#include "frame/util/Util.h"
#include "framework/core/FrameworkLua.h"
#include "framework/routine/CoroutineUtil.h"
#include "resources/hotupdate/HotUpdateLua.h"
#include "resources/loaders/LoadersLua.h"
#include "support/HotUpdateTestSupport.h"
#include "support/HttpQueueTestAccess.h"
#include "support/LoopbackHttpServer.h"
#include "support/SteppedPlayer.h"
#include "support/TempFolder.h"

namespace {

using testsupport::HttpReply;

class HotUpdateLuaTest : public ::testing::Test {
protected:
    void SetUp() override {
        folders.root().Write("builtin/BuildServerSettings.json",
                             R"({"ServerSettings": {"asset_hot_update": true}})");
        testsupport::HotUpdateRoot();
        brevin::RegisterEngine(lua);
        RegisterFrameworkLua(lua);
        RegisterLoadersLua(lua);
        RegisterHotUpdateLua(lua);
        AppConst::res_url = server.Url("/");
    }
    void TearDown() override {
        testsupport::ResetHotUpdate();
        Ostrel::Framework::CoroutineTestAccess::Reset();
    }
    std::string Eval(const std::string& expr) {
        lua.DoString("__probe = tostring(" + expr + ")");
        return lua.GetValue("__probe").AsString();
    }

    testsupport::AppFolders folders;
    testsupport::LoopbackHttpServer server;
    testsupport::SteppedPlayer player;
    brevin::State lua;
};

TEST_F(HotUpdateLuaTest, AScriptLoadsThroughTheFactoryAndItsCallbackGetsTheRequest) {
    server.Route("/t.txt", HttpReply::Text("hello"));
    lua.DoString(
        "got = nil; f = SingleT_App_LoaderFactory.Instance; "
        "f:LuaLoad('" +
        server.Url("/t.txt") +
        "', nil, 2, function(d) got = d end, 'mine', true); "
        "ignored = f:LuaLoad('" +
        server.Url("/t.txt?2") + "', nil, 2, function(d) error('never') end, nil, false)");
    ASSERT_TRUE(testsupport::StepUntil(player, [&] { return Eval("got ~= nil") == "true"; }));
    EXPECT_TRUE(Eval("f:isGameLoadingInProgress('" + server.Url("/t.txt") + "')") == "false");
}

TEST_F(HotUpdateLuaTest, AScriptChecksAndDownloadsOneBundleOfAChildModule) {
    server.Route("/game1/a.lo", HttpReply::Bytes("bundle a", "application/octet-stream"));
    const std::string line = testsupport::ListLine("a.lo", "bundle a");
    lua.DoString(
        "m = SingleT_Ostrel_AssetCheck_AssetCheckModule.Instance:GetModule('game1'); "
        "m.remote_file_list = {'" +
        line + "', '../x|00|1', 'b/../../y|00|1'}");
    EXPECT_EQ(Eval("#m.remote_file_list"), "1");  // the paths leaving the module folder are dropped
    EXPECT_EQ(Eval("StupidChildGameHelper.New():CheckAB('game1', 'A')"), "true");
    lua.DoString(
        "done = nil; SingleT_StupidChildGameHelper.Instance:AsyncLoadModule_AB('game1', 'a', "
        "function(ok, name) done = tostring(ok) .. ' ' .. name end, nil, nil)");
    ASSERT_TRUE(testsupport::StepUntil(player, [&] { return Eval("done") != "nil"; }));
    EXPECT_EQ(Eval("done"), "true game1/a.lo");
    const auto saved = engine::File::ReadAllBytes(Util::DataPath() + "game1/a.lo");
    ASSERT_TRUE(saved);
    EXPECT_EQ(std::string(saved->begin(), saved->end()), "bundle a");
    EXPECT_EQ(Eval("m:CheckAB('a')"), "false");  // current now
    EXPECT_THROW(lua.DoString("Ostrel.AssetCheck.ItemModule.New('../x')"), std::exception);
}

TEST_F(HotUpdateLuaTest, AScriptCallbackThatRaisesDuringADownloadLeavesLaterDownloadsWorking) {
    for (const char* m : {"game1", "game2"}) {
        const std::string name(m);
        server.Route("/" + name + "/a.lo", HttpReply::Bytes("a of " + name, "application/octet-stream"));
        folders.root().Write("app/StreamingAssets/" + name + "/" + name + ".txt",
                             testsupport::ListLine("a.lo", "a of " + name) + "\n");
    }
    lua.DoString(
        "h = SingleT_StupidChildGameHelper.Instance; "
        "h:AsyncLoadChildModule('game1', function(ok, m) error('the script failed') end, "
        "function(f, n) error('the progress failed') end, nil)");
    ASSERT_TRUE(testsupport::StepUntil(
        player, [&] { return Ostrel::AssetCheck::ResourceUpdate::Instance().loaderProgressesDic.empty(); }));
    lua.DoString(
        "done = nil; h:AsyncLoadChildModule('game2', function(ok, m) done = tostring(ok) .. ' ' .. m end, "
        "nil, nil)");
    ASSERT_TRUE(testsupport::StepUntil(player, [&] { return Eval("done") != "nil"; }));
    EXPECT_EQ(Eval("done"), "true game2");
    EXPECT_EQ(engine::File::ReadAllText(Util::DataPath() + "game2/a.lo").value_or(""), "a of game2");
}

}  // namespace
