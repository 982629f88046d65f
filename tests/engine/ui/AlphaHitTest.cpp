#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/graphics/Image.h"
#include "support/QuietLog.h"
#include "support/SteppedPlayer.h"
#include "support/UiTestSupport.h"

namespace {

// 2 x 1 pixels: the left one transparent, the right one opaque.
engine::SpritePtr HalfSprite(bool readable = true) {
    auto tex = std::make_shared<engine::Texture2D>(2, 1);
    tex->SetPixel(0, 0, {255, 255, 255, 0});
    tex->SetPixel(1, 0, {255, 255, 255, 255});
    if (!readable) tex->MakeNoLongerReadable();
    return engine::Sprite::Create(tex, {0.0f, 0.0f, 2.0f, 1.0f}, {0.5f, 0.5f});
}

TEST(TextureBilinear, FiltersBetweenPixelCentresAndClampsAtTheEdges) {
    auto tex = HalfSprite()->texture();
    struct Case {
        float u, alpha;
    };
    const Case cases[] = {{0.0f, 0.0f}, {0.25f, 0.0f}, {0.5f, 0.5f},         {0.625f, 0.75f},
                          {1.0f, 1.0f}, {-3.0f, 0.0f}, {std::nanf(""), 0.0f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(tex->GetPixelBilinear(c.u, 0.5f).a, c.alpha) << c.u;
    tex->MakeNoLongerReadable();
    EXPECT_THROW(tex->GetPixelBilinear(0.5f, 0.5f), std::logic_error);
}

TEST(ImageAlphaHitTest, TheRaycastPassesThroughPixelsBelowTheThreshold) {
    testsupport::SteppedPlayer player;
    testsupport::UiScreen ui;
    auto* go = ui.Rect("shape", 400, 300, 200, 100);  // x 300..500
    auto* image = go->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    image->set_sprite(HalfSprite());
    struct Case {
        float threshold, x;
        bool hit;
    };
    const Case cases[] = {
        {0.0f, 310.0f, true}, {0.1f, 310.0f, false}, {0.1f, 490.0f, true},
        {0.5f, 400.0f, true}, {0.6f, 400.0f, false}, {1.1f, 490.0f, false},
    };
    for (const Case& c : cases) {
        image->alphaHitTestMinimumThreshold = c.threshold;
        EXPECT_EQ(!ui.events->RaycastAll({c.x, 300.0f}).empty(), c.hit) << c.threshold << " at " << c.x;
    }
}

TEST(ImageAlphaHitTest, AnUnreadableTextureIsReportedAndCountsAsAHit) {
    testsupport::SteppedPlayer player;
    testsupport::UiScreen ui;
    testsupport::QuietLog quiet;
    engine::LogCapture log;
    auto* image = ui.Rect("shape", 400, 300, 200, 100)->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    image->set_sprite(HalfSprite(false));
    image->alphaHitTestMinimumThreshold = 0.5f;
    EXPECT_FALSE(ui.events->RaycastAll({310.0f, 300.0f}).empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot be read"));
}

}  // namespace
