/*
 * Exercises a text that turns link and image tags in its string into coloured labels, click boxes
 * and child images. Setting the string yields the output text, the link list and the image pool at
 * once; a step of the player then builds the mesh, and click boxes and image positions are read
 * only after it. Injected clicks come back as link names in a list the fixture holds. The sprite
 * loader is static and so shared by the texts, which is why it is cleared around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/AssetBundleManifest.h"
#include "engine/bundles/BundleFormat.h"
#include "engine/core/Debug.h"
#include "engine/graphics/Texture2D.h"
#include "engine/io/Directory.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/graphics/Font.h"
#include "resources/bundles/ResManager.h"
#include "resources/bundles/cache/AssetBundleManager.h"
#include "resources/bundles/paths/ResAssetPathHelper.h"
#include "support/FrameworkTestAccess.h"
#include "support/QuietLog.h"
#include "support/SteppedPlayer.h"
#include "support/TempFolder.h"
#include "support/UiTestSupport.h"
#include "ui/text/LinkImageText.h"

namespace {

using DravikGame::LinkImageText;

// The name matters here, not the pixels: a text compares the shown sprite's name with the tag's to
// decide whether to load again.
engine::SpritePtr Named(const std::string& name) {
    auto sprite =
        engine::Sprite::Create(std::make_shared<engine::Texture2D>(2, 2), {0, 0, 2, 2}, {0.5f, 0.5f});
    sprite->set_name(name);
    return sprite;
}

// A linked text on an 800 x 600 screen: characters 10 x 20 (size 20, half an
// em), its rectangle centred at (400, 300), 400 x 100 unless told otherwise:
// local x = screen x - 400, local y = screen y - 300, the first line's top at 50.
class LinkImageTextTest : public ::testing::Test {
protected:
    void SetUp() override { LinkImageText::funLoadSprite = nullptr; }
    // The loader may hold a lambda that refers to a local of the test body; left in place, a later
    // test could call it after that local is gone.
    void TearDown() override { LinkImageText::funLoadSprite = nullptr; }

    LinkImageText* MakeText(const std::string& s, float width = 400.0f) {
        auto* go = ui.Rect("link", 400, 300, width, 100, nullptr, false);
        auto* text = go->AddComponent<LinkImageText>();
        text->set_font(engine::Font::Create("half", {}, 0.5f));
        text->fontSize = 20;
        // Names from several texts made in one test end up in the same list, in click order.
        text->onHrefClick().AddListener([this](std::string name) { clicks.push_back(std::move(name)); });
        text->set_text(s);
        return text;
    }

    testsupport::SteppedPlayer player;
    testsupport::UiScreen ui;
    std::vector<std::string> clicks;
};

TEST_F(LinkImageTextTest, ALinkShowsItsLabelInBlueAndAClickOnItRaisesTheName) {
    LinkImageText* text = MakeText("Go <a href=shop>now</a>!");
    EXPECT_EQ(text->outputText(), "Go <color=blue>now</color>!");
    EXPECT_EQ(text->text(), "Go <a href=shop>now</a>!");
    ASSERT_EQ(text->hrefInfos().size(), 1u);
    // Indices count vertices of the output string, four per character, colour tags included: "Go "
    // and "<color=blue>" take 3 + 12 = 15 characters, so the label runs from vertex 60 to 71, the
    // end inclusive.
    EXPECT_EQ(text->hrefInfos()[0].startIndex, 15 * 4);
    EXPECT_EQ(text->hrefInfos()[0].endIndex, 18 * 4 - 1);
    EXPECT_EQ(text->hrefInfos()[0].name, "shop");
    player.Step();
    const auto& v = text->mesh().vertices;
    ASSERT_EQ(v.size(), std::string("Go <color=blue>now</color>!").size() * 4);
    EXPECT_EQ(v[60].color, (engine::Color32{0, 0, 255, 255}));
    ASSERT_EQ(text->hrefInfos()[0].boxes.size(), 1u);
    // The left edge -200 plus three characters of 10 gives x = -170; y is the bottom of a line
    // reaching from 50 down to 30. The colour tag has vertices but adds no width.
    EXPECT_EQ(text->hrefInfos()[0].boxes[0], engine::Rect(-170.0f, 30.0f, 30.0f, 20.0f));

    // In local terms this is (-185, 40), left of the box; the next click is (-155, 40), inside
    // -170..-140.
    ui.events->InjectClick({215.0f, 340.0f});  // on "Go"
    EXPECT_TRUE(clicks.empty());
    ui.events->InjectClick({245.0f, 340.0f});  // on "now"
    EXPECT_EQ(clicks, std::vector<std::string>{"shop"});
}

TEST_F(LinkImageTextTest, AWrappedLabelHasABoxPerLineAndBothAreClickable) {
    LinkImageText* text = MakeText("Go <a href=shop>aaa bbb</a>", 70.0f);  // x -35..35
    player.Step();
    const auto& boxes = text->hrefInfos().at(0).boxes;
    ASSERT_EQ(boxes.size(), 2u);
    // A width of 70 holds seven characters, "Go aaa " with its space. The box starts three
    // characters in, at -35 + 30 = -5, and the trailing space makes it 40 wide, not 30.
    EXPECT_EQ(boxes[0], engine::Rect(-5.0f, 30.0f, 40.0f, 20.0f));   // "aaa " ends the first line
    EXPECT_EQ(boxes[1], engine::Rect(-35.0f, 10.0f, 30.0f, 20.0f));  // "bbb" starts the second
    ui.events->InjectClick({410.0f, 340.0f});
    ui.events->InjectClick({380.0f, 320.0f});
    EXPECT_EQ(clicks, (std::vector<std::string>{"shop", "shop"}));
}

TEST_F(LinkImageTextTest, ALinkNameWithASpaceOrAnAngleBracketIsPlainText) {
    // Three ways to fail: a space inside the name, no name at all, and a line feed. The tag then
    // stays visible, so output equals input.
    for (const std::string s : {"<a href=my shop>now</a>", "<a href=>now</a>", "<a href=x\n>now</a>"}) {
        LinkImageText* text = MakeText(s);
        EXPECT_EQ(text->outputText(), s);
        EXPECT_TRUE(text->hrefInfos().empty()) << s;
    }
}

TEST_F(LinkImageTextTest, ImageTagsTakePooledImagesInOrderAndCreateOrDisableTheRest) {
    std::vector<std::string> loaded;
    LinkImageText::funLoadSprite = [&loaded](const std::string& name) {
        loaded.push_back(name);
        return Named(name);
    };
    auto tag = [](const std::string& sprite, int size) {
        return "<quad name=" + sprite + " size=" + std::to_string(size) + " width=9 ab name=ignored/>";
    };
    // Starts empty so that two images can be parented before a tag is parsed; only the third then
    // has to be created.
    LinkImageText* text = MakeText("");
    for (int i = 0; i < 2; ++i) {  // two images already under the text
        auto* child = engine::GameObject::Create("img");
        child->AddComponent<engine::RectTransform>();
        child->transform()->SetParent(text->transform(), false);
        child->AddComponent<engine::Image>();
    }
    const std::string three = "a" + tag("coin", 30) + "b" + tag("gem", 20) + tag("star", 10);
    text->set_text(three);
    // The coin tag has 49 characters and the gem tag 48, so the placeholders start at characters
    // 1, 51 and 99. The list holds the last of each one's four vertices: 7, 207 and 399.
    const int first = 1, second = first + static_cast<int>(tag("coin", 30).size()) + 1;
    const int third = second + static_cast<int>(tag("gem", 20).size());
    EXPECT_EQ(text->imagesVertexIndex(), (std::vector<int>{first * 4 + 3, second * 4 + 3, third * 4 + 3}));
    ASSERT_EQ(text->imagesPool().size(), 3u);
    EXPECT_EQ(loaded, (std::vector<std::string>{"coin", "gem", "star"}));
    engine::Image* created = text->imagesPool()[2].Get();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->transform()->parent(), text->transform());
    EXPECT_EQ(created->rectTransform()->sizeDelta(),
              engine::Vector2(10.0f, 10.0f));  // the width value has no effect

    player.Step();
    // Each placeholder collapses onto its top-left corner; its image stands at the quad.
    const auto& v = text->mesh().vertices;
    for (int e : {first * 4 + 3, second * 4 + 3})
        for (int k = e - 2; k <= e; ++k) EXPECT_EQ(v[k].position, v[e - 3].position) << k;
    engine::Image* coin = text->imagesPool()[0].Get();
    ASSERT_NE(coin, nullptr);
    // Half of size 30 leads from the quad's left edge to the image's centre: x = -175.
    EXPECT_EQ(coin->rectTransform()->anchoredPosition(), engine::Vector2(-200.0f + 10.0f + 15.0f, -5.0f));
    // Building the mesh uses the list up, so it has to be compared before the step.
    EXPECT_TRUE(text->imagesVertexIndex().empty());

    loaded.clear();
    text->set_text("only " + tag("coin", 30));
    EXPECT_TRUE(loaded.empty()) << "a sprite that already shows the name is kept";
    EXPECT_TRUE(text->imagesPool()[0]->enabled());
    // Surplus images are switched off but stay in the pool, which keeps its three entries.
    EXPECT_FALSE(text->imagesPool()[1]->enabled());
    EXPECT_FALSE(text->imagesPool()[2]->enabled());
}

TEST_F(LinkImageTextTest, WithoutALoaderTheSpriteComesFromTheNamedBundle) {
    using Ostrel::Framework::SingleTestAccess;
    testsupport::QuietLog quiet;
    testsupport::AppFolders folders;
    // Both singletons outlive a test, so paths and a manifest left by earlier ones are dropped
    // first.
    SingleTestAccess::ResetDravikGame<Ostrel::Game::ResAssetPathHelper>();
    SingleTestAccess::ResetFramework<Ostrel::Game::AssetBundleManager>();
    engine::BundleWriter icons;
    engine::Texture2D tex(4, 4);
    icons.AddAsset("atlas", engine::AssetType::Texture2D, tex.EncodeToPNG());
    // The sprite carries no bytes of its own; it names the texture stored in the same bundle and a
    // rectangle within it.
    icons.AddAsset("coin", engine::AssetType::Sprite, std::string_view(),
                   {{"texture", "atlas"}, {"rect", {0, 0, 2, 2}}});
    const std::string path = folders.persistent() + "/icons.lo";
    ASSERT_TRUE(icons.WriteToFile(path));
    Ostrel::Game::ResAssetPathHelper::Instance().AddPath("icons.lo", path);
    Ostrel::Game::AssetBundleManager::Instance().manifest = std::make_shared<engine::AssetBundleManifest>(
        std::map<std::string, std::vector<std::string>>{{"icons.lo", {}}});

    // The tag says "icons" while path and manifest are keyed "icons.lo": the ending is not part of
    // the tag.
    LinkImageText* text = MakeText("<quad name=coin size=16 width=1 ab name=icons/>");
    ASSERT_EQ(text->imagesPool().size(), 1u);
    ASSERT_NE(text->imagesPool()[0]->sprite(), nullptr);
    EXPECT_EQ(text->imagesPool()[0]->sprite()->name(), "coin");

    // With a loader the bundle name is ignored.
    LinkImageText::funLoadSprite = [](const std::string& name) { return Named("loaded " + name); };
    // The name must differ from the "coin" on show, or the old sprite would be kept and the loader
    // not reached.
    text->set_text("<quad name=coin2 size=16 width=1 ab name=nowhere/>");
    EXPECT_EQ(text->imagesPool()[0]->sprite()->name(), "loaded coin2");

    // A size the tag admits but no number reader takes ("%") gives no area, and is reported.
    engine::LogCapture log;
    text->set_text("<quad name=coin2 size=50% width=1 ab name=nowhere/>");
    EXPECT_EQ(text->imagesPool()[0]->rectTransform()->sizeDelta(), engine::Vector2(0.0f, 0.0f));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"50%\" is not a number"));

    engine::AssetBundle::UnloadAllAssetBundles(true);
    SingleTestAccess::ResetDravikGame<Ostrel::Game::ResAssetPathHelper>();
    SingleTestAccess::ResetFramework<Ostrel::Game::AssetBundleManager>();
}

}  // namespace
