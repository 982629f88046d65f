/*
 * Checks that an orthographic camera converts between screen pixels and world positions in both
 * directions, and that rendering with nothing in the scene fills its target with the background
 * colour.
 */
#include <gtest/gtest.h>

#include "engine/app/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "support/SteppedPlayer.h"

namespace {

TEST(Camera, ScreenAndWorldPointsRoundTripAndRenderClearsTheTarget) {
    testsupport::SteppedPlayer player;
    // An orthographicSize of 10 is half the view's height; the 2:1 screen makes half its width 20.
    engine::Screen::SetResolution(400, 200);
    auto* camera = engine::GameObject::Create("cam")->AddComponent<engine::Camera>();
    camera->orthographicSize = 10;
    // With the camera at z = -5, a screen point of depth 5 lands on world z = 0.
    camera->transform()->set_position({1, 2, -5});
    // The screen's centre is the camera's axis; its corners are ±(20, 10) from it.
    const engine::Vector3 centre = camera->ScreenToWorldPoint({200, 100, 5});
    EXPECT_FLOAT_EQ(centre.x, 1);
    EXPECT_FLOAT_EQ(centre.y, 2);
    EXPECT_FLOAT_EQ(centre.z, 0);
    const engine::Vector3 corner = camera->ScreenToWorldPoint({400, 200, 5});
    EXPECT_FLOAT_EQ(corner.x, 21);
    EXPECT_FLOAT_EQ(corner.y, 12);
    const engine::Vector3 back = camera->WorldToScreenPoint({-4, 7, 0});
    // The z of the converted point carries the depth needed for the way back.
    const engine::Vector3 again = camera->ScreenToWorldPoint(back);
    EXPECT_NEAR(again.x, -4, 1e-4);
    EXPECT_NEAR(again.y, 7, 1e-4);

    auto target = std::make_shared<engine::RenderTexture>(3, 2);
    camera->set_targetTexture(target);
    // The width now comes from the 3 by 2 target and not from the 400 pixel screen.
    EXPECT_EQ(camera->pixelWidth(), 3);
    camera->backgroundColor = engine::Color(0, 1, 0, 1);
    camera->Render();
    EXPECT_EQ(target->GetPixel(2, 1), (engine::Color32{0, 255, 0, 255}));
    EXPECT_EQ(target->GetPixel(-5, 9), (engine::Color32{0, 255, 0, 255}));  // clamped

    engine::Vector2 local;
    EXPECT_FALSE(
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(nullptr, {1, 1}, nullptr, local));
    // The resolution is static state, so it is put back for other tests.
    engine::Screen::ResetToDefaults();
}

}  // namespace
