// The hot update end to end against nginx serving a content tree: what is
// fetched, what is saved, what the path map and the progress notices say.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/io/File.h"
#include "engine/scene/GameObject.h"
#include "frame/settings/BuildServerSettings.h"
#include "frame/util/Util.h"
#include "framework/routine/CoroutineUtil.h"
#include "resources/bundles/paths/ResAssetPathHelper.h"
#include "resources/hotupdate/download/ResourceUpdate.h"
#include "support/HotUpdateTestSupport.h"
#include "support/HttpQueueTestAccess.h"
#include "support/NginxServer.h"
#include "support/SteppedPlayer.h"
#include "support/TempFolder.h"
#include "support/WaitUntil.h"

namespace {

using Ostrel::AssetCheck::ResourceUpdate;

std::string Bytes(std::size_t n, char seed) {
    std::string s(n, '\0');
    for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>(seed + i * 31 % 251);
    return s;
}

class HotUpdateNginxTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (testsupport::NginxServer::Program().empty()) GTEST_SKIP() << "nginx is not installed";
        folders.root().Write("builtin/BuildServerSettings.json",
                             R"({"ServerSettings": {"environmentalType": 2, "asset_hot_update": true}})");
        files = {{"abundleinfo", Bytes(3000, 'm')},
                 {"lua/lua_main.lo", Bytes(70000, 'l')},
                 {"panels/shop.lo", Bytes(250000, 's')},
                 {"game1/game1.txt", "a.lo|00000000000000000000000000000000|1\n"}};
        server = std::make_unique<testsupport::NginxServer>(tree.path());
        tree.Write("extra.lo", "never listed");
        list = testsupport::WriteContent(tree, files);
        tree.Write("version.xml", testsupport::VersionXml(server->Url("/")));
    }
    void TearDown() override {
        testsupport::ResetHotUpdate();
        Ostrel::Framework::CoroutineTestAccess::Reset();
    }

    // One app run: fresh process-wide state, the start-up check until it ends
    // (true when it reported done), the server's log settled.
    bool Run() {
        testsupport::SteppedPlayer player;
        auto* root = testsupport::HotUpdateRoot();
        recorder = root->AddComponent<testsupport::NoticeRecorder>();
        bool done = false;
        ResourceUpdate::Instance().CheckStartLoad(server->Url("/version.xml"), [&] { done = true; });
        const bool ended = testsupport::StepUntil(player, [&] {
            return done || recorder->Count("UpdateTips") + recorder->Count("NewVersion_TIPS") > 0;
        });
        EXPECT_TRUE(ended);
        notices = recorder->notices;
        progress = recorder->progress;
        return done;
    }
    std::size_t Logged() const { return server->Requests().size(); }
    void SettleLog(std::size_t n) {
        EXPECT_TRUE(testsupport::WaitUntil([&] { return Logged() >= n; })) << Logged() << " of " << n;
    }
    static std::optional<std::string> Saved(const std::string& path) {
        auto text = engine::File::ReadAllBytes(Util::DataPath() + path);
        if (!text) return std::nullopt;
        return std::string(text->begin(), text->end());
    }

    testsupport::AppFolders folders;
    testsupport::TempFolder tree;
    std::unique_ptr<testsupport::NginxServer> server;
    std::map<std::string, std::string> files;
    std::string list;
    testsupport::NoticeRecorder* recorder = nullptr;
    std::vector<std::string> notices;
    std::vector<std::vector<float>> progress;
};

TEST_F(HotUpdateNginxTest, AFreshInstallFetchesOnlyTheListedFilesAndTheSecondRunNone) {
    ASSERT_TRUE(Run());
    SettleLog(2 + files.size());
    // The version XML, the list, each listed file once; nothing else.
    const auto asked = server->Requests();
    ASSERT_EQ(asked.size(), 2 + files.size());
    EXPECT_EQ(asked[0].path, "/version.xml");
    EXPECT_EQ(asked[1].path, "/files.txt");
    for (const auto& [path, bytes] : files) {
        EXPECT_EQ(server->CountOf("/" + path), 1u) << path;
        EXPECT_EQ(Saved(path), bytes) << path;  // byte for byte
    }
    EXPECT_EQ(server->CountOf("/extra.lo"), 0u);
    EXPECT_EQ(Saved("files.txt"), list);
    // The path map resolves each listed file to its downloaded copy.
    auto& map = Ostrel::Game::ResAssetPathHelper::Instance();
    EXPECT_EQ(map.GetAssetBundleManifestPath("abundleinfo"), Util::DataPath() + "abundleinfo");
    EXPECT_EQ(map.GetAssetBundleManifestPath("shop.lo"), Util::DataPath() + "panels/shop.lo");
    EXPECT_EQ(map.GetLuaPathList(), std::vector<std::string>{Util::DataPath() + "lua/lua_main.lo"});
    // Progress only grows and ends at the whole size.
    ASSERT_FALSE(progress.empty());
    float total = 0;
    for (const auto& [path, bytes] : files) total += static_cast<float>(bytes.size());
    total = total / 1024.0f / 1024.0f;
    for (std::size_t i = 1; i < progress.size(); ++i) {
        EXPECT_GE(progress[i][0], progress[i - 1][0]);
        EXPECT_GE(progress[i][1], progress[i - 1][1]);
    }
    EXPECT_EQ(progress.back(), (std::vector<float>{1.0f, total, total}));
    for (const auto& n : notices) EXPECT_EQ(n, "CHECK_PROGRESS");

    // The next start: the same lists, no file fetched.
    server->ClearLog();
    ASSERT_TRUE(Run());
    SettleLog(2);
    EXPECT_EQ(server->PathsExcept({"/version.xml", "/files.txt"}), std::vector<std::string>{});
    EXPECT_EQ(Ostrel::Game::ResAssetPathHelper::Instance().GetAssetBundleManifestPath("shop.lo"),
              Util::DataPath() + "panels/shop.lo");

    // One file changes on the server: only it is fetched.
    files["panels/shop.lo"] = Bytes(250001, 'S');
    list = testsupport::WriteContent(tree, files);
    server->ClearLog();
    ASSERT_TRUE(Run());
    SettleLog(3);
    EXPECT_EQ(server->PathsExcept({"/version.xml", "/files.txt"}),
              std::vector<std::string>{"/panels/shop.lo"});
    EXPECT_EQ(Saved("panels/shop.lo"), files["panels/shop.lo"]);
    EXPECT_EQ(Saved("files.txt"), list);
}

TEST_F(HotUpdateNginxTest, WithTheHotUpdateSwitchOffOnlyTheVersionXmlIsFetched) {
    DravikGame::BuildServerSettings::Instance()->ServerSettings->asset_hot_update = false;
    ASSERT_TRUE(Run());
    SettleLog(1);
    EXPECT_EQ(server->PathsExcept({}), std::vector<std::string>{"/version.xml"});
    EXPECT_EQ(AppConst::res_url, server->Url("/"));  // the XML was still applied
    EXPECT_FALSE(Saved("files.txt"));
}

}  // namespace
