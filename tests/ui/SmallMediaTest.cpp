/*
 * These tests cover components that put sprites, textures, decoded images and movies on screen,
 * using temporary folders, scripted random numbers and a stepped clock in place of real assets and
 * time. A typical test fills in a component's fields, steps a frame so that it starts, and reads
 * the result from the Image, RawImage, Renderer or VideoPlayer beside it. Failure paths are
 * checked as well: bad input has to leave the previous picture or material alone, and several
 * tests also look for the logged message. Static settings changed along the way are restored by
 * the fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Texture2D.h"
#include "engine/io/Directory.h"
#include "engine/io/File.h"
#include "engine/random/Random.h"
#include "engine/resources/TextAsset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/video/VideoPlayer.h"
#include "frame/settings/AppConst.h"
#include "frame/util/Util.h"
#include "resources/bundles/paths/Global.h"
#include "support/EffectsTestSupport.h"
#include "support/QuietLog.h"
#include "support/ScriptedRandom.h"
#include "support/SteppedPlayer.h"
#include "support/TempFolder.h"
#include "ui/movie/ControlShader.h"
#include "ui/movie/GameLogo.h"
#include "ui/movie/LoadLocalImage.h"
#include "ui/movie/Localize_Image.h"
#include "ui/movie/TextureChange.h"
#include "ui/movie/UILoadJPGRawImage.h"
#include "ui/movie/test.h"

namespace {

// Makes a sprite whose name is its identity; size and pixels play no part in the checks. A test
// can then ask which sprite is shown by comparing names instead of pointers.
engine::SpritePtr Named(const std::string& name) {
    auto s = engine::Sprite::Create(std::make_shared<engine::Texture2D>(8, 8), engine::Rect(0, 0, 4, 4),
                                    engine::Vector2(0.5f, 0.5f));
    s->set_name(name);
    return s;
}

// A solid colour makes it possible to tell from a single pixel which source texture it came from.
engine::Texture2DPtr Filled(int w, int h, engine::Color32 c) {
    auto t = std::make_shared<engine::Texture2D>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t->SetPixel(x, y, c);
    return t;
}

class SmallMediaTest : public ::testing::Test {
protected:
    // Both settings are static and would outlive the test that changed them.
    void TearDown() override {
        AppConst::ResetToDefaults();
        Ostrel::Game::Global::log_on_screen = false;
    }
    // Members are destroyed in reverse order, so the player goes first, then the folders, and
    // quiet covers the lifetime of both.
    testsupport::QuietLog quiet;
    testsupport::AppFolders folders;
    testsupport::SteppedPlayer player;
};

// An index outside the list falls back to the first sprite, on either side: with two sprites, 5
// and -1 both show "zh". The choice is read from overrideSprite, so the "plain" sprite set
// beforehand tells an applied choice from an untouched image.
TEST_F(SmallMediaTest, TheLanguageSpriteIsTheOneAtTheIndexOrElseTheFirst) {
    struct Case {
        int language;
        const char* shown;
    };
    for (const Case c : {Case{0, "zh"}, Case{1, "en"}, Case{5, "zh"}, Case{-1, "zh"}}) {
        AppConst::LanguageMode = c.language;
        auto* go = engine::GameObject::Create("flag");
        auto* img = go->AddComponent<engine::Image>();
        img->set_sprite(Named("plain"));
        auto* l = go->AddComponent<Localize_Image>();
        l->m_SelectSprite = {Named("zh"), Named("en")};
        player.Step();
        EXPECT_EQ(img->overrideSprite()->name(), c.shown) << c.language;
        engine::Object::DestroyImmediate(go);
    }
    // The step applies "en" first. Changing the setting does nothing by itself here; switching the
    // object off and on makes the component choose again, without a further frame.
    AppConst::LanguageMode = 1;  // applied again when enabled after its start
    auto* go = engine::GameObject::Create("flag");
    auto* img = go->AddComponent<engine::Image>();
    auto* l = go->AddComponent<Localize_Image>();
    l->m_SelectSprite = {Named("zh"), Named("en")};
    player.Step();
    AppConst::LanguageMode = 0;
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(img->overrideSprite()->name(), "zh");
    // With an empty list there is not even a first sprite to fall back to, so the call has to
    // return with the current one still in place.
    l->m_SelectSprite.clear();
    l->SelectLanguage(1);  // no sprites: unchanged
    EXPECT_EQ(img->overrideSprite()->name(), "zh");
}

TEST_F(SmallMediaTest, EachTextureChangeMakesItsOwnMaterialCopyWithItsOwnSeed) {
    // Scope makes these two numbers the source of engine::Random until the test ends. The failed
    // first call must not draw one, or the first copy would get 99 instead of 17.
    testsupport::ScriptedRandom random{17, 99};
    engine::Random::Scope scope(random);
    auto* go = engine::GameObject::Create("card");
    auto* img = go->AddComponent<engine::Image>();
    auto* c = go->AddComponent<ControlShader>();
    c->ChangeTex(Filled(1, 1, {}));  // no template material: an error line, nothing else
    EXPECT_EQ(img->material(), nullptr);
    c->mat = std::make_shared<engine::Material>("shine", "Custom/Shine");
    const auto texA = Filled(1, 1, {1, 2, 3, 4});
    const auto texB = Filled(1, 1, {5, 6, 7, 8});
    c->ChangeTex(texA);
    // Holding the pointer keeps the first copy alive after c->m moves on, so it can still be
    // inspected. Its seed and texture have to be unchanged by the second call.
    const engine::MaterialPtr first = c->m;
    c->ChangeTex(texB);
    ASSERT_NE(first, c->m);
    EXPECT_EQ(first->GetFloat("_Random"), 17.0f);
    EXPECT_EQ(c->m->GetFloat("_Random"), 99.0f);
    EXPECT_EQ(first->GetTexture("_MainTex"), texA);
    EXPECT_EQ(c->m->GetTexture("_MainTex"), texB);
    EXPECT_EQ(img->material(), c->m);
    // The template must stay untouched, since writing to it would carry one change into later
    // copies.
    EXPECT_FALSE(c->mat->HasProperty("_Random"));
}

// The source is chosen in steps. isPlayMovie off opens nothing; isUrl off plays the clip set on
// the player, even though a downloaded file exists; otherwise the downloaded file wins, and the
// packaged path is used when there is none.
TEST_F(SmallMediaTest, TheLogoPlaysTheDownloadedMovieBeforeThePackagedOne) {
    const std::string downloaded = Util::DataPath() + "logo.mp4";
    const std::string packaged = engine::Application::streamingAssetsPath() + "/logo.mp4";
    struct Case {
        bool haveDownload;
        bool isUrl;
        bool isPlayMovie;
        // What the player is expected to have opened: a path, the clip's name, or empty when
        // nothing was opened.
        std::string opened;
        bool plays;
    };
    const Case cases[] = {{true, true, true, downloaded, true},
                          {false, true, true, packaged, true},
                          {true, false, true, "intro", true},
                          {true, true, false, "", false}};
    for (const Case& c : cases) {
        // The folder is shared by the cases, so the file left by the first one has to be deleted
        // for the second and written again for the third.
        if (c.haveDownload) {
            engine::Directory::CreateDirectory(Util::DataPath());
            ASSERT_TRUE(engine::File::WriteAllText(downloaded, "movie"));
        } else {
            engine::File::Delete(downloaded);
        }
        auto* go = engine::GameObject::Create("logo");
        // Kept inactive until the player and flags are assigned, because GameLogo acts on them
        // once it starts.
        go->SetActive(false);
        auto* v = go->AddComponent<engine::VideoPlayer>();
        v->clip = std::make_shared<engine::VideoClip>(engine::VideoClip{"intro", 1.0f});
        // One second of movie. The loop below steps five frames of 0.25 s, 1.25 s in total, which
        // takes playback past the end.
        v->length = 1.0f;
        auto* logo = go->AddComponent<GameLogo>();
        logo->vPlayer = v;
        logo->isUrl = c.isUrl;
        logo->isPlayMovie = c.isPlayMovie;
        go->SetActive(true);
        // Two separate steps are needed: the movie is requested in one frame and played in a later
        // one, when the player is prepared.
        player.Step(0.25);  // starts, asks for the movie
        player.Step(0.25);  // prepared: plays
        EXPECT_EQ(v->openedSource(), c.opened) << c.opened;
        EXPECT_EQ(v->isPlaying(), c.plays) << c.opened;
        player.StepFrames(5, 0.25);
        EXPECT_FALSE(v->isPlaying()) << c.opened;  // stopped at its end
        engine::Object::DestroyImmediate(go);
    }
}

// A name with parent-folder steps in it is refused before the player is given a source:
// openedSource stays empty and an error naming GameLogo is logged.
TEST_F(SmallMediaTest, ALogoNameThatLeavesItsFolderPlaysNothing) {
    engine::LogCapture log;
    auto* go = engine::GameObject::Create("logo");
    go->SetActive(false);
    auto* v = go->AddComponent<engine::VideoPlayer>();
    auto* logo = go->AddComponent<GameLogo>();
    logo->vPlayer = v;
    logo->MovieName = "../../etc/logo.mp4";
    go->SetActive(true);
    player.StepFrames(2);
    EXPECT_FALSE(v->isPlaying());
    EXPECT_EQ(v->openedSource(), "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GameLogo"));
}

TEST_F(SmallMediaTest, AMissingTextureIsLoggedAndLeavesTheMaterialAlone) {
    // The expected message is checked with on-screen logging switched on; TearDown switches it off
    // again.
    Ostrel::Game::Global::log_on_screen = true;
    engine::LogCapture log;
    auto* go = engine::GameObject::Create("sign");
    auto* r = go->AddComponent<engine::Renderer>();
    r->set_sharedMaterial(std::make_shared<engine::Material>("sign", "Standard"));
    // Both the pointer and its main texture are compared later, because a failed load could do
    // damage either by swapping the material or by clearing or setting its texture.
    const auto before = r->sharedMaterial();
    go->AddComponent<TextureChange>()->ChangeTexByLoad(go, "nobundle", "poster");
    EXPECT_TRUE(log.Contains(" abName is null poster"));
    EXPECT_EQ(r->sharedMaterial(), before);
    EXPECT_EQ(before->mainTexture(), nullptr);
}

TEST_F(SmallMediaTest, DecodedImagesReachTheRawImageAndTexturesCombineAtX100) {
    auto* go = engine::GameObject::Create("photo");
    go->AddComponent<engine::RectTransform>();
    auto* raw = go->AddComponent<engine::RawImage>();
    auto* loader = go->AddComponent<UILoadJPGRawImage>();
    // A 3 x 2 image is encoded in memory, so no asset file is needed. Unequal sides would reveal
    // swapped dimensions, and the pixel read later at (2, 1) is the far corner.
    const auto png = Filled(3, 2, {9, 9, 9, 255})->EncodeToPNG();
    // The string is built from the iterator pair because PNG data contains zero bytes, at which a
    // C string would be cut short.
    loader->jpgfile = std::make_shared<engine::TextAsset>("photo", std::string(png.begin(), png.end()));
    loader->jpgRawImage = raw;
    player.Step();
    ASSERT_TRUE(raw->texture());
    EXPECT_EQ(raw->texture()->width(), 3);
    EXPECT_EQ(raw->texture()->GetPixel(2, 1), (engine::Color32{9, 9, 9, 255}));
    auto* element = engine::GameObject::Create("panel")->AddComponent<LoadLocalImage>();
    element->jpgfile = loader->jpgfile;
    // This loader writes to an ElementImage instead of a RawImage, from the same asset; the test
    // supplies the target object itself.
    element->jpgImage = std::make_shared<engine::ElementImage>();
    player.Step();
    ASSERT_TRUE(element->jpgImage->image());
    EXPECT_EQ(element->jpgImage->image()->height(), 2);
    auto* broken = engine::GameObject::Create("broken")->AddComponent<UILoadJPGRawImage>();
    broken->jpgfile = std::make_shared<engine::TextAsset>("broken", "not an image");
    // The broken loader shares the RawImage that already shows the good picture, so a failed
    // decode that cleared or replaced the texture would be noticed.
    broken->jpgRawImage = raw;
    engine::LogCapture log;
    player.Step();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot be decoded"));
    EXPECT_EQ(raw->texture()->width(), 3);  // unchanged

    auto* combo = engine::GameObject::Create("combo");
    combo->AddComponent<engine::RectTransform>();
    auto* shown = combo->AddComponent<engine::RawImage>();
    auto* t = combo->AddComponent<test>();
    // The textures are laid over each other from x = 100, y = 0 in list order. The 4 x 4 covers x
    // 100 to 103, the 2 x 2 covers x 100 to 101 over it, and the third covers row 0 alone. So
    // (101, 1) shows the second and (103, 3) the first.
    t->texslist = {Filled(4, 4, {1, 0, 0, 255}), Filled(2, 2, {0, 2, 0, 255}),
                   Filled(2000, 1, {0, 0, 3, 255})};
    player.Step();
    ASSERT_TRUE(shown->texture());
    EXPECT_EQ(shown->texture()->width(), 1024);
    EXPECT_EQ(shown->texture()->GetPixel(101, 1), (engine::Color32{0, 2, 0, 255}));  // the later one on top
    EXPECT_EQ(shown->texture()->GetPixel(103, 3), (engine::Color32{1, 0, 0, 255}));
    // The third texture would reach x = 2099, but the result is 1024 wide, so copying has to stop
    // at x = 1023 and must not wrap or write outside.
    EXPECT_EQ(shown->texture()->GetPixel(1023, 0), (engine::Color32{0, 0, 3, 255}));  // cut at the edge
    // Just left of the starting column, so it still has the blank colour.
    EXPECT_EQ(shown->texture()->GetPixel(99, 0), (engine::Color32{}));
    EXPECT_EQ(testsupport::Need(dynamic_cast<engine::RectTransform*>(combo->transform())).sizeDelta(),
              engine::Vector2(1024, 1024));
}

}  // namespace
