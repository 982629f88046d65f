#include "ui/media/HeadImagePro.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/core/Debug.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/io/Directory.h"
#include "engine/io/File.h"
#include "engine/scene/GameObject.h"
#include "engine/sdk/device/PhotoAlbum.h"
#include "engine/sdk/device/RecordingPhotoAlbum.h"
#include "engine/time/DateTime.h"
#include "engine/web/WebClient.h"
#include "frame/util/Util.h"
#include "resources/bundles/paths/Global.h"
#include "support/JpegFixture.h"
#include "support/LoopbackHttpServer.h"
#include "support/QuietLog.h"
#include "support/SteppedPlayer.h"
#include "support/TempFolder.h"
#include "ui/media/PlatformsUtils.h"

namespace {

using DravikGame::HeadImagePro;
using DravikGame::PlatformsUtils;
using engine::LogLevel;
using engine::SpritePtr;
using namespace std::chrono_literals;

struct Answer {
    int calls = 0;
    bool ok = false;
    std::string text;
    SpritePtr sprite;
    HeadImagePro::CallBack Callback() {
        return [this](bool success, std::string t, SpritePtr s) {
            ++calls;
            ok = success;
            text = std::move(t);
            sprite = std::move(s);
        };
    }
};

class HeadImageProTest : public ::testing::Test {
protected:
    void SetUp() override {
        Ostrel::Game::Global::log_on_screen = true;
        album = std::make_shared<engine::sdk::RecordingPhotoAlbum>();
        engine::sdk::PhotoAlbum::Install(album);
        // 2026-12-30 10:20:30 local, whatever the zone.
        engine::DateTime::SetNowSource([] { return engine::DateTime(2026, 12, 30, 10, 20, 30).Ticks(); }, 0);
        server.Route("/upload", testsupport::HttpReply::Text("{\"url\":\"/h/7.png\"}"));
        server.Route("/down.jpg", testsupport::HttpReply::Bytes(
                                      [] {
                                          const auto j = testsupport::SolidJpeg(6, 2, {9, 9, 9, 255});
                                          return std::string(j.begin(), j.end());
                                      }(),
                                      "image/jpeg"));
        head = engine::GameObject::Create("root")->AddComponent<HeadImagePro>();
    }
    void TearDown() override {
        engine::sdk::PhotoAlbum::Install(nullptr);
        engine::DateTime::ResetNowSource();
        Ostrel::Game::Global::log_on_screen = false;
    }
    bool StepUntil(const std::function<bool()>& done) {
        const auto guard = std::chrono::steady_clock::now() + 10s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > guard) return false;
            player.Step(0.02);
            engine::WebClient::Instance().Wait(5ms);
        }
        return true;
    }
    std::vector<testsupport::HttpRecord> Uploads() {
        std::vector<testsupport::HttpRecord> out;
        for (auto& r : server.Requests())
            if (r.path == "/upload") out.push_back(r);
        return out;
    }

    testsupport::AppFolders app;
    testsupport::QuietLog quiet;
    engine::LogCapture log;
    testsupport::LoopbackHttpServer server;
    testsupport::SteppedPlayer player;
    std::shared_ptr<engine::sdk::RecordingPhotoAlbum> album;
    HeadImagePro* head = nullptr;
};

TEST_F(HeadImageProTest, APickedImageIsScaledDownCopiedAndUploadedAsAMultipartForm) {
    testsupport::TempFolder photos;
    const auto jpeg = testsupport::SolidJpeg(40, 20, {250, 10, 10, 255});
    photos.Write("pick.jpg", std::string(jpeg.begin(), jpeg.end()));
    Answer answer;
    PlatformsUtils::SelectImgFromAlbum(10, server.Url("/upload"), "u-77", answer.Callback());
    ASSERT_EQ(album->Texts(), (std::vector<std::string>{"PickImage(image/*, )"}));
    ASSERT_TRUE(album->Answer(photos / "pick.jpg"));
    ASSERT_TRUE(StepUntil([&] { return answer.calls > 0; }));

    EXPECT_TRUE(answer.ok);
    EXPECT_EQ(answer.text, "{\"url\":\"/h/7.png\"}");
    ASSERT_TRUE(answer.sprite);
    EXPECT_EQ(answer.sprite->normalizedPivot(), engine::Vector2(0, 0));
    EXPECT_FALSE(answer.sprite->texture()->isReadable());  // the picked texture itself
    EXPECT_EQ(answer.sprite->rect().width, 10.0f);
    EXPECT_EQ(engine::RenderTexture::temporaryCount(), 0);

    const auto uploads = Uploads();
    ASSERT_EQ(uploads.size(), 1u);
    ASSERT_EQ(uploads[0].parts.size(), 2u);
    EXPECT_EQ(uploads[0].parts[0].name, "uid");
    EXPECT_EQ(uploads[0].parts[0].content, "u-77");
    EXPECT_EQ(uploads[0].parts[1].name, "file");
    EXPECT_EQ(uploads[0].parts[1].fileName, "20261230102030.png");
    EXPECT_EQ(uploads[0].parts[1].contentType, "image/png");
    const std::string& png = uploads[0].parts[1].content;
    auto decoded = engine::Texture2D::FromPNG(std::vector<std::uint8_t>(png.begin(), png.end()));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width(), 10);
    EXPECT_EQ(decoded->height(), 5);
    EXPECT_NEAR(decoded->GetPixel(3, 3).r, 250, 4);
    EXPECT_TRUE(log.Contains("URL:" + server.Url("/upload") + "UID:u-77"));
    EXPECT_TRUE(log.Contains("上传没有问题"));
}

