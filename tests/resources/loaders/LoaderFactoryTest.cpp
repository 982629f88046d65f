#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/BundleFormat.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "framework/routine/CoroutineUtil.h"
#include "resources/loaders/LoaderFactory.h"
#include "support/FrameworkTestAccess.h"
#include "support/HttpQueueTestAccess.h"
#include "support/LoopbackHttpServer.h"
#include "support/SteppedPlayer.h"
#include "support/TcpTestServer.h"
#include "support/TempFolder.h"

namespace {

using App::LoaderData;
using App::LoaderFactory;
using App::LoaderSate;
using App::LoaderType;
using testsupport::HttpReply;
using namespace std::chrono_literals;

// Pumps one factory once per frame, as the app root does.
struct FactoryPump : engine::Behaviour {
    LoaderFactory* factory = nullptr;
    void Update() override {
        if (factory) factory->FixedUpdate();
    }
};

class LoaderFactoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        Ostrel::Framework::CoroutineTestAccess::Reset();
        auto* root = engine::GameObject::Create("root");
        Ostrel::Framework::CoroutineUtil::M_config(root);
        root->AddComponent<FactoryPump>()->factory = &factory;
    }
    void TearDown() override { Ostrel::Framework::CoroutineTestAccess::Reset(); }

    std::size_t Asked(const std::string& path) const {
        std::size_t n = 0;
        for (const auto& r : server.Requests()) n += r.path == path ? 1 : 0;
        return n;
    }
    bool StepUntil(const std::function<bool()>& done) { return testsupport::StepUntil(player, done); }
    LoaderData::Action Record(std::vector<std::string>* out, std::string tag) {
        return [out, tag](const LoaderData::Ptr& d) {
            out->push_back(tag + ":" + std::to_string(static_cast<int>(d->state())) + ":" +
                           (d->bytes() ? std::string(d->bytes()->begin(), d->bytes()->end()) : d->error));
        };
    }

    testsupport::LoopbackHttpServer server;
    testsupport::SteppedPlayer player;
    LoaderFactory factory;
};

TEST_F(LoaderFactoryTest, AGetEndsWithItsBodyOrItsErrorAndTheFactoryForgetsThePath) {
    server.Route("/a", HttpReply::Text("alpha"));
    server.Route("/gone", HttpReply::Text("", 404));
    std::vector<std::string> errors;
    factory.onError = [&](const std::string& e) { errors.push_back(e); };
    std::vector<std::string> out;
    auto a = factory.Load(server.Url("/a"), {}, LoaderType::HTTP_GET, Record(&out, "a"));
    auto q = factory.Load(server.Url("/a"), std::string("?v=2"), LoaderType::HTTP_GET, Record(&out, "q"));
    EXPECT_EQ(a, q);  // one request per path; the second call's parameters are ignored
    factory.Load(server.Url("/gone"), {}, LoaderType::HTTP_GET, Record(&out, "gone"));
    EXPECT_TRUE(factory.isGameLoadingInProgress(server.Url("/a")));
    ASSERT_TRUE(StepUntil([&] { return out.size() == 3; }));
    std::sort(out.begin(), out.end());  // both may end in one frame
    EXPECT_EQ(out, (std::vector<std::string>{"a:2:alpha", "gone:3:HTTP/1.1 404 Not Found", "q:2:alpha"}));
    EXPECT_EQ(errors, std::vector<std::string>{"LoadError:HTTP/1.1 404 Not Found"});
    EXPECT_FALSE(factory.isGameLoadingInProgress(server.Url("/a")));
    EXPECT_TRUE(factory.loadingList.empty());
    EXPECT_EQ(Asked("/a"), 1u);
    EXPECT_FLOAT_EQ(a->downloadedBytes, 5.0f);
}

TEST_F(LoaderFactoryTest, TheSecondCallsActionJoinsOnlyWithAutoAddAndLuaLoadAttachesNothingWithoutIt) {
    server.Route("/a", HttpReply::Text("x"));
    std::vector<std::string> out;
    factory.Load(server.Url("/a"), {}, LoaderType::HTTP_GET, Record(&out, "first"));
    factory.Load(server.Url("/a"), {}, LoaderType::HTTP_GET, Record(&out, "ignored"), {}, false);
    auto lua = factory.LuaLoad(server.Url("/b"), {}, LoaderType::HTTP_GET, {}, {}, false);
    EXPECT_TRUE(lua->luaLoadDone.empty());
    EXPECT_EQ(lua->loadDone.size(), 1u);  // the new request's action slot holds "none"
    ASSERT_TRUE(StepUntil([&] { return !out.empty() && factory.dataDic.empty(); }));
    EXPECT_EQ(out, std::vector<std::string>{"first:2:x"});
}

