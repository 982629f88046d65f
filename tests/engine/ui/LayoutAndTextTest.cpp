#include <gtest/gtest.h>

#include "engine/ui/graphics/Font.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "support/SteppedPlayer.h"
#include "support/UiTestSupport.h"

namespace {

using engine::RectTransform;
using engine::Vector2;

RectTransform* RectOf(engine::GameObject* go) {
    return go->GetComponent<RectTransform>();
}

TEST(UiLayout, VerticalGroupStacksChildrenBelowThePadding) {
    testsupport::SteppedPlayer player;
    testsupport::UiScreen ui;
    auto* list = ui.Rect("list", 400, 300, 200, 400, nullptr, false);
    auto* group = list->AddComponent<engine::VerticalLayoutGroup>();
    group->padding = {10, 10, 5, 5};
    group->spacing = 4.0f;
    auto* a = RectOf(ui.Rect("a", 0, 0, 100, 20, list, false));
    auto* b = RectOf(ui.Rect("b", 0, 0, 80, 30, list, false));
    ui.Rect("skipped", 0, 0, 10, 10, list, false)->SetActive(false);
    player.Step(0.02);  // groups apply in LateUpdate
    // Anchored to the top left; the pivot (centre) sits half a size in.
    EXPECT_EQ(a->anchoredPosition(), Vector2(60.0f, -15.0f));
    EXPECT_EQ(b->anchoredPosition(), Vector2(50.0f, -(5.0f + 20.0f + 4.0f + 15.0f)));
    EXPECT_EQ(group->preferredSize(), Vector2(100.0f + 20.0f, 20.0f + 4.0f + 30.0f + 10.0f));
    group->childAlignment = engine::TextAnchor::MiddleCenter;
    group->SetLayout();
    EXPECT_FLOAT_EQ(a->anchoredPosition().x, 100.0f);
}

TEST(UiLayout, GridFillsRowsAndAFitterSizesTheContent) {
    testsupport::SteppedPlayer player;
    testsupport::UiScreen ui;
    auto* content = ui.Rect("content", 400, 300, 230, 10, nullptr, false);
    auto* grid = content->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {100.0f, 50.0f};
    grid->spacing = {10.0f, 10.0f};
    auto* fitter = content->AddComponent<engine::ContentSizeFitter>();
    fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    engine::RectTransform* cells[5];
    for (int i = 0; i < 5; ++i) cells[i] = RectOf(ui.Rect("c", 0, 0, 1, 1, content, false));
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(content));
    int columns = 0, rows = 0;
    grid->GridOf(5, columns, rows);
    EXPECT_EQ(columns, 2);
    EXPECT_EQ(rows, 3);
    EXPECT_FLOAT_EQ(RectOf(content)->sizeDelta().y, 170.0f);
    EXPECT_EQ(cells[3]->anchoredPosition(), Vector2(160.0f, -85.0f));
    EXPECT_EQ(cells[4]->sizeDelta(), Vector2(100.0f, 50.0f));
}

TEST(UiFont, AdvancesComeAtASizeAndStyleOncePrepared) {
    auto font = engine::Font::Create("Test", {{U'a', 0.5f}, {U'W', 1.0f}}, 0.25f);
    engine::CharacterInfo info;
    EXPECT_FALSE(font->GetCharacterInfo(U'a', info, 20));
    font->RequestCharactersInTexture("aW\xE4\xB8\xAD", 20);
    ASSERT_TRUE(font->GetCharacterInfo(U'a', info, 20));
    EXPECT_EQ(info.advance, 10);
    ASSERT_TRUE(font->GetCharacterInfo(U'W', info, 20));
    EXPECT_EQ(info.advance, 20);
    ASSERT_TRUE(font->GetCharacterInfo(U'\u4E2D', info, 20));
    EXPECT_EQ(info.advance, 20);  // full width
    EXPECT_FALSE(font->GetCharacterInfo(U'a', info, 20, engine::FontStyle::Bold));
    EXPECT_FALSE(font->GetCharacterInfo(U'a', info, 21));
    EXPECT_EQ(font->AdvanceOf(U'a', 20, engine::FontStyle::Bold), 11);
    EXPECT_EQ(font->AdvanceOf(U'z', 20, engine::FontStyle::Normal), 5);
    EXPECT_EQ(engine::Font::Decode("a\xFF"
                                   "b"),
              std::u32string(U"a\uFFFDb"));
}

TEST(UiText, PreferredSizeIsTheWidestLine) {
    testsupport::SteppedPlayer player;
    testsupport::UiScreen ui;
    auto* text = ui.Rect("t", 0, 0, 10, 10, nullptr, false)->AddComponent<engine::Text>();
    text->set_font(engine::Font::Create("Test", {}, 0.5f));
    text->fontSize = 10;
    text->set_text("abcd\nab");
    EXPECT_FLOAT_EQ(text->preferredWidth(), 20.0f);
    EXPECT_FLOAT_EQ(text->preferredHeight(), 20.0f);
}

}  // namespace