TEST_F(HeadImageProTest, TwoUploadsInOneSecondSendTheSameFileNameAndAFailedOneKeepsItsSprite) {
    auto source = std::make_shared<engine::Texture2D>(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) source->SetPixel(x, y, {static_cast<std::uint8_t>(x * 10), 0, 0, 255});
    auto sprite = engine::Sprite::Create(source, engine::Rect(2, 1, 4, 3), {0.5f, 0.5f});
    Answer first, second, failed;
    PlatformsUtils::SelectImgFrom(sprite, server.Url("/upload"), "a", first.Callback());
    PlatformsUtils::SelectImgFrom(sprite, server.Url("/upload"), "b", second.Callback());
    PlatformsUtils::SelectImgFrom(sprite, server.Url("/nowhere"), "c", failed.Callback());
    PlatformsUtils::SelectImgFrom(nullptr, server.Url("/upload"), "d", failed.Callback());
    ASSERT_TRUE(StepUntil([&] { return first.calls + second.calls + failed.calls == 3; }));
    const auto uploads = Uploads();
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_EQ(uploads[0].parts[1].fileName, uploads[1].parts[1].fileName);
    // The sprite's region, copied.
    const std::string& png = uploads[0].parts[1].content;
    auto decoded = engine::Texture2D::FromPNG(std::vector<std::uint8_t>(png.begin(), png.end()));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width(), 4);
    EXPECT_EQ(decoded->GetPixel(0, 0).r, 20);
    EXPECT_EQ(decoded->GetPixel(3, 0).r, 50);
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.text, "");
    ASSERT_TRUE(failed.sprite);
    EXPECT_EQ(failed.sprite->rect().width, 4.0f);
    EXPECT_TRUE(log.Contains("上传有问题"));
    // A source that is not readable cannot be copied.
    source->MakeNoLongerReadable();
    EXPECT_THROW(PlatformsUtils::SelectImgFrom(sprite, server.Url("/upload"), "e", first.Callback()),
                 std::logic_error);
}

TEST_F(HeadImageProTest, AnEmptyPickOrBadDownloadArgumentsNeverCallBack) {
    Answer answer;
    PlatformsUtils::SelectImgFromAlbum(64, server.Url("/upload"), "u", answer.Callback());
    album->Answer(std::nullopt);
    PlatformsUtils::SelectImgFromAlbum(64, server.Url("/upload"), "u", answer.Callback());
    album->Answer("/no/such/file.png");
    PlatformsUtils::DowloadImgFromServer(0, server.Url("/down.jpg"), answer.Callback());
    PlatformsUtils::DowloadImgFromServer(128, "", answer.Callback());
    player.StepFrames(10);
    EXPECT_EQ(answer.calls, 0);
    EXPECT_TRUE(log.Contains("路径为空"));
    int argumentErrors = 0;
    for (const auto& entry : log.Entries())
        if (entry.text.find("参数错误") != std::string::npos) ++argumentErrors;
    EXPECT_EQ(argumentErrors, 2);
    EXPECT_TRUE(Uploads().empty());
    // A device without an album answers none on the next frame.
    engine::sdk::PhotoAlbum::Install(nullptr);
    log.Clear();
    PlatformsUtils::SelectImgFromAlbum(64, server.Url("/upload"), "u", answer.Callback());
    EXPECT_FALSE(log.Contains("路径为空"));
    player.Step();
    EXPECT_TRUE(log.Contains("路径为空"));
}

