#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

#include "engine/app/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Texture2D.h"
#include "engine/io/File.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/graphics/CanvasScaler.h"
#include "frame/util/Util.h"
#include "support/SteppedPlayer.h"
#include "support/TempFolder.h"

namespace {

class UtilScreenTest : public ::testing::Test {
protected:
    void TearDown() override {
        Util::SetUiCameraResolver(nullptr);
        engine::Screen::ResetToDefaults();
    }
    testsupport::AppFolders folders;
    testsupport::SteppedPlayer player;
};

TEST_F(UtilScreenTest, CaptureCameraWritesABlankPngOfTheRectSize) {
    auto* camera = engine::GameObject::Create("cam")->AddComponent<engine::Camera>();
    camera->backgroundColor = engine::Color(1.0f, 0.0f, 0.0f, 0.0f);
    const std::string file = folders.persistent() + "/shot.png";
    folders.root().Write("persistent/shot.png", "old");
    const auto texture = Util::CaptureCamera(camera, engine::Rect(10, 20, 64.7f, 32), file);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 64);
    EXPECT_EQ(texture->height(), 32);
    EXPECT_EQ(texture->GetPixel(5, 5), (engine::Color32{255, 0, 0, 255}));
    EXPECT_EQ(camera->targetTexture(), nullptr);
    EXPECT_EQ(engine::RenderTexture::active(), nullptr);

    const auto bytes = engine::File::ReadAllBytes(file);
    ASSERT_TRUE(bytes.has_value());
    const auto decoded = engine::Texture2D::FromPNG(*bytes);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->width(), 64);
    EXPECT_EQ(decoded->height(), 32);
    EXPECT_EQ(decoded->GetPixel(63, 31), (engine::Color32{255, 0, 0, 255}));

    EXPECT_THROW(Util::CaptureCamera(nullptr, engine::Rect(0, 0, 4, 4), file), std::invalid_argument);
    EXPECT_THROW(
        Util::CaptureCamera(camera, engine::Rect(0, 0, 4, 4), folders.persistent() + "/no/dir/x.png"),
        std::runtime_error);
}

TEST_F(UtilScreenTest, CaptureCameraRefusesARectangleWithoutAPicture) {
    auto* camera = engine::GameObject::Create("cam")->AddComponent<engine::Camera>();
    const std::string file = folders.persistent() + "/shot.png";
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const engine::Rect bad[] = {
        {0, 0, nan, 4},   {0, 0, 4, inf},   {nan, 0, 4, 4},  {0, -inf, 4, 4},
        {0, 0, 1e10f, 4}, {0, 0, 4, 20000}, {3e9f, 0, 4, 4}, {0, -3e9f, 4, 4},
    };
    for (const auto& rect : bad) {
        SCOPED_TRACE(std::to_string(rect.x) + " " + std::to_string(rect.y) + " " +
                     std::to_string(rect.width) + " " + std::to_string(rect.height));
        EXPECT_THROW(Util::CaptureCamera(camera, rect, file), std::invalid_argument);
    }
    EXPECT_FALSE(engine::File::Exists(file));
    EXPECT_EQ(camera->targetTexture(), nullptr);
    // The largest side still works.
    EXPECT_EQ(Util::CaptureCamera(camera, engine::Rect(0, 0, 16384, 1), file)->width(), 16384);
}

TEST_F(UtilScreenTest, ClickPositionInTheGrandparentRectangle) {
    auto* panel = engine::GameObject::Create("panel");
    auto* rect = panel->AddComponent<engine::RectTransform>();
    rect->set_sizeDelta({200, 100});
    rect->set_position({100, 50, 0});
    auto* row = engine::GameObject::Create("row");
    row->transform()->SetParent(rect, false);
    auto* cell = engine::GameObject::Create("cell");
    cell->transform()->SetParent(row->transform(), false);

    // Without a UI camera the canvas is drawn onto the screen: world units are pixels.
    engine::Vector3 p = Util::GetClickPos(cell->transform(), {120, 60, 7}, nullptr);
    EXPECT_FLOAT_EQ(p.x, 20);
    EXPECT_FLOAT_EQ(p.y, 10);
    EXPECT_EQ(p.z, 0);

    // Through an orthographic UI camera looking at the rectangle.
    engine::Screen::SetResolution(200, 100);
    auto* camera = engine::GameObject::Create("uicam")->AddComponent<engine::Camera>();
    camera->orthographicSize = 50;
    camera->transform()->set_position({100, 50, -10});
    Util::SetUiCameraResolver([camera] { return camera; });
    p = Util::GetClickPos(cell->transform(), {150, 75, 0});
    EXPECT_FLOAT_EQ(p.x, 50);
    EXPECT_FLOAT_EQ(p.y, 25);

    // No UI rectangle two levels up: an error for the calling script.
    EXPECT_THROW(Util::GetClickPos(row->transform(), {0, 0, 0}), std::invalid_argument);
    EXPECT_THROW(Util::GetClickPos(nullptr, {0, 0, 0}), std::invalid_argument);
}

TEST_F(UtilScreenTest, ScreenMatchMode) {
    auto* scaler = engine::GameObject::Create("canvas")->AddComponent<engine::CanvasScaler>();
    Util::SetScreenMatchMode(scaler, 1);
    EXPECT_EQ(scaler->screenMatchMode, engine::CanvasScaler::ScreenMatchMode::Expand);
    EXPECT_THROW(Util::SetScreenMatchMode(nullptr, 1), std::invalid_argument);
}

}  // namespace