TEST_F(LoaderFactoryTest, AnActionThatLoadsItsOwnPathAgainMakesANewRequestThatFetchesAgain) {
    server.Route("/a", HttpReply::Text("x"));
    std::vector<std::string> out;
    LoaderData::Ptr second;
    factory.Load(server.Url("/a"), {}, LoaderType::HTTP_GET, [&](const LoaderData::Ptr& d) {
        second = factory.Load(d->path, {}, LoaderType::HTTP_GET, Record(&out, "again"));
        EXPECT_NE(second, d);
    });
    ASSERT_TRUE(StepUntil([&] { return out.size() == 1; }));
    EXPECT_EQ(Asked("/a"), 2u);
}

TEST_F(LoaderFactoryTest, TheFiftyFirstGetWaitsForAFreeLoaderAndHoldsBackEveryKindBehindIt) {
    testsupport::TcpTestServer silent;  // takes connections and never answers
    server.Route("/quick", HttpReply::Text("quick"));
    std::vector<std::string> out;
    for (int i = 0; i < LoaderFactory::MAX_COUNT; ++i)
        factory.Load("http://127.0.0.1:" + std::to_string(silent.port()) + "/slow?n=" + std::to_string(i), {},
                     LoaderType::HTTP_GET, nullptr);
    factory.Load(server.Url("/quick"), {}, LoaderType::HTTP_GET, Record(&out, "get51"));
    factory.Load(server.Url("/quick?post"), {}, LoaderType::HTTP_POST, Record(&out, "post"));
    player.StepFrames(LoaderFactory::MAX_COUNT + 5);
    EXPECT_EQ(factory.loadingList.size(), static_cast<std::size_t>(LoaderFactory::MAX_COUNT));
    EXPECT_EQ(factory.dataList.size(), 2u);
    EXPECT_TRUE(factory.loaderIsFullDic[LoaderType::HTTP_GET]);
    EXPECT_TRUE(out.empty());

    // One running load ends: its loader goes back to the pool and the queue moves on.
    LoaderData::Ptr first = factory.loadingList.front();
    first->loader->state(LoaderSate::load_error);
    first->loader->error = "cut short";
    ASSERT_TRUE(StepUntil([&] { return out.size() == 2; }));
    std::sort(out.begin(), out.end());
    EXPECT_EQ(out, (std::vector<std::string>{"get51:2:quick", "post:2:quick"}));
    factory.Dispose();
}

TEST_F(LoaderFactoryTest, LoadsThatCouldNeverStartEndAtOnceAsErrorsWithoutHoldingALoader) {
    server.Route("/a", HttpReply::Text("fine"));
    std::vector<std::string> out;
    std::vector<std::string> errors;
    factory.onError = [&](const std::string& e) { errors.push_back(e); };
    for (int i = 0; i < 60; ++i) factory.Load("", {}, LoaderType::HTTP_GET, Record(&out, "empty"));
    factory.Load("unknown-kind", {}, 9, Record(&out, "kind9"));
    factory.Load(server.Url("/a"), {}, LoaderType::HTTP_GET, Record(&out, "a"));
    // The empty path is one request; every call added its action to it.
    player.Step();
    ASSERT_EQ(out.size(), 60u);
    EXPECT_EQ(out.front(), "empty:3:The load path is empty");
    EXPECT_TRUE(factory.loadingList.empty());
    ASSERT_TRUE(StepUntil([&] { return out.size() == 62; }));
    EXPECT_EQ(out[60], "kind9:3:Unknown loader kind 9");
    EXPECT_EQ(out[61], "a:2:fine");
    EXPECT_EQ(errors, (std::vector<std::string>{"LoadError:The load path is empty",
                                                "LoadError:Unknown loader kind 9"}));
}

TEST_F(LoaderFactoryTest, AThrowingActionIsLoggedAndTheRequestStillFinishesOnce) {
    server.Route("/a", HttpReply::Text("x"));
    std::vector<std::string> out;
    int throws = 0;
    auto data = factory.Load(server.Url("/a"), {}, LoaderType::HTTP_GET, [&](const LoaderData::Ptr&) {
        ++throws;
        throw std::runtime_error("malformed content");
    });
    factory.Load(server.Url("/a"), {}, LoaderType::HTTP_GET, Record(&out, "after"));
    ASSERT_TRUE(StepUntil([&] { return !out.empty(); }));
    player.StepFrames(3);
    EXPECT_EQ(throws, 1);
    EXPECT_EQ(out, std::vector<std::string>{"after:2:x"});
    EXPECT_TRUE(factory.loadingList.empty());
    EXPECT_TRUE(data->loadDone.empty());
}

