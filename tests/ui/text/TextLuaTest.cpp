#include <gtest/gtest.h>

#include "engine/ui/graphics/Font.h"
#include "support/UiLuaFixture.h"
#include "support/UiTestSupport.h"
#include "ui/text/LinkImageText.h"
#include "ui/text/RichTextLabel_Custom.h"
#include "ui/text/UITextAdjustSize.h"

namespace {

class TextLuaTest : public UiLuaFixture {
protected:
    void TearDown() override {
        DravikGame::LinkImageText::funLoadSprite = nullptr;
        UiLuaFixture::TearDown();
    }
};

TEST_F(TextLuaTest, ScriptsReadAndWriteTheTextPartsAndListenToLinks) {
    testsupport::UiScreen ui;
    auto* label = ui.Rect("label", 100, 100, 100, 40, nullptr, false);
    label->AddComponent<engine::Text>();
    auto* adjust = label->AddComponent<UITextAdjustSize>();
    auto* rich = ui.Rect("rich", 100, 200, 100, 40, nullptr, false)->AddComponent<RichTextLabel_Custom>();
    auto* link =
        ui.Rect("link", 400, 300, 400, 100, nullptr, false)->AddComponent<DravikGame::LinkImageText>();
    link->set_font(engine::Font::Create("half", {}, 0.5f));
    link->fontSize = 20;
    SetGlobal("adjust", adjust);
    SetGlobal("rich", rich);
    SetGlobal("link", link);
    Run(R"(
        adjust.maxWidth = 120
        Note(adjust.maxWidth)
        rich.m_IsRichText = true
        rich.m_RichText = "<b>big</b>"
        rich.text = "plain"
        Note(tostring(rich.m_IsRichText) .. " " .. rich.m_RichText .. " " .. rich.text)
        local Link = DravikGame.LinkImageText
        loader = function(name) Note("load " .. name) return nil end
        Link.funLoadSprite = loader
        Note(Link.funLoadSprite == loader)
        link.onHrefClick:AddListener(function(name) Note("clicked " .. name) end)
        link.text = "Go <a href=shop>now</a><quad name=coin size=20 width=1 ab name=icons/>"
    )");
    EXPECT_FLOAT_EQ(adjust->maxWidth, 120.0f);
    EXPECT_TRUE(rich->m_IsRichText);
    player.Step();
    Run(R"(
        link:OnPointerClick({position = {x = 245, y = 340}})
        link:OnPointerClick({position = {x = 215, y = 340}})
        link:SetVerticesDirty()
        DravikGame.LinkImageText.funLoadSprite = nil
        Note(DravikGame.LinkImageText.funLoadSprite == nil)
    )");
    EXPECT_EQ(TakeLog(), "120,true <b>big</b> plain,true,load coin,clicked shop,load coin,true");
}

TEST_F(TextLuaTest, ALoaderWhoseStateHasClosedGivesNoSprite) {
    testsupport::UiScreen ui;
    auto* link =
        ui.Rect("link", 400, 300, 400, 100, nullptr, false)->AddComponent<DravikGame::LinkImageText>();
    Run("DravikGame.LinkImageText.funLoadSprite = function(name) return nil end");
    state.reset();  // the scripts' state closes; the loader stays installed
    link->set_text("<quad name=coin size=20 width=1 ab name=icons/>");
    ASSERT_EQ(link->imagesPool().size(), 1u);
    EXPECT_EQ(link->imagesPool()[0]->sprite(), nullptr);
}

}  // namespace
