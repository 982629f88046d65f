/*
 * Checks that both UIEffect factors end up between 0 and 1, whether they arrive through template
 * fields or through the setters.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectTemplate.h"
#include "engine/ui/graphics/UIEffect.h"
#include "support/SteppedPlayer.h"

namespace {

TEST(UIEffect, TemplatesSetBothFactorsWhichStayWithinZeroToOne) {
    testsupport::SteppedPlayer player;
    auto tpl =
        engine::GameObjectTemplate::Parse("Digit",
                                          R"({"name": "Digit", "components": [{"type": "RectTransform"},
            {"type": "UIEffect", "fields": {"effectFactor": 0.25, "colorFactor": 3}}]})",
                                          nullptr);
    ASSERT_TRUE(tpl);
    auto* effect = tpl->Instantiate()->GetComponent<engine::UIEffect>();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->effectFactor(), 0.25f);
    // The template gives 3, which is above the range, so 1 is read back.
    EXPECT_EQ(effect->colorFactor(), 1.0f);
    effect->set_effectFactor(-2.0f);
    // NaN compares false with either bound, so clamping by comparison alone could let it through;
    // 0 is expected.
    effect->set_colorFactor(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(effect->effectFactor(), 0.0f);
    EXPECT_EQ(effect->colorFactor(), 0.0f);
}

}  // namespace
