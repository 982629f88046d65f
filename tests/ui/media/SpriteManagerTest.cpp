#include "ui/media/SpriteManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/io/AsyncFileWriter.h"
#include "engine/io/File.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/web/WebClient.h"
#include "support/JpegFixture.h"
#include "support/LoopbackHttpServer.h"
#include "support/QuietLog.h"
#include "support/SteppedPlayer.h"
#include "support/TempFolder.h"

namespace {

using DravikGame::SpriteManager;
using engine::GameObject;
using engine::Image;
using engine::LogLevel;
using engine::SpritePtr;
using engine::Texture2D;
using engine::Texture2DPtr;
using namespace std::chrono_literals;

std::string Png(int width, int height, engine::Color32 color) {
    Texture2D t(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) t.SetPixel(x, y, color);
    const auto bytes = t.EncodeToPNG();
    return std::string(bytes.begin(), bytes.end());
}

class SpriteManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.root().Write("builtin/sprite_placeholder.png", Png(2, 2, {1, 1, 1, 255}));
        app.root().Write("builtin/placeholder_loading.prefab",
                         R"({"name": "placeholder_loading", "components": [{"type": "RectTransform"}]})");
        app.root().Write("builtin/ui/icon.png", Png(3, 1, {0, 9, 0, 255}));
        server.Route("/a.png", testsupport::HttpReply::Bytes(Png(4, 4, {255, 0, 0, 255}), "image/png"));
        server.Route("/b.jpg", testsupport::HttpReply::Bytes(
                                   [] {
                                       const auto j = testsupport::SolidJpeg(5, 3, {0, 0, 255, 255});
                                       return std::string(j.begin(), j.end());
                                   }(),
                                   "image/jpeg"));
        server.Route("/broken.png", testsupport::HttpReply::Text("gone", 500));
        manager = GameObject::Create("root")->AddComponent<SpriteManager>();
    }
    void TearDown() override { engine::AsyncFileWriter::WaitForPendingWrites(); }

    // Steps frames of dt (the web client pumped in each) until done() holds.
    bool StepUntil(const std::function<bool()>& done, double dt = 0.02) {
        const auto guard = std::chrono::steady_clock::now() + 10s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > guard) return false;
            player.Step(dt);
            engine::WebClient::Instance().Wait(5ms);
        }
        return true;
    }
    Image* NewImage(const char* name = "img") { return GameObject::Create(name)->AddComponent<Image>(); }
    int LoadingChildren(Image* image) {
        int n = 0;
        for (int i = 0; i < image->transform()->childCount(); ++i)
            if (image->transform()->GetChild(i)->gameObject()->name().find("placeholder_loading") !=
                std::string::npos)
                ++n;
        return n;
    }
    std::string CacheFile(const std::string& uri) {
        std::string path;
        manager->TryGetDownloadedFilePath(uri, path);
        return path;
    }

    testsupport::AppFolders app;
    testsupport::QuietLog quiet;
    engine::LogCapture log;
    testsupport::LoopbackHttpServer server;
    testsupport::SteppedPlayer player;
    SpriteManager* manager = nullptr;
};

TEST_F(SpriteManagerTest, TheFormOfTheTextPicksTheSource) {
    testsupport::TempFolder files;
    files.Write("local.png", Png(6, 2, {0, 0, 0, 255}));
    struct Case {
        std::string text;
        int width;  // -1: never called
    };
    const Case cases[] = {
        {"   ", -1},
        {"", -1},
        {"file://" + (files / "local.png"), 6},
        {server.Url("/a.png"), 4},
        {server.Url("/b.jpg"), 5},
        {"ui/icon", 3},
        {"ui/none", 0},  // a missing resource calls back with null
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        int width = -1;
        manager->GetTexture(c.text, [&](Texture2DPtr t) { width = t ? t->width() : 0; });
        const int until = engine::Time::frameCount() + 200;  // blank texts never call back
        StepUntil([&] { return width != -1 || engine::Time::frameCount() > until; });
        player.StepFrames(3);
        EXPECT_EQ(width, c.width);
    }
    EXPECT_EQ(server.CountOf("/a.png"), 1u);
}