TEST_F(HeadImageProTest, ADownloadGivesACentredSpriteAndTheBodyOrAFailure) {
    Answer ok, bad;
    PlatformsUtils::DowloadImgFromServer(16, server.Url("/down.jpg"), ok.Callback());
    PlatformsUtils::DowloadImgFromServer(16, server.Url("/missing.png"), bad.Callback());
    ASSERT_TRUE(StepUntil([&] { return ok.calls + bad.calls == 2; }));
    EXPECT_TRUE(ok.ok);
    ASSERT_TRUE(ok.sprite);
    EXPECT_EQ(ok.sprite->normalizedPivot(), engine::Vector2(0.5f, 0.5f));
    EXPECT_EQ(ok.sprite->rect().width, 6.0f);  // maxSize only guards the call
    EXPECT_TRUE(ok.sprite->texture()->isReadable());
    EXPECT_EQ(ok.text.substr(0, 2), "\xFF\xD8");
    EXPECT_FALSE(bad.ok);
    EXPECT_EQ(bad.text, "");
    EXPECT_EQ(bad.sprite, nullptr);
}

TEST_F(HeadImageProTest, TheScreenshotReplacesItsFileAndNeedsTheUiCamera) {
    const std::string path = Util::DataPath() + "Screenshot.png";
    ASSERT_TRUE(engine::Directory::CreateDirectory(Util::DataPath()));
    EXPECT_THROW(PlatformsUtils::JieTuPath(), std::runtime_error);
    EXPECT_FALSE(engine::File::Exists(path));
    auto* ui = engine::GameObject::Create("Global_UI");
    auto* cam = engine::GameObject::Create("UICamera");
    cam->transform()->SetParent(ui->transform(), false);
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->backgroundColor = {0, 0, 1, 1};
    ASSERT_TRUE(engine::File::WriteAllText(path, "old"));
    EXPECT_EQ(PlatformsUtils::JieTuPath(), path);
    camera->backgroundColor = {1, 0, 0, 1};
    EXPECT_EQ(PlatformsUtils::JieTuPath(), path);
    auto bytes = engine::File::ReadAllBytes(path);
    ASSERT_TRUE(bytes);
    auto shot = engine::Texture2D::FromPNG(*bytes);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), engine::Screen::width());
    EXPECT_EQ(shot->GetPixel(0, 0), (engine::Color32{255, 0, 0, 255}));
    EXPECT_EQ(camera->targetTexture(), nullptr);
    EXPECT_EQ(engine::RenderTexture::active(), nullptr);
}

}  // namespace

// PlatformsUtils as scripts call it.
#include "brevin/core/state/State.h"
#include "brevin/engine/EngineGraphicsLua.h"
#include "brevin/engine/EngineLua.h"
#include "brevin/engine/EngineUiLua.h"
#include "frame/startup/HostLua.h"
#include "resources/bundles/BundlesLua.h"
#include "ui/media/MediaLua.h"

namespace {

TEST_F(HeadImageProTest, ScriptsDownloadTheHeadImageAndGetAScriptErrorForAScreenshotWithoutTheUiCamera) {
    brevin::State state;
    brevin::RegisterEngine(state);
    brevin::RegisterEngineGraphics(state);
    brevin::RegisterEngineUi(state);
    RegisterManagerBasesLua(state);
    RegisterBundlesLua(state);
    RegisterMediaLua(state);
    state.Start();
    state.DoString("URL = '" + server.Url("/down.jpg") + "'");
    state.DoString(R"(
        PlatformsUtils.DowloadImgFromServer(0, URL, function() NEVER = true end)
        PlatformsUtils.DowloadImgFromServer(32, URL, function(ok, text, sprite)
            GOT = tostring(ok) .. ' ' .. sprite.rect.width .. ' ' .. sprite.pivot.x
        end)
        OK, ERR = pcall(PlatformsUtils.JieTuPath)
    )");
    ASSERT_TRUE(StepUntil([&] { return state.GetValue("GOT").IsString(); }));
    EXPECT_EQ(state.GetValue("GOT").AsString(), "true 6 3");
    EXPECT_TRUE(state.GetValue("NEVER").IsNil());
    EXPECT_FALSE(state.GetValue("OK").AsBool());
    EXPECT_NE(state.GetValue("ERR").AsString().find("no UI camera"), std::string::npos);
    EXPECT_TRUE(log.Contains("参数错误"));
}

}  // namespace