TEST_F(LoaderFactoryTest, OnlyHttpHttpsAndFileAddressesLoad) {
    testsupport::TempFolder dir;
    dir.Write("local.txt", "from disk");
    server.Route("/to-file", HttpReply::Redirect("file://" + dir / "local.txt"));
    std::vector<std::string> out;
    factory.Load("file://" + dir / "local.txt", {}, LoaderType::HTTP_GET, Record(&out, "file"));
    factory.Load("ftp://127.0.0.1/x", {}, LoaderType::HTTP_GET, Record(&out, "ftp"));
    factory.Load(server.Url("/to-file"), {}, LoaderType::HTTP_GET, Record(&out, "redirect"));
    ASSERT_TRUE(StepUntil([&] { return out.size() == 3; }));
    EXPECT_EQ(out[0], "file:2:from disk");
    EXPECT_EQ(out[1].rfind("ftp:3:", 0), 0u) << out[1];
    EXPECT_EQ(out[2].rfind("redirect:3:", 0), 0u) << out[2];
}

TEST_F(LoaderFactoryTest, ResetQueuesTheRunningLoadsBehindTheWaitingOnesLastStartedFirst) {
    testsupport::TcpTestServer silent;
    const std::string base = "http://127.0.0.1:" + std::to_string(silent.port()) + "/s?";
    for (const char* n : {"1", "2", "3"}) factory.Load(base + n, {}, LoaderType::HTTP_GET, nullptr);
    player.StepFrames(4);
    ASSERT_EQ(factory.loadingList.size(), 3u);
    factory.Load(base + "waiting", {}, LoaderType::HTTP_GET, nullptr);
    factory.Pause();  // the waiting one stays queued
    factory.Reset();
    EXPECT_FALSE(factory.pause);
    std::vector<std::string> order;
    for (const auto& d : factory.dataList) order.push_back(d->path.substr(d->path.find('?') + 1));
    EXPECT_EQ(order, (std::vector<std::string>{"waiting", "3", "2", "1"}));
    EXPECT_TRUE(factory.loadingList.empty());
    EXPECT_EQ(factory.dataDic.size(), 4u);
    factory.Dispose();
}

TEST_F(LoaderFactoryTest, AFailedRequestIsNotQueuedTwiceWhenItsPathIsRegisteredAgain) {
    server.Route("/gone", HttpReply::Text("", 500));
    LoaderData::Ptr failed;
    factory.Load(server.Url("/gone"), {}, LoaderType::HTTP_GET,
                 [&](const LoaderData::Ptr& d) { failed = d; });
    ASSERT_TRUE(StepUntil([&] { return failed != nullptr; }));
    EXPECT_TRUE(failed->isError());
    auto other = factory.Load(server.Url("/gone"), {}, LoaderType::HTTP_GET, nullptr);
    factory.ReLoad(failed, nullptr);
    EXPECT_EQ(factory.dataList.size(), 1u);
    EXPECT_EQ(factory.dataList.front(), other);
    factory.Dispose();
}

TEST_F(LoaderFactoryTest, ABundleLoadOpensTheFileAndAnUnreadableOneEndsDoneWithoutABundle) {
    testsupport::TempFolder dir;
    engine::BundleWriter writer;
    writer.AddAsset("hello", engine::AssetType::TextAsset, std::string_view("hi"));
    ASSERT_TRUE(writer.WriteToFile(dir / "a.lo"));
    dir.Write("broken.lo", "not a bundle");
    std::vector<LoaderData::Ptr> ended;
    const auto keep = [&](const LoaderData::Ptr& d) { ended.push_back(d); };
    factory.Load(dir / "a.lo", {}, LoaderType::ASSET_BUNDLE, keep);
    factory.Load(dir / "broken.lo", {}, LoaderType::ASSET_BUNDLE, keep);
    ASSERT_TRUE(StepUntil([&] { return ended.size() == 2; }));
    std::sort(ended.begin(), ended.end(), [](const auto& a, const auto& b) { return a->path < b->path; });
    for (const auto& d : ended) EXPECT_TRUE(d->isDone()) << d->path;
    const auto* bundle = std::any_cast<std::shared_ptr<engine::AssetBundle>>(&ended[0]->data);
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ((*bundle)->GetAllAssetNames(), std::vector<std::string>{"hello"});
    EXPECT_FALSE(ended[1]->data.has_value());
    (*bundle)->Unload(true);
}

}  // namespace
