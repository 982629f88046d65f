#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "framework/routine/CoroutineUtil.h"
#include "resources/hotupdate/helpers/StupidWWWHelper.h"
#include "support/FrameworkTestAccess.h"
#include "support/HttpQueueTestAccess.h"
#include "support/LoopbackHttpServer.h"
#include "support/SteppedPlayer.h"
#include "support/TempFolder.h"

namespace {

using engine::RuntimePlatform;

TEST(StupidWWWHelperTest, ATextArrivesOnceAndAFailureGivesTheEmptyTextAfterItsErrorLine) {
    testsupport::AppFolders folders;
    Ostrel::Framework::CoroutineTestAccess::Reset();
    testsupport::SteppedPlayer player;
    Ostrel::Framework::CoroutineUtil::M_config(engine::GameObject::Create("host"));
    testsupport::LoopbackHttpServer server;
    server.Route("/t", testsupport::HttpReply::Text("text"));
    engine::LogCapture log;
    std::vector<std::string> got;
    auto keep = [&](const std::string& s) { got.push_back(s.empty() ? "<empty>" : s); };
    auto& helper = StupidWWWHelper::Instance();
    helper.HelpLoadAWWWText("", keep);
    EXPECT_EQ(got, std::vector<std::string>{"<empty>"});  // at once
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "StupidWWWHelper被要求加载空字符串！！！"));
    helper.HelpLoadAWWWText(server.Url("/t"), keep);
    helper.HelpLoadAWWWText(server.Url("/missing"), keep);
    ASSERT_TRUE(testsupport::StepUntil(player, [&] { return got.size() == 3; }));
    player.StepFrames(3);
    EXPECT_EQ(got.size(), 3u);
    EXPECT_NE(std::find(got.begin(), got.end(), "text"), got.end());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "StupidWWWHelper返回错误：404 Not Found"));
    Ostrel::Framework::CoroutineTestAccess::Reset();
}

TEST(StupidWWWHelperTest, LocalAddressesFollowThePlatform) {
    testsupport::AppFolders folders;  // restores the platform when it ends
    const struct {
        RuntimePlatform platform;
        bool useWWW, persistent;
        std::string expected;
    } cases[] = {
        {RuntimePlatform::Android, true, true, "file:///d/f"},
        {RuntimePlatform::Android, true, false, "/d/f"},
        {RuntimePlatform::Android, false, true, "/d/f"},
        {RuntimePlatform::WindowsPlayer, true, false, "file:////d/f"},
        {RuntimePlatform::WindowsEditor, false, true, "/d/f"},
        {RuntimePlatform::IPhonePlayer, true, false, "file:///d/f"},
    };
    for (const auto& c : cases) {
        engine::Application::SetPlatform(c.platform);
        EXPECT_EQ(StupidWWWHelper::PackUrl("/d/f", c.useWWW, c.persistent), c.expected)
            << static_cast<int>(c.platform) << c.useWWW << c.persistent;
    }
}

}  // namespace
