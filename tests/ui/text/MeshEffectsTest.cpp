/*
 * Checks what mesh effects do to vertex positions, colours and counts. A test lays out a text with
 * known glyph sizes, adds an effect component to the same object, sets its fields and calls
 * Rebuild, which runs the effect at once, so the mesh can be read without stepping a frame. Most
 * effects here leave a stream of six vertices per glyph, while the spacing effect keeps four
 * corners; the index arithmetic in each test depends on which it is. The circle at the end is a
 * graphic of its own and not an effect on a text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/graphics/Font.h"
#include "engine/ui/graphics/Text.h"
#include "support/SteppedPlayer.h"
#include "ui/text/TextSpacing.h"
#include "ui/text/effects/CircleOutline.h"
#include "ui/text/effects/Gradient.h"
#include "ui/text/effects/Outline8.h"
#include "ui/text/effects/TextVerticalGradientThreeColor.h"
#include "ui/text/effects/TextVerticalGradientTwoColor.h"
#include "ui/text/effects/ostrel/Gradient.h"
#include "ui/text/effects/ostrel/UICircle.h"

namespace {

using engine::Color32;
using engine::UIVertex;

// Halfway between white and black is 127.5, which is cut to 127, not rounded up.
constexpr Color32 kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255}, kMid{127, 127, 127, 255};

// A text whose characters are 5 x 10 (half an em at size 10), laid out from
// (0, 0) right and down, on a fresh object.
class MeshEffectsTest : public ::testing::Test {
protected:
    // The pivot at the top left puts the first glyph's corner at the origin, so expected positions
    // are plain offsets. The default width keeps the short strings on one line. Each call makes a
    // new object, so effects from an earlier case do not pile up.
    engine::Text* MakeText(const std::string& s, float width = 1000.0f) {
        auto* go = engine::GameObject::Create("text");
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->set_pivot({0.0f, 1.0f});
        rt->set_sizeDelta({width, 100.0f});
        auto* text = go->AddComponent<engine::Text>();
        text->set_font(engine::Font::Create("half", {}, 0.5f));
        text->fontSize = 10;
        text->set_text(s);
        return text;
    }
    // Returns a copy in mesh order, which stays valid when a later Rebuild replaces the vertices.
    static std::vector<Color32> Colours(const engine::Graphic* g) {
        std::vector<Color32> out;
        for (const UIVertex& v : g->mesh().vertices) out.push_back(v.color);
        return out;
    }
    testsupport::SteppedPlayer player;
};

TEST_F(MeshEffectsTest, GradientColoursEachGroupOrTheWholeTextAndAFlatQuadGetsZeroBytes) {
    struct Case {
        const char* text;
        Whole mode;
        GradientType type;
        // Group size in stream vertices, not characters: 6 is one glyph, 12 is two. Whole mode
        // spans the full text whatever this says.
        int everyword;
        std::vector<Color32> colours;  // stream order: TL TR BR BR BL TL per glyph
    };
    // Only a group made of the line break alone has no extent. In Whole mode the same quad is
    // measured against the full text and gets the middle colour.
    const Color32 z{0, 0, 0, 0};  // the zero-size quad of the line break: 0/0 for t
    // White and black are the component's own defaults. In the slope case the top right corner has
    // t = (0 + 5) / 15 = 1/3, giving 255 x 2/3 = 170, and the bottom left has t = (10 + 0) / 15 =
    // 2/3, giving 85.
    const Case cases[] = {
        {"a", Whole::Every, GradientType::TopToDown, 6, {kWhite, kWhite, kBlack, kBlack, kBlack, kWhite}},
        {"a", Whole::Every, GradientType::DownToTop, 6, {kBlack, kBlack, kWhite, kWhite, kWhite, kBlack}},
        {"a\nb",
         Whole::Whole,
         GradientType::TopToDown,
         6,
         {kWhite, kWhite, kMid, kMid, kMid, kWhite, kMid, kMid, kMid, kMid, kMid, kMid, kMid, kMid, kBlack,
          kBlack, kBlack, kMid}},
        {"a\nb",
         Whole::Every,
         GradientType::TopToDown,
         6,
         {kWhite, kWhite, kBlack, kBlack, kBlack, kWhite, z, z, z, z, z, z, kWhite, kWhite, kBlack, kBlack,
          kBlack, kWhite}},
        // One gradient over two glyphs: "a"'s right edge is half way.
        {"ab",
         Whole::Every,
         GradientType::LeftToRight,
         12,
         {kWhite, kMid, kMid, kMid, kWhite, kWhite, kMid, kBlack, kBlack, kBlack, kMid, kMid}},
        {"ab",
         Whole::Every,
         GradientType::LeftToRight,
         6,
         {kWhite, kBlack, kBlack, kBlack, kWhite, kWhite, kWhite, kBlack, kBlack, kBlack, kWhite, kWhite}},
        // LeftSlope: ((maxY - y) + (x - minX)) / (w + h) with w 5, h 10.
        {"a",
         Whole::Every,
         GradientType::LeftSlope,
         6,
         {kWhite, {170, 170, 170, 255}, kBlack, kBlack, {85, 85, 85, 255}, kWhite}},
    };
    for (const Case& c : cases) {
        engine::Text* text = MakeText(c.text);
        auto* g = text->gameObject()->AddComponent<Gradient>();
        g->m_Whole = c.mode;
        g->m_GradientType = c.type;
        g->m_Everyword = c.everyword;
        text->Rebuild();
        EXPECT_EQ(Colours(text), c.colours) << c.text << " mode " << static_cast<int>(c.mode) << " type "
                                            << static_cast<int>(c.type) << " every " << c.everyword;
    }
}

TEST_F(MeshEffectsTest, GradientLeavesATrailingShortGroupAsItWas) {
    engine::Text* text = MakeText("abc");
    text->set_color(engine::Color::red());
    text->gameObject()->AddComponent<Gradient>()->m_Everyword = 12;
    text->Rebuild();
    const auto colours = Colours(text);
    ASSERT_EQ(colours.size(), 18u);
    // Three glyphs make 18 vertices; one group of 12 covers "a" and "b", and the 6 left over are
    // too few for another, so they keep the text's red. Vertex 0 is white, which shows that the
    // gradient replaces the text colour and does not tint it.
    for (std::size_t i = 12; i < 18; ++i) EXPECT_EQ(colours[i], (Color32{255, 0, 0, 255})) << i;
    EXPECT_EQ(colours[0], kWhite);

    // No group size: nothing to divide the vertices into, so the mesh stays as it is.
    text->GetComponent<Gradient>()->m_Everyword = 0;
    // Red returns everywhere because a Rebuild starts from newly laid out glyphs, not from the
    // previous gradient's result.
    text->Rebuild();
    for (const Color32& c : Colours(text)) EXPECT_EQ(c, (Color32{255, 0, 0, 255}));
}

TEST_F(MeshEffectsTest, FrameworkGradientRunsFromBottomToTopOverTheWholeMesh) {
    engine::Text* text = MakeText("a\nb");
    auto* g = text->gameObject()->AddComponent<Ostrel::Framework::Gradient>();
    g->topColor = {255, 0, 0, 255};
    g->bottomColor = {0, 0, 255, 255};
    text->Rebuild();
    const auto colours = Colours(text);
    EXPECT_EQ(colours[0], (Color32{255, 0, 0, 255}));
    // Vertex 2 is the bottom right of "a", at y -10 in a mesh from 0 to -20, hence an even mix.
    // The line break takes vertices 6 to 11, so 14 is the bottom right of "b".
    EXPECT_EQ(colours[2], (Color32{127, 0, 127, 255}));
    EXPECT_EQ(colours[14], (Color32{0, 0, 255, 255}));
}

TEST_F(MeshEffectsTest, VerticalGradientsColourTopAndBottomAndTheThreeColourOneCutsEachGlyph) {
    engine::Text* text = MakeText("a");
    auto* two = text->gameObject()->AddComponent<TextVerticalGradientTwoColor>();
    text->Rebuild();
    const Color32 red{255, 0, 0, 255}, green{0, 255, 0, 255};
    EXPECT_EQ(Colours(text), (std::vector<Color32>{red, red, green, green, green, red}));

    // Both effects sit on the same object; the first is switched off so that the second works on
    // uncut, uncoloured glyphs.
    two->set_enabled(false);
    auto* three = text->gameObject()->AddComponent<UI::Extension::TextVerticalGradientThreeColor>();
    text->Rebuild();
    const auto& v = text->mesh().vertices;
    // One glyph becomes an upper and a lower quad of six vertices each, meeting at y = -5.
    ASSERT_EQ(v.size(), 12u);
    // top-left, top-right, middle-right, middle-right, middle-left, top-left, middle-left, ...
    const float ys[12] = {0, 0, -5, -5, -5, 0, -5, -5, -10, -10, -10, -5};
    const float xs[12] = {0, 5, 5, 5, 0, 0, 0, 5, 5, 5, 0, 0};
    const Color32 blue{0, 0, 255, 255};
    const Color32 colours[12] = {red, red, blue, blue, blue, red, blue, blue, green, green, green, blue};
    for (int i = 0; i < 12; ++i) {
        EXPECT_FLOAT_EQ(v[i].position.y, ys[i]) << i;
        EXPECT_FLOAT_EQ(v[i].position.x, xs[i]) << i;
        EXPECT_EQ(v[i].color, colours[i]) << i;
    }
    // The cut interpolates the texture coordinate along with the position, so the glyph's picture
    // is not distorted.
    EXPECT_FLOAT_EQ(v[2].uv0.y, 0.5f);

    // Multiplied with a white text: floor(255 x 255 / 256) = 254.
    three->MultiplyTextColor = true;
    text->Rebuild();
    // Alpha is multiplied as well, so it drops to 254 too. Vertices 0, 2 and 8 stand for the top,
    // middle and bottom colours.
    EXPECT_EQ(text->mesh().vertices[0].color, (Color32{254, 0, 0, 254}));
    EXPECT_EQ(text->mesh().vertices[2].color, (Color32{0, 0, 254, 254}));
    EXPECT_EQ(text->mesh().vertices[8].color, (Color32{0, 254, 0, 254}));
}

TEST_F(MeshEffectsTest, Outline8MakesEightShadowsBeforeTheGlyphsWithTheIntegerAlpha) {
    engine::Text* text = MakeText("ab");
    text->set_color({1.0f, 1.0f, 1.0f, 0.5f});  // alpha 128
    auto* outline = text->gameObject()->AddComponent<Outline8>();
    outline->m_EffectColor = {0.0f, 0.0f, 0.0f, 0.5f};  // alpha 128
    outline->m_EffectDistance = {2.0f, -3.0f};
    text->Rebuild();
    const auto& v = text->mesh().vertices;
    const std::size_t n = 12;  // two glyphs as a stream
    ASSERT_EQ(v.size(), 9 * n);
    // The order is x = -1, 0, 1 and within it y = -1, 0, 1, times the distance (2, -3), leaving
    // out the centre; so the first is (-2, 3). The negative y distance is why each column starts
    // at the top.
    const float offsets[8][2] = {{-2, 3}, {-2, 0}, {-2, -3}, {0, 3}, {0, -3}, {2, 3}, {2, 0}, {2, -3}};
    for (std::size_t s = 0; s < 8; ++s) {
        // The first glyph's top left corner is at the origin, so the first vertex of each copy
        // equals that copy's offset.
        EXPECT_FLOAT_EQ(v[s * n].position.x, offsets[s][0]) << s;
        EXPECT_FLOAT_EQ(v[s * n].position.y, offsets[s][1]) << s;
        EXPECT_EQ(v[s * n].color, (Color32{0, 0, 0, 64})) << s;  // 128 x 128 / 255 = 64.25
    }
    // The real glyphs come last, after 96 shadow vertices, so they are drawn over the shadows.
    EXPECT_FLOAT_EQ(v[8 * n].position.x, 0.0f);
    EXPECT_EQ(v[8 * n].color, (Color32{255, 255, 255, 128}));
    // A stream shares no vertices between triangles, so there are as many indices as vertices:
    // 108.
    EXPECT_EQ(text->mesh().indices.size(), 9 * n);
}

TEST_F(MeshEffectsTest, CircleOutlineWithTheDefaultsMakesTenShadowsOnTwoCircles) {
    engine::Text* text = MakeText("a");
    auto* outline = text->gameObject()->AddComponent<CircleOutline>();
    outline->m_EffectDistance = {4.0f, 2.0f};
    text->Rebuild();
    const auto& v = text->mesh().vertices;
    // Four samples on the first circle and two more on the second make 10 copies; with the glyph
    // itself that is 11 times 6 vertices.
    ASSERT_EQ(v.size(), 11u * 6u);
    // Inner circle: radius (2, 1), four samples turned by half a step (45 degrees).
    const float r = std::cos(std::numbers::pi_v<float> / 4.0f);
    // The half-step turn keeps the inner samples off the axes: the first lies at about (1.41,
    // 0.71).
    EXPECT_NEAR(v[0].position.x, 2.0f * r, 1e-5f);
    EXPECT_NEAR(v[0].position.y, 1.0f * r, 1e-5f);
    // Outer circle: radius (4, 2), six samples from 0.
    EXPECT_FLOAT_EQ(v[4 * 6].position.x, 4.0f);
    EXPECT_FLOAT_EQ(v[4 * 6].position.y, 0.0f);
    // The second outer copy starts at vertex 30, one step of 360 / 6 degrees on: x = 4 x cos 60 =
    // 2.
    EXPECT_NEAR(v[5 * 6].position.x, 2.0f, 1e-5f);  // 60 degrees
    EXPECT_NEAR(v[5 * 6].position.y, 2.0f * std::sin(std::numbers::pi_v<float> / 3.0f), 1e-5f);
    EXPECT_FLOAT_EQ(v[10 * 6].position.x, 0.0f);  // the glyph itself last

    struct Setter {
        void (CircleOutline::*set)(int);
        int (CircleOutline::*get)() const;
        int value, stored;
    };
    // Values below the minimum are raised to it: 2 for the first sample count, 1 for the other
    // two. The 3 shows that a permitted value is stored unchanged.
    const Setter setters[] = {{&CircleOutline::set_firstSample, &CircleOutline::firstSample, 1, 2},
                              {&CircleOutline::set_firstSample, &CircleOutline::firstSample, 3, 3},
                              {&CircleOutline::set_circleCount, &CircleOutline::circleCount, 0, 1},
                              {&CircleOutline::set_sampleIncrement, &CircleOutline::sampleIncrement, -4, 1}};
    for (const Setter& s : setters) {
        // Rebuilding before each call makes sure the dirty flag checked below comes from this
        // setter and not from the one before.
        text->Rebuild();
        (outline->*s.set)(s.value);
        EXPECT_EQ((outline->*s.get)(), s.stored);
        EXPECT_TRUE(text->isVerticesDirty());
    }
}

TEST_F(MeshEffectsTest, TextSpacingMovesEachLaterCharacterByItsIndex) {
    engine::Text* one = MakeText("a");
    one->gameObject()->AddComponent<TextSpacing>();
    one->Rebuild();
    // The character at index 0 does not move, so its right edge stays at 5 whatever the spacing
    // is.
    EXPECT_FLOAT_EQ(one->mesh().vertices[1].position.x, 5.0f);

    engine::Text* three = MakeText("abc");
    three->gameObject()->AddComponent<TextSpacing>()->_textSpacing = 1.5f;
    three->Rebuild();
    const auto& v = three->mesh().vertices;
    ASSERT_EQ(v.size(), 12u);  // corners written in place: still four per character
    // Shifts add up along the line: index 1 moves by 1.5 and index 2 by 3.0, while each glyph
    // keeps its width of 5.
    const float left[3] = {0.0f, 5.0f + 1.5f, 10.0f + 3.0f};
    for (int g = 0; g < 3; ++g) {
        EXPECT_FLOAT_EQ(v[4 * g].position.x, left[g]) << g;
        EXPECT_FLOAT_EQ(v[4 * g + 2].position.x, left[g] + 5.0f) << g;
        EXPECT_FLOAT_EQ(v[4 * g + 3].position.x, left[g]) << g;
    }
}

TEST_F(MeshEffectsTest, UICircleDrawsAFanOfQuadsAroundTheCentre) {
    auto* go = engine::GameObject::Create("circle");
    go->AddComponent<engine::RectTransform>()->set_sizeDelta({100.0f, 50.0f});
    auto* circle = go->AddComponent<Ostrel::Framework::UICircle>();
    circle->set_segments(4);
    circle->Rebuild();
    const auto& v = circle->mesh().vertices;
    // Four segments give five quads. The first has no previous rim point and starts at the centre,
    // so it only leads out to the rim; the other four go round.
    ASSERT_EQ(v.size(), 5u * 4u);
    // The rim radius is -(pivot x x width): -50, so the first rim point is (-50, 0).
    EXPECT_FLOAT_EQ(v[0].position.x, 0.0f);
    EXPECT_FLOAT_EQ(v[1].position.x, -50.0f);
    EXPECT_FLOAT_EQ(v[1].uv0.x, 0.0f);
    EXPECT_FLOAT_EQ(v[1].uv0.y, 0.5f);
    EXPECT_FLOAT_EQ(v[2].position.x, 0.0f);
    EXPECT_EQ(v[4].position, v[1].position);  // each quad starts at the previous rim point
    // A quarter turn on, the rim is at y = -50 although the rectangle is only 50 high: the radius
    // follows the width, so the shape stays a circle.
    EXPECT_NEAR(v[5].position.y, -50.0f, 1e-4f);

    circle->thickness = 80.0f;
    // Assigning the field does not limit it; the next frame brings 80 down to 50.
    player.Step();
    EXPECT_FLOAT_EQ(circle->thickness, 50.0f);
}

}  // namespace
