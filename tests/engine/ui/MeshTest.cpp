#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/mesh/BaseMeshEffect.h"
#include "engine/ui/mesh/CanvasUpdateRegistry.h"
#include "engine/ui/mesh/Shadow.h"
#include "engine/ui/mesh/VertexHelper.h"
#include "support/SteppedPlayer.h"
#include "support/UiTestSupport.h"

namespace {

using engine::UIVertex;
using engine::Vector3;
using engine::VertexHelper;

UIVertex At(float x, float y) {
    UIVertex v = UIVertex::simpleVert();
    v.position = Vector3(x, y, 0.0f);
    return v;
}

TEST(VertexHelper, AQuadReadsAsTheStreamZeroOneTwoTwoThreeZeroAndComesBackFromIt) {
    VertexHelper vh;
    const UIVertex quad[4] = {At(0, 1), At(1, 1), At(1, 0), At(0, 0)};
    vh.AddUIVertexQuad(quad);
    EXPECT_EQ(vh.currentVertCount(), 4);
    EXPECT_EQ(vh.indices(), (std::vector<int>{0, 1, 2, 2, 3, 0}));
    std::vector<UIVertex> stream;
    vh.GetUIVertexStream(stream);
    ASSERT_EQ(stream.size(), 6u);
    const int order[6] = {0, 1, 2, 2, 3, 0};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(stream[i], quad[order[i]]) << i;

    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
    EXPECT_EQ(vh.currentVertCount(), 6);
    EXPECT_EQ(vh.indices(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    UIVertex out;
    EXPECT_THROW(vh.PopulateUIVertex(out, 6), std::out_of_range);
    EXPECT_THROW(vh.SetUIVertex(out, -1), std::out_of_range);
}

// Records the order effects run in and moves every vertex right by `dx`.
std::vector<std::string> g_ran;
class Nudge : public engine::BaseMeshEffect {
public:
    std::string label;
    float dx = 1.0f;
    void ModifyMesh(VertexHelper& vh) override {
        g_ran.push_back(label);
        UIVertex v;
        for (int i = 0; i < vh.currentVertCount(); ++i) {
            vh.PopulateUIVertex(v, i);
            v.position.x = v.position.x * 2.0f + dx;
            vh.SetUIVertex(v, i);
        }
    }
};

TEST(GraphicRebuild, DirtyGraphicsAreRebuiltInTheLatePhaseWithEveryEnabledEffectInComponentOrder) {
    testsupport::SteppedPlayer player;
    testsupport::UiScreen ui;
    auto* go = ui.Rect("img", 400, 300, 10, 10);
    auto* image = go->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    auto* first = go->AddComponent<Nudge>();
    first->label = "first";
    auto* second = go->AddComponent<Nudge>();
    second->label = "second";
    second->dx = 100.0f;
    auto* off = go->AddComponent<Nudge>();
    off->label = "off";
    off->set_enabled(false);
    g_ran.clear();
    EXPECT_TRUE(image->isVerticesDirty());
    player.Step();
    EXPECT_FALSE(image->isVerticesDirty());
    EXPECT_EQ(g_ran, (std::vector<std::string>{"first", "second"}));
    // (-5 * 2 + 1) * 2 + 100: the second effect sees the first one's result.
    ASSERT_EQ(image->mesh().vertices.size(), 4u);
    EXPECT_FLOAT_EQ(image->mesh().vertices[0].position.x, 82.0f);

    g_ran.clear();
    player.Step();
    EXPECT_TRUE(g_ran.empty()) << "a clean graphic is not rebuilt";
    image->set_color(engine::Color::red());
    player.Step();
    EXPECT_EQ(g_ran.size(), 2u);
    EXPECT_EQ(image->mesh().vertices[0].color, (engine::Color32{255, 0, 0, 255}));
}

TEST(GraphicRebuild, AnInactiveGraphicWaitsAndADestroyedOneIsSkipped) {
    testsupport::SteppedPlayer player;
    testsupport::UiScreen ui;
    auto* a = ui.Rect("a", 400, 300, 10, 10);
    auto* b = ui.Rect("b", 400, 300, 10, 10);
    auto* image = a->GetComponent<engine::Image>();
    auto* other = b->GetComponent<engine::Image>();
    ASSERT_TRUE(image != nullptr && other != nullptr);
    player.Step();
    image->set_color(engine::Color::blue());
    a->SetActive(false);
    other->set_color(engine::Color::blue());
    engine::Object::DestroyImmediate(b);
    player.Step();
    a->SetActive(true);
    EXPECT_TRUE(image->isVerticesDirty());
    player.Step();
    EXPECT_FALSE(image->isVerticesDirty());
    EXPECT_EQ(image->mesh().vertices[0].color.b, 255);
}

TEST(ShadowEffect, CopiesTheStreamBehindWithTheOffsetAndTheColourAlphaTimesTheVertexAlphaInWholeNumbers) {
    testsupport::SteppedPlayer player;
    testsupport::UiScreen ui;
    auto* go = ui.Rect("img", 400, 300, 10, 10);
    auto* image = go->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    image->set_color({1.0f, 1.0f, 1.0f, 0.5f});  // alpha 128
    auto* shadow = go->AddComponent<engine::Shadow>();
    shadow->m_EffectColor = {0.0f, 0.0f, 0.0f, 0.5f};  // alpha 128
    shadow->m_EffectDistance = {3.0f, -2.0f};
    image->Rebuild();
    const auto& v = image->mesh().vertices;
    ASSERT_EQ(v.size(), 12u);
    EXPECT_FLOAT_EQ(v[0].position.x, -5.0f + 3.0f);
    EXPECT_FLOAT_EQ(v[0].position.y, 5.0f - 2.0f);
    EXPECT_EQ(v[0].color, (engine::Color32{0, 0, 0, 128 * 128 / 255}));  // 64, not 64.25 rounded
    EXPECT_FLOAT_EQ(v[6].position.x, -5.0f);
    EXPECT_EQ(v[6].color.a, 128);

    shadow->m_UseGraphicAlpha = false;
    image->Rebuild();
    EXPECT_EQ(image->mesh().vertices[0].color.a, 128);
}

}  // namespace
