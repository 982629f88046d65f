#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/graphics/Font.h"
#include "engine/ui/mesh/TextGenerator.h"

namespace {

using engine::TextGenerationSettings;
using engine::TextGenerator;

// Every character advances half the size: 5 px at size 10.
const std::shared_ptr<engine::Font>& HalfEm() {
    static auto font = engine::Font::Create("half", {}, 0.5f);
    return font;
}

TextGenerationSettings Settings(float w, float h, int size = 10) {
    TextGenerationSettings s;
    s.font = HalfEm().get();
    s.fontSize = size;
    s.generationExtents = {w, h};
    s.pivot = {0.0f, 1.0f};  // the rectangle runs from (0, 0) right and down
    return s;
}

struct Quad {
    float left, top, right, bottom;
};
Quad QuadOf(const TextGenerator& g, int unit) {
    const auto& v = g.verts();
    return {v[unit * 4].position.x, v[unit * 4].position.y, v[unit * 4 + 2].position.x,
            v[unit * 4 + 2].position.y};
}

TEST(TextGenerator, OneQuadPerUtf16UnitWithMarkupAndBreaksAsZeroSizeQuadsAtThePen) {
    TextGenerator g;
    // "a<b>c</b>" + newline + "d" + U+1F600 (two UTF-16 units).
    g.Populate("a<b>c</b>\nd\xF0\x9F\x98\x80", Settings(1000, 100));
    ASSERT_EQ(g.vertexCount(), (1 + 3 + 1 + 4 + 1 + 1 + 2) * 4);
    EXPECT_EQ(g.lineCount(), 2);
    const Quad a = QuadOf(g, 0);
    EXPECT_FLOAT_EQ(a.left, 0.0f);
    EXPECT_FLOAT_EQ(a.right, 5.0f);
    EXPECT_FLOAT_EQ(a.top, 0.0f);
    EXPECT_FLOAT_EQ(a.bottom, -10.0f);
    for (int unit : {1, 2, 3}) {  // "<b>" at the pen
        const Quad m = QuadOf(g, unit);
        EXPECT_FLOAT_EQ(m.left, 5.0f);
        EXPECT_FLOAT_EQ(m.right, 5.0f);
        EXPECT_FLOAT_EQ(m.top, m.bottom);
    }
    EXPECT_FLOAT_EQ(QuadOf(g, 4).left, 5.0f);  // "c", bold: round(5.5) = 6 wide
    EXPECT_FLOAT_EQ(QuadOf(g, 4).right, 11.0f);
    EXPECT_FLOAT_EQ(QuadOf(g, 10).left, 0.0f);  // "d" on the second line
    EXPECT_FLOAT_EQ(QuadOf(g, 10).top, -10.0f);
    EXPECT_FLOAT_EQ(QuadOf(g, 12).right, QuadOf(g, 12).left);  // the surrogate's second unit
}

TEST(TextGenerator, AnImageTagIsOneSquareQuadOfItsSizeAndRichTextOffDrawsTagsAsCharacters) {
    TextGenerator g;
    const std::string tag = "<quad name=a size=30 width=2 ab name=b/>";
    g.Populate("x" + tag + "y", Settings(1000, 100));
    ASSERT_EQ(g.vertexCount(), static_cast<int>(2 + tag.size()) * 4);
    const Quad q = QuadOf(g, 1);
    EXPECT_FLOAT_EQ(q.right - q.left, 30.0f);
    EXPECT_FLOAT_EQ(q.top - q.bottom, 30.0f);
    EXPECT_FLOAT_EQ(q.bottom, -10.0f);  // stands on the line's bottom
    EXPECT_FLOAT_EQ(QuadOf(g, 2).left, 35.0f);
    EXPECT_FLOAT_EQ(QuadOf(g, 1 + static_cast<int>(tag.size())).left, 35.0f);  // "y" after the image

    auto plain = Settings(1000, 100);
    plain.richText = false;
    g.Populate("<b>", plain);
    EXPECT_FLOAT_EQ(QuadOf(g, 2).left, 10.0f);
}

TEST(TextGenerator, WrapsWordsAtTheRectangleWidthAndCutsAWordWiderThanTheLine) {
    struct Case {
        const char* text;
        float width;
        std::vector<int> lineStarts;  // units whose quad starts a line at x = 0
    };
    const Case cases[] = {
        {"aa bb cc", 30.0f, {0, 6}},  // "aa bb " is 30 wide
        {"aa bb cc", 25.0f, {0, 3}},  // "bb cc" fits 25
        {"aa bb cc", 20.0f, {0, 3, 6}}, {"aaaaaaa", 15.0f, {0, 3, 6}},
        {"aa bb", 0.0f, {0}},  // no width: no wrap
    };
    for (const Case& c : cases) {
        TextGenerator g;
        g.Populate(c.text, Settings(c.width, 100));
        std::vector<int> starts;
        float lastTop = 1.0f;
        for (int u = 0; u * 4 < g.vertexCount(); ++u) {
            const Quad q = QuadOf(g, u);
            if (q.top != lastTop) {
                starts.push_back(u);
                EXPECT_FLOAT_EQ(q.left, 0.0f) << c.text;
                lastTop = q.top;
            }
        }
        EXPECT_EQ(starts, c.lineStarts) << c.text << " at " << c.width;
    }
}

TEST(TextGenerator, BestFitTakesTheLargestSizeThatFitsBetweenTheLimits) {
    struct Case {
        float width;
        int used;
    };
    // Four characters of half an em on one line of height 30.
    const Case cases[] = {{1000.0f, 30}, {50.0f, 24}, {10.0f, 12}};  // 24: 4 x 12 <= 50
    for (const Case& c : cases) {
        auto s = Settings(c.width, 30.0f);
        s.wrap = false;
        s.resizeTextForBestFit = true;
        s.resizeTextMinSize = 12;
        s.resizeTextMaxSize = 40;
        TextGenerator g;
        g.Populate("abcd", s);
        EXPECT_EQ(g.fontSizeUsedForBestFit(), c.used) << c.width;
    }
}

TEST(TextGenerator, AlignmentPlacesEachLineInTheRectangle) {
    auto s = Settings(100.0f, 50.0f);
    s.alignment = 4;  // middle centre
    TextGenerator g;
    g.Populate("ab", s);
    EXPECT_FLOAT_EQ(QuadOf(g, 0).left, 45.0f);
    EXPECT_FLOAT_EQ(QuadOf(g, 0).top, -20.0f);
    s.alignment = 8;  // lower right
    g.Populate("ab", s);
    EXPECT_FLOAT_EQ(QuadOf(g, 1).right, 100.0f);
    EXPECT_FLOAT_EQ(QuadOf(g, 1).bottom, -50.0f);
}

}  // namespace