TEST_F(SpriteManagerTest, RequestsForOneAddressShareOneDownloadAndOneTexture) {
    const std::string url = server.Url("/a.png");
    std::vector<Texture2DPtr> got;
    manager->GetTextureFromWebOrCache(url, [&](Texture2DPtr t) { got.push_back(t); });
    manager->GetTextureFromWebOrCache(url, [&](Texture2DPtr t) { got.push_back(t); });
    manager->Download(url);
    Image* image = NewImage();
    manager->Set(image, url);  // joins the running download
    ASSERT_TRUE(StepUntil([&] { return got.size() == 2 && image->sprite() && image->sprite()->texture(); }));
    EXPECT_EQ(got[0], got[1]);
    EXPECT_TRUE(got[0]->isReadable());
    EXPECT_EQ(image->sprite()->texture(), got[0]);
    EXPECT_EQ(server.CountOf("/a.png"), 1u);
    // From the memory cache at once.
    Texture2DPtr again;
    manager->GetTextureFromWebOrCache(url, [&](Texture2DPtr t) { again = t; });
    EXPECT_EQ(again, got[0]);
    // The sprite covers the texture with a centre pivot.
    EXPECT_EQ(image->sprite()->rect().width, 4.0f);
    EXPECT_EQ(image->sprite()->normalizedPivot(), engine::Vector2(0.5f, 0.5f));
}

TEST_F(SpriteManagerTest, ADownloadIsCachedOnDiskAndAFreshManagerReadsItFromThere) {
    const std::string url = server.Url("/a.png");
    EXPECT_TRUE(manager->IsNeedDownload(url));
    EXPECT_EQ(CacheFile(url), app.cache() + "/" + SpriteManager::ComputeHash(url) + ".png");
    EXPECT_EQ(SpriteManager::ComputeHash("abc"),
              "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
    Texture2DPtr first;
    manager->GetTextureFromWebOrCache(url, [&](Texture2DPtr t) { first = t; });
    ASSERT_TRUE(StepUntil([&] { return first != nullptr; }));
    engine::AsyncFileWriter::WaitForPendingWrites();
    std::string path;
    EXPECT_TRUE(manager->TryGetDownloadedFilePath(url, path));
    EXPECT_FALSE(manager->IsNeedDownload(url));
    EXPECT_EQ(engine::File::RemoveStaleTemporaries(path), 0);

    auto* fresh = GameObject::Create("root2")->AddComponent<SpriteManager>();
    Texture2DPtr fromDisk;
    fresh->GetTextureFromWebOrCache(url, [&](Texture2DPtr t) { fromDisk = t; });
    ASSERT_TRUE(StepUntil([&] { return fromDisk != nullptr; }));
    EXPECT_EQ(server.CountOf("/a.png"), 1u);
    EXPECT_FALSE(fromDisk->isReadable());  // disk reads keep no CPU copy
    EXPECT_EQ(fromDisk->width(), 4);

    // A texture nobody holds any more is not served from memory: it is read from the disk again.
    const Texture2D* old = fromDisk.get();
    fromDisk.reset();
    first.reset();
    Texture2DPtr third;
    fresh->GetTextureFromWebOrCache(url, [&](Texture2DPtr t) { third = t; });
    EXPECT_EQ(third, nullptr);  // not at once
    ASSERT_TRUE(StepUntil([&] { return third != nullptr; }));
    EXPECT_EQ(server.CountOf("/a.png"), 1u);
    (void)old;
}

TEST_F(SpriteManagerTest, ACacheFileThatDoesNotReadIsReplacedFromTheWebInTheSameRequest) {
    const std::string url = server.Url("/a.png");
    ASSERT_TRUE(engine::File::WriteAllText(CacheFile(url), std::string("\x89PNG\r\n", 6)));  // cut short
    Texture2DPtr got;
    int calls = 0;
    manager->GetTextureFromWebOrCache(url, [&](Texture2DPtr t) {
        got = t;
        ++calls;
    });
    ASSERT_TRUE(StepUntil([&] { return calls > 0; }));
    ASSERT_TRUE(got);
    EXPECT_EQ(got->width(), 4);
    EXPECT_EQ(server.CountOf("/a.png"), 1u);
    engine::AsyncFileWriter::WaitForPendingWrites();
    auto bytes = engine::File::ReadAllBytes(CacheFile(url));
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(Texture2D::FromPNG(*bytes));  // whole again
}

TEST_F(SpriteManagerTest, AFailingAddressIsTriedThreeTimesThenCallsBackNullOnceAndWritesNothing) {
    const std::string url = server.Url("/broken.png");
    int calls = 0;
    bool gotNull = false;
    float calledAt = -1, limitAt = -1;
    manager->GetTextureFromWebOrCache(url, [&](Texture2DPtr t) {
        ++calls;
        gotNull = t == nullptr;
        calledAt = engine::Time::time();
    });
    ASSERT_TRUE(StepUntil(
        [&] {
            if (limitAt < 0 && log.Contains(LogLevel::Warning, "retry limit")) limitAt = engine::Time::time();
            return calls > 0;
        },
        0.05));
    player.StepFrames(40, 0.05);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(gotNull);
    const auto warnings = log.Lines(LogLevel::Warning);
    std::vector<std::string> retries;
    for (const auto& w : warnings)
        if (w.starts_with("get texture from web error. ")) retries.push_back(w);
    ASSERT_EQ(retries.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(retries[i], "get texture from web error. HTTP/1.1 500 Internal Server Error  retry..." +
                                  std::to_string(i + 1) + "\n" + url);
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "get texture from web retry limit reached, stop retry.\n" + url));
    EXPECT_EQ(server.CountOf("/broken.png"), 3u);
    EXPECT_TRUE(manager->IsNeedDownload(url));
    // The null answer comes with the limit warning, a second after the third failure.
    EXPECT_FLOAT_EQ(calledAt, limitAt);
}

TEST_F(SpriteManagerTest, ACallerAskingAgainFromAFailedRequestsCallbackIsServedByANewRequest) {
    const std::string url = server.Url("/flaky.png");
    for (int i = 0; i < 3; ++i) server.Queue("/flaky.png", testsupport::HttpReply::Text("busy", 503));
    server.Route("/flaky.png", testsupport::HttpReply::Bytes(Png(2, 5, {0, 0, 0, 255}), "image/png"));
    Texture2DPtr retried;
    bool failed = false;
    manager->GetTextureFromWebOrCache(url, [&](Texture2DPtr t) {
        failed = t == nullptr;
        manager->GetTextureFromWebOrCache(url, [&](Texture2DPtr again) { retried = again; });
    });
    ASSERT_TRUE(StepUntil([&] { return retried != nullptr; }, 0.1));
    EXPECT_TRUE(failed);
    EXPECT_EQ(retried->height(), 5);
    EXPECT_EQ(server.CountOf("/flaky.png"), 4u);
}

TEST_F(SpriteManagerTest, TheNewestSetOnAnImageWinsWithOnePlaceholderAndOneIndicator) {
    testsupport::TempFolder files;
    files.Write("one.png", Png(1, 1, {0, 0, 0, 255}));
    files.Write("two.png", Png(2, 2, {0, 0, 0, 255}));
    Image* image = NewImage();
    auto first = SpriteManager::CreateSprite(std::make_shared<Texture2D>(7, 7));
    auto second = SpriteManager::CreateSprite(std::make_shared<Texture2D>(8, 8));
    manager->Set(image, "file://" + (files / "one.png"), first);
    EXPECT_EQ(image->sprite(), first);
    EXPECT_EQ(LoadingChildren(image), 1);
    manager->Set(image, "file://" + (files / "two.png"), second);
    EXPECT_EQ(image->sprite(), first);  // the pending load's placeholder stays
    EXPECT_EQ(LoadingChildren(image), 1);
    player.StepFrames(3);
    ASSERT_TRUE(image->sprite());
    EXPECT_EQ(image->sprite()->rect().width, 2.0f);
    EXPECT_EQ(LoadingChildren(image), 0);
    EXPECT_EQ(image->gameObject()->GetComponent<SpriteManager::SpriteLoader>(), nullptr);

    // Defaults from the built-in resources; a blank address keeps them showing.
    Image* blank = NewImage("blank");
    manager->Set(blank, "  ");
    player.StepFrames(3);
    EXPECT_EQ(blank->sprite(), manager->spritePlaceholder());
    ASSERT_TRUE(manager->spritePlaceholder());
    EXPECT_EQ(LoadingChildren(blank), 1);
    // SetAvatar puts up no indicator; a failed load leaves the placeholder and removes the loader.
    Image* avatar = NewImage("avatar");
    manager->SetAvatar(avatar, "file://" + (files / "missing.png"));
    player.StepFrames(3);
    EXPECT_EQ(avatar->sprite(), manager->spritePlaceholder());
    EXPECT_EQ(LoadingChildren(avatar), 0);
    EXPECT_EQ(avatar->gameObject()->GetComponent<SpriteManager::SpriteLoader>(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "get texture from file uri error. "));
}

TEST_F(SpriteManagerTest, DestroyingTheImageBeforeTheLoadEndsSetsNothingAndFailsNothing) {
    Image* image = NewImage();
    engine::Ref<Image> ref(image);
    manager->Set(image, server.Url("/a.png"));
    engine::Object::Destroy(image->gameObject());
    player.Step();
    EXPECT_FALSE(ref);
    Texture2DPtr later;
    manager->GetTextureFromWebOrCache(server.Url("/a.png"), [&](Texture2DPtr t) { later = t; });
    ASSERT_TRUE(StepUntil([&] { return later != nullptr; }));
    EXPECT_TRUE(log.Lines(LogLevel::Error).empty());
    EXPECT_TRUE(log.Lines(LogLevel::Exception).empty());
}

TEST_F(SpriteManagerTest, SpriteOperationsNeedACallbackAndResourceSpritesKeepTheirOwnPivot) {
    EXPECT_THROW(manager->GetSprite("ui/icon", nullptr), std::invalid_argument);
    EXPECT_THROW(manager->GetSpriteFromWebOrCache(server.Url("/a.png"), nullptr), std::invalid_argument);
    app.root().Write("builtin/ui/arrow.png", Png(4, 2, {0, 0, 0, 255}));
    app.root().Write("builtin/ui/arrow.sprite.json", R"({"pivot": [1, 0]})");
    SpritePtr sprite;
    manager->GetSpriteFromResource("ui/arrow", [&](SpritePtr s) { sprite = s; });
    player.StepFrames(2);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->normalizedPivot(), engine::Vector2(1, 0));
    Image* image = NewImage();
    manager->SetFromResource(image, "ui/arrow");
    player.StepFrames(2);
    EXPECT_EQ(image->sprite(), sprite);
}

}  // namespace

// The bound members as scripts call them.
#include "brevin/core/state/State.h"
#include "brevin/engine/EngineGraphicsLua.h"
#include "brevin/engine/EngineLua.h"
#include "brevin/engine/EngineUiLua.h"
#include "frame/startup/HostLua.h"
#include "resources/bundles/BundlesLua.h"
#include "ui/media/MediaLua.h"

namespace {

class SpriteManagerLuaTest : public SpriteManagerTest {
protected:
    void SetUp() override {
        SpriteManagerTest::SetUp();
        brevin::RegisterEngine(state);
        brevin::RegisterEngineGraphics(state);
        brevin::RegisterEngineUi(state);
        RegisterManagerBasesLua(state);
        RegisterBundlesLua(state);
        RegisterMediaLua(state);
        state.Start();
        Set("M", manager);
        state.DoString("LOG = {}; function Note(s) LOG[#LOG + 1] = tostring(s) end");
    }
    template <class T>
    void Set(const char* name, T* object) {
        brevin::Value::Of(state.L(), object).Push(state.L());
        lua_setglobal(state.L(), name);
    }
    std::string Eval(const std::string& expr) {
        state.DoString("__probe = tostring(" + expr + ")");
        return state.GetValue("__probe").AsString();
    }
    brevin::State state;
};

TEST_F(SpriteManagerLuaTest, ScriptsLoadTexturesAndSpritesAndReadTheCache) {
    Image* image = NewImage();
    Set("Img", image);
    state.DoString("URL = '" + server.Url("/a.png") + "'");
    state.DoString(R"(
        Note(M:IsNeedDownload(URL))
        M:GetTexture(URL, function(t) Note('texture ' .. t.width); TEX = t end)
        M:GetSprite('ui/icon', function(s) Note('sprite ' .. tostring(s ~= nil)) end)
        M:Set(Img, URL)
        M:Download(URL)
        M:GetTextureFromWebOrCache(URL)
        M:GetTexture('   ', function() Note('never') end)
    )");
    ASSERT_TRUE(StepUntil([&] { return image->sprite() && image->sprite()->texture()->width() == 4; }));
    engine::AsyncFileWriter::WaitForPendingWrites();
    state.DoString("OK, PATH = M:TryGetDownloadedFilePath(URL)");
    state.DoString("table.sort(LOG)");  // the resource and the download may end in either order
    EXPECT_EQ(Eval("table.concat(LOG, ',')"), "sprite true,texture 4,true");
    EXPECT_EQ(Eval("OK"), "true");
    EXPECT_EQ(Eval("PATH"), CacheFile(server.Url("/a.png")));
    EXPECT_EQ(Eval("M:CreateSprite(TEX).rect.width"), "4");
    EXPECT_EQ(Eval("pcall(function() M:GetSprite('ui/icon', nil) end)"), "false");
}

}  // namespace
