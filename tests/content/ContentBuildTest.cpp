/*
 * Runs the content build on a small source tree in temporary folders and checks what it writes:
 * the file list, version XML, bundles, built-in settings and packaged copy. Several tests then use
 * the output as the app does, loading bundles, requiring scripts in a Lua state, or downloading
 * the tree from a loopback server. Others spoil the source or the options and expect a
 * ContentError. Loaded bundles, the script key and the resource root are process-wide, so tests
 * that touch them clean up at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "brevin/core/state/State.h"
#include "content/ContentBuild.h"
#include "content/ContentError.h"
#include "content/VersionFile.h"
#include "engine/audio/AudioClip.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/AssetBundleManifest.h"
#include "engine/graphics/SpriteAtlas.h"
#include "engine/io/File.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/scene/GameObjectTemplate.h"
#include "engine/web/WWW.h"
#include "framework/util/Md5.h"
#include "resources/bundles/ResManager.h"
#include "resources/bundles/crypto/ScriptTextCipher.h"
#include "resources/bundles/crypto/StreamEncryption.h"
#include "resources/bundles/scripts/LuaLoader.h"
#include "resources/hotupdate/download/ResourceUpdate.h"
#include "support/HotUpdateTestSupport.h"
#include "support/HttpQueueTestAccess.h"
#include "support/LoopbackHttpServer.h"
#include "support/SteppedPlayer.h"
#include "support/TempFolder.h"
#include "support/WebPump.h"

namespace {

namespace fs = std::filesystem;
using DravikContent::BuildOptions;
using DravikContent::ContentBuild;
using DravikContent::ContentError;

constexpr const char* kKey = "12345678901234567890123456789012";

// An unreadable file reads as a marker text, so a failed comparison tells a missing file from an
// empty one.
std::string Read(const std::string& path) {
    const auto t = engine::File::ReadAllText(path);
    return t ? *t : std::string("<missing>");
}

// A small source: two script folders, one bundle with a dependency, the boot templates.
void WriteSource(const testsupport::TempFolder& src) {
    // SubFolderPath becomes the folder below server/ and part of the resource address; the
    // ampersand in Lan1 is there to need XML escaping.
    src.Write("version.json", R"({"SubFolderPath": "Game", "appSettings": {"apk_version": "1", "company": 3},
        "languages": [{"index": 10, "Lan1": "a & b"}]})");
    src.Write("lua/GameStart.lua", "GameStart = {} return GameStart");
    src.Write("lua/game/ui/main.lua", "return {greet = function() return 'hi from the bundle' end}");
    // A folder below bundles/ becomes one bundle named after its path, here panels/vekmenu.lo, and
    // bundle.json lists dependencies by such built names.
    src.Write("bundles/panels/vekmenu/bundle.json", R"({"dependencies": ["common/sounds.lo"]})");
    src.Write(
        "bundles/panels/vekmenu/vekmenuPanel.prefab",
        R"({"name": "vekmenuPanel", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [10, 20]}}]})");
    src.Write("bundles/panels/vekmenu/table.txt", "1,2,3");
    // A clip is described by its length alone, which the read-back test compares.
    src.Write("bundles/common/sounds/system_click.clip", R"({"length": 0.25})");
    src.Write("bundles/loadprefabs/loadprefabs/Global_UI.prefab", R"({"name": "Global_UI"})");
}

class ContentBuildTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteSource(src);
        // Both values are later searched for in every built file, so they have to be distinctive
        // texts. The settings live outside the source folder and are handed to the build by path.
        settings.Write("settings.json", std::string(R"({"ResManager": {"ScriptTextKey": ")") + kKey +
                                            R"("}, "AppConst": {"AESEncryptKey": "1111222233334444"}})");
    }
    BuildOptions Options(const std::string& target) const {
        BuildOptions o;
        o.source = src.path();
        o.out = target;
        // The address is only written into the output; tests that download replace it with that of
        // their own server.
        o.url = "http://127.0.0.1:9/";
        o.settings = settings / "settings.json";
        return o;
    }
    // Path of a file below the resource base of the built server tree; the Game part comes from
    // SubFolderPath in version.json.
    std::string Res(const std::string& rel) const { return out / ("server/Game/Android/" + rel); }

    testsupport::TempFolder src;
    testsupport::TempFolder settings;
    testsupport::TempFolder out;
};

TEST_F(ContentBuildTest, TheTreeHoldsTheListTheVersionXmlTheBundlesAndTheBuiltins) {
    const auto report = ContentBuild::Run(Options(out.path()));

    // files.txt: every file with its lower-case MD5 and size, in path order, and nothing else.
    const std::string list = Read(Res("files.txt"));
    std::string expected;
    // Rebuilds the whole list from the report, one "path|digest|size" line per file, so an extra,
    // missing or reordered line fails the comparison below.
    for (const auto& [path, bytes] : report.files) {
        const std::string text(bytes.begin(), bytes.end());
        EXPECT_EQ(Read(Res(path)), text) << path;
        expected +=
            path + "|" + Ostrel::Framework::Md5::Hex(text) + "|" + std::to_string(bytes.size()) + "\n";
    }
    EXPECT_EQ(list, expected);
    // Scripts are built twice: by folder, so lua/game/ui/main.lua goes into lua/game_ui.lo, and
    // one by one below builds/lua/com, with lower-case names such as gamestart.lo.
    for (const char* path :
         {"abundleinfo", "lua/lua.lo", "lua/game_ui.lo", "panels/vekmenu.lo", "common/sounds.lo",
          "loadprefabs/loadprefabs.lo", "builds/lua/com/gamestart.lo", "builds/lua/com/game/ui/main.lo"})
        EXPECT_TRUE(report.files.count(path)) << path;

    // The version XML: nine values by position, the resource base sixth, texts escaped.
    const std::string xml = Read(out / "server/Game/AndroidGameLoadFile.xml");
    // The resource base is the given URL followed by the subfolder and the platform folder, with a
    // closing slash so that listed paths can be appended directly.
    EXPECT_NE(xml.find(R"(<add key="res_url" value="http://127.0.0.1:9/Game/Android/" />)"),
              std::string::npos);
    EXPECT_NE(xml.find(R"(<add key="company" value="3" />)"), std::string::npos);
    EXPECT_NE(xml.find(R"(Lan1="a &amp; b")"), std::string::npos);

    // Built-ins: the settings point at the URL with hot update on; the boot templates are copied.
    const std::string build = Read(out / "builtin/BuildServerSettings.json");
    EXPECT_NE(build.find(R"("ConfigUrl": "http://127.0.0.1:9/")"), std::string::npos);
    EXPECT_NE(build.find(R"("asset_hot_update": true)"), std::string::npos);
    // Loads the template through the resource system from the built folder; the root is put back
    // right after, since it is static.
    engine::Resources::SetRoot(out / "builtin");
    EXPECT_TRUE(engine::Resources::Load<engine::GameObjectTemplate>("LoadPrefabs/Global_UI"));
    engine::Resources::SetRoot("");
    // --ship all: the packaged copy is the whole home list.
    EXPECT_EQ(Read(out / "packaged/files.txt"), list);
    // The list alone would match even if the files had not been copied, so one bundle is compared
    // as well.
    EXPECT_EQ(Read(out / "packaged/panels/vekmenu.lo"), Read(Res("panels/vekmenu.lo")));

    // No secret of the settings file reaches the output in the clear.
    for (const auto& entry : fs::recursive_directory_iterator(out.path())) {
        if (!entry.is_regular_file()) continue;
        const std::string text = Read(entry.path().string());
        // The raw bytes of every file are searched, covering the server tree, the built-ins and
        // the packaged copy alike.
        EXPECT_EQ(text.find(kKey), std::string::npos) << entry.path();
        EXPECT_EQ(text.find("1111222233334444"), std::string::npos) << entry.path();
    }
}

TEST_F(ContentBuildTest, BundlesReadBackExactly) {
    ContentBuild::Run(Options(out.path()));

    // The manifest travels as an asset inside the abundleinfo bundle and is loaded like any other
    // asset.
    auto manifestBundle = engine::AssetBundle::LoadFromFile(Res("abundleinfo"));
    ASSERT_TRUE(manifestBundle);
    const auto manifest = manifestBundle->LoadAsset<engine::AssetBundleManifest>("AssetBundleManifest");
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->GetAllDependencies("panels/vekmenu.lo"),
              std::vector<std::string>{"common/sounds.lo"});
    const auto names = manifest->GetAllAssetBundles();
    // Script bundles are listed in the manifest beside the asset bundles.
    EXPECT_NE(std::find(names.begin(), names.end(), "lua/game_ui.lo"), names.end());

    auto panels = engine::AssetBundle::LoadFromFile(Res("panels/vekmenu.lo"));
    ASSERT_TRUE(panels);
    EXPECT_EQ(panels->LoadAsset<engine::TextAsset>("table")->text(), "1,2,3");
    EXPECT_EQ(panels->LoadAsset<engine::TextAsset>("table.txt")->text(), "1,2,3");  // by file name too
    EXPECT_TRUE(panels->LoadAsset<engine::GameObjectTemplate>("vekmenuPanel"));
    auto sounds = engine::AssetBundle::LoadFromFile(Res("common/sounds.lo"));
    ASSERT_TRUE(sounds);
    EXPECT_FLOAT_EQ(sounds->LoadAsset<engine::AudioClip>("system_click")->length(), 0.25f);

    // The script text decrypts to the source with the key.
    auto text = engine::AssetBundle::LoadFromFile(Res("builds/lua/com/game/ui/main.lo"));
    ASSERT_TRUE(text);
    // The asset keeps its .lua ending, while the bundle around it is named main.lo.
    const auto asset = text->LoadAsset<engine::TextAsset>("main.lua");
    ASSERT_TRUE(asset);
    EXPECT_EQ(Ostrel::Game::ScriptTextCipher::Decrypt(asset->text(), kKey),
              "return {greet = function() return 'hi from the bundle' end}");
    // Loaded bundles stay registered after the test, so they are unloaded here.
    for (auto& b : engine::AssetBundle::GetAllLoadedAssetBundles()) b->Unload(true);
}

TEST_F(ContentBuildTest, ADamagedToolBundleIsRefused) {
    ContentBuild::Run(Options(out.path()));
    auto bytes = *engine::File::ReadAllBytes(Res("panels/vekmenu.lo"));
    // Cuts three bytes off the end: the start of the file is intact, so the loader has to notice
    // the missing tail.
    bytes.resize(bytes.size() - 3);
    ASSERT_TRUE(engine::File::WriteAllBytes(out / "cut.lo", bytes));
    EXPECT_FALSE(engine::AssetBundle::LoadFromFile(out / "cut.lo"));
}

TEST_F(ContentBuildTest, WithScramblingOnTheScriptAndBootBundlesAreScrambledByPosition) {
    settings.Write(
        "scramble.json",
        std::string(R"({"ResManager": {"ScriptTextKey": ")") + kKey +
            R"("}, "AppConst": {"EncryptABBol": true}, "StreamEncryption": {"encryKey": 305419896}})");
    auto o = Options(out.path());
    o.settings = settings / "scramble.json";
    const auto report = ContentBuild::Run(o);
    for (const char* path : {"lua/lua.lo", "loadprefabs/loadprefabs.lo"}) {
        // A copy, because Scramble works in place and the report has to stay as it was built.
        auto bytes = report.files.at(path);
        EXPECT_FALSE(engine::AssetBundle::LoadFromMemory(bytes)) << path;
        // Scrambling is its own inverse: applying it again with the key from the settings restores
        // a loadable bundle.
        StreamEncryption::Scramble(bytes, 305419896u);
        EXPECT_TRUE(engine::AssetBundle::LoadFromMemory(bytes)) << path;
    }
    EXPECT_TRUE(engine::AssetBundle::LoadFromMemory(
        report.files.at("panels/vekmenu.lo")));  // asset bundles stay plain
    // Scrambling without a key is refused.
    settings.Write("nokey.json", R"({"AppConst": {"EncryptABBol": true}})");
    o.settings = settings / "nokey.json";
    EXPECT_THROW(ContentBuild::Run(o), ContentError);
    engine::AssetBundle::UnloadAllAssetBundles(true);
}

TEST_F(ContentBuildTest, TheSameSourceGivesTheSameBytes) {
    testsupport::TempFolder second;
    const auto a = ContentBuild::Run(Options(out.path()));
    const auto b = ContentBuild::Run(Options(second.path()));
    // The two builds differ only in their output folder, so neither that path nor the time of the
    // build may find its way into a file.
    EXPECT_EQ(a.files, b.files);
    EXPECT_EQ(Read(Res("files.txt")), Read(second / "server/Game/Android/files.txt"));
    // A second build into the same folder leaves nothing stale behind.
    fs::remove_all(fs::path(src.path()) / "bundles/common");
    // The dependency on the removed bundle has to go too, or the second build would be refused.
    src.Write("bundles/panels/vekmenu/bundle.json", "{}");
    ContentBuild::Run(Options(out.path()));
    EXPECT_FALSE(engine::File::Exists(Res("common/sounds.lo")));
}

TEST_F(ContentBuildTest, ShipNoneLeavesThePackagedFolderEmpty) {
    auto o = Options(out.path());
    o.shipAll = false;
    ContentBuild::Run(o);
    // The packaged folder is still created; it just holds nothing.
    EXPECT_TRUE(fs::is_directory(out / "packaged"));
    EXPECT_TRUE(fs::is_empty(out / "packaged"));
}

TEST_F(ContentBuildTest, BadInputIsAnErrorNamingTheFile) {
    struct Case {
        const char* what;
        std::string file;     // written below the source
        std::string content;  // "" with remove: the file or folder is removed
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"unknown asset type", "bundles/panels/vekmenu/a.exe", "x", "a.exe"},
        {"refused bundle name", "bundles/panels/Vek Menu/a.txt", "x", "Vek Menu"},
        {"damaged template", "bundles/panels/vekmenu/b.prefab", "{", "b.prefab"},
        {"missing dependency", "bundles/panels/vekmenu/bundle.json", R"({"dependencies": ["x/y.lo"]})",
         "x/y.lo"},
        {"not a script", "lua/notes.md", "x", "notes.md"},
        {"damaged version file", "version.json", "[", "version.json"},
    };
    for (const auto& c : cases) {
        // Every case starts from a new good source, so the damage of one case cannot cause the
        // error of the next.
        testsupport::TempFolder fresh;
        WriteSource(fresh);
        fresh.Write(c.file, c.content);
        auto o = Options(out.path());
        o.source = fresh.path();
        try {
            ContentBuild::Run(o);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const ContentError& e) {
            // Only the offending name is looked for, which leaves the wording of the message free
            // to change.
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos)
                << c.what << ": " << e.what();
        }
    }
    auto o = Options(out.path());
    // A missing source folder and, below, a missing settings file are build errors as well.
    o.source = src / "nowhere";
    EXPECT_THROW(ContentBuild::Run(o), ContentError);
    o = Options(out.path());
    o.settings = settings / "missing.json";
    EXPECT_THROW(ContentBuild::Run(o), ContentError);
    // Argument mistakes are thrown by the parser, before any build starts: the address is
    // mandatory, and --ship does not take just any word.
    EXPECT_THROW(ContentBuild::ParseArguments({"build", "a", "b"}), ContentError);  // no --url
    EXPECT_THROW(ContentBuild::ParseArguments({"build", "a", "b", "--url", "u", "--ship", "some"}),
                 ContentError);
}

TEST_F(ContentBuildTest, LinksFilesPastTheDownloadLimitAndAnOutputInsideTheSourceAreRefusedBeforeAnyWrite) {
    // The link targets lie outside the source: followed, a link would publish a file that is not
    // part of the content.
    testsupport::TempFolder outside;
    outside.Write("passwd", "root:x:0:0");
    outside.Write("folder/x.txt", "outside");
    struct Case {
        const char* what;
        std::function<void(const testsupport::TempFolder&)> spoil;
        // Spliced into the settings text after the ResManager section, so a filled-in value has to
        // begin with a comma.
        std::string limits;  // the settings file's "Limits" section
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"a linked file in a bundle",
         [&](const testsupport::TempFolder& s) {
             fs::create_symlink(outside / "passwd", s / "bundles/panels/vekmenu/secret.txt");
         },
         "", "secret.txt"},
        {"a linked bundle folder",
         [&](const testsupport::TempFolder& s) {
             fs::create_directory_symlink(outside / "folder", s / "bundles/panels/linked");
         },
         "", "linked"},
        {"a linked script",
         [&](const testsupport::TempFolder& s) {
             fs::create_symlink(outside / "passwd", s / "lua/Stolen.lua");
         },
         "", "Stolen.lua"},
        {"an asset over the limit",
         [](const testsupport::TempFolder& s) {
             // 300 bytes in a single asset, over the limit of 256 set for this case.
             s.Write("bundles/panels/vekmenu/huge.txt", std::string(300, 'x'));
         },
         R"(, "Limits": {"WebBodyMaxBytes": 256})", "huge.txt"},
        {"a bundle over the limit",
         [](const testsupport::TempFolder& s) {
             // Each part has 200 bytes and passes alone, but the three together hold 600, so the
             // error names the bundle and not an asset.
             for (int i = 0; i < 3; ++i)
                 s.Write("bundles/panels/vekmenu/part" + std::to_string(i) + ".txt", std::string(200, 'x'));
         },
         R"(, "Limits": {"WebBodyMaxBytes": 256})", "panels/vekmenu.lo"},
    };
    for (const auto& c : cases) {
        testsupport::TempFolder fresh;
        testsupport::TempFolder target;
        WriteSource(fresh);
        c.spoil(fresh);
        settings.Write("limited.json", std::string(R"({"ResManager": {"ScriptTextKey": ")") + kKey + R"("})" +
                                           c.limits + "}");
        // This folder does not exist yet, so finding it after the refusal would show that
        // something was written before the checks had finished.
        auto o = Options(target / "out");
        o.source = fresh.path();
        o.settings = settings / "limited.json";
        try {
            ContentBuild::Run(o);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos)
                << c.what << ": " << e.what();
        }
        EXPECT_FALSE(fs::exists(target / "out")) << c.what << ": something was written";
    }
    // OUT inside SRC, also through another spelling of the path.
    for (const std::string& inside : {src / "out", src.path() + "/lua/../built"}) {
        // An output below the source would be read as content by the next build.
        auto o = Options(inside);
        EXPECT_THROW(ContentBuild::Run(o), ContentError) << inside;
        EXPECT_FALSE(fs::exists(inside)) << inside;
    }
}

TEST_F(ContentBuildTest, EveryLanguageTextOfTheVersionXmlIsTheSourcesOrTheAppsDefaultNeverEmpty) {
    // Covers three situations: Lan1 has its own text, Lan6 is given but empty, and Lan2 and Lan9
    // are absent. The last two situations both end in the default text.
    src.Write("version.json",
              R"({"SubFolderPath": "Game", "languages": [{"index": 10, "Lan1": "own", "Lan6": ""}]})");
    ContentBuild::Run(Options(out.path()));
    const std::string xml = Read(out / "server/Game/AndroidGameLoadFile.xml");
    EXPECT_NE(xml.find(R"(Lan1="own")"), std::string::npos);
    // The double space belongs to the expected default text; tidying it here would break the
    // match.
    EXPECT_NE(xml.find(R"(Lan2="Failed to download resources, please check the  internet connection")"),
              std::string::npos);
    EXPECT_NE(
        xml.find(
            R"(Lan6="Unable connect to the server,please check your internet connection and try again")"),
        std::string::npos);
    EXPECT_NE(xml.find(R"(Lan9="Download successful!")"), std::string::npos);
    const std::string language = xml.substr(xml.find("<language "), xml.find("/>", xml.find("<language ")));
    EXPECT_EQ(language.find(R"(="")"), std::string::npos) << language;

    // The sample content gives each key its own text.
    const auto sample =
        DravikContent::VersionFile::Read(fs::path(DRAVIK_SOURCE_DIR) / "content/version.json");
    const auto& lan = sample.doc["languages"][0];
    // The sample content and the defaults in the code have to agree, so changing a text in one
    // place means changing it in the other.
    EXPECT_EQ(lan["Lan2"], DravikContent::VersionFile::DefaultText(2));
    EXPECT_EQ(lan["Lan6"], DravikContent::VersionFile::DefaultText(6));
    EXPECT_EQ(lan["Lan9"], DravikContent::VersionFile::DefaultText(9));
}

// Every mistake of a build is reported at once, each with its file, and OUT is left as it was.
TEST_F(ContentBuildTest, EveryMistakeIsReportedWithItsFileAndNothingIsWritten) {
    // The second equals sign is a syntax error, so scripts have to be compiled during the build to
    // be reported with their line.
    src.Write("lua/game/broken.lua", "local x = = 1\nreturn x");
    // Four of the six problems come from this file: an unknown component type, text where a size
    // is needed, an unknown field, and a reference to id 99 where only ids 1 and 2 exist.
    src.Write("bundles/panels/vekmenu/bad.prefab", R"({"name": "bad", "id": 1, "components": [
        {"type": "NoSuchComponent"},
        {"type": "RectTransform", "fields": {"sizeDelta": "wide", "colour": [1, 2]}},
        {"type": "Slider", "id": 2, "fields": {"fillRect": {"ref": 99}}}]})");
    // One dependency is good and one names no bundle, so a single problem is added here.
    src.Write("bundles/panels/vekmenu/bundle.json",
              R"({"dependencies": ["common/sounds.lo", "panels/missing"]})");
    testsupport::TempFolder previous;
    // Represents an earlier build in the output folder; a refused build must neither replace nor
    // remove it.
    previous.Write("server/keep.txt", "from the last build");
    try {
        ContentBuild::Run(Options(previous.path()));
        ADD_FAILURE() << "a build with mistakes was published";
    } catch (const ContentError& e) {
        const std::string text = e.what();
        // The count in the heading makes the test fail when a problem is lost or reported twice,
        // and the other lines tie each problem to its file.
        const char* expected[] = {
            "6 problems, nothing written:",
            "lua/game/broken.lua:1: unexpected symbol near '='",
            "bad.prefab: no component type NoSuchComponent is registered",
            "bad.prefab: field RectTransform.sizeDelta: ",
            "bad.prefab: RectTransform has no serialised field colour",
            "bad.prefab: field Slider.fillRect: the reference names nothing of the needed type",
            "vekmenu/bundle.json: the dependency \"panels/missing\" is not a bundle of the source: write",
        };
        for (const char* line : expected)
            EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    }
    EXPECT_EQ(Read((fs::path(previous.path()) / "server/keep.txt").string()), "from the last build");
}

TEST(ContentBuildOptions, TheContentServerAddressIsHttpWithAHost) {
    // Refused are a missing or foreign scheme and a host that is empty once the port or the
    // brackets are taken off; a user part before the host is accepted.
    const std::pair<const char*, bool> cases[] = {
        {"http://127.0.0.1:8080/", true},
        {"https://cdn.example.com/game/", true},
        {"http://[::1]:8080/", true},
        {"http://user@host/", true},
        {"http:///x", false},
        {"https://:80/", false},
        {"ftp://host/", false},
        {"127.0.0.1:8080", false},
        {"file:///srv/content", false},
        {"", false},
        {"http://", false},
        {"http://[]/", false},
    };
    for (const auto& [url, ok] : cases) EXPECT_EQ(ContentBuild::IsHttpUrlWithHost(url), ok) << url;
    try {
        // The option comes last with nothing after it, so the parser has to notice the end of the
        // arguments and name the option.
        ContentBuild::ParseArguments({"build", "a", "b", "--url"});
        ADD_FAILURE() << "an option without its value was taken";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("--url needs a value"), std::string::npos) << e.what();
    }
}

TEST_F(ContentBuildTest, TheLuaStateRequiresAScriptOutOfAScriptBundle) {
    ContentBuild::Run(Options(out.path()));
    testsupport::AppFolders folders;  // no build settings asset: the bundle mode is on
    auto loader = std::make_shared<DravikGame::LuaLoader>();
    // Checked first because the rest depends on it: only in bundle mode do the scripts have to
    // come out of the added bundles.
    ASSERT_TRUE(loader->beZip());
    loader->AddBundle(Res("lua/lua.lo"));
    loader->AddBundle(Res("lua/game_ui.lo"));
    // Bundles are registered by path without the ending and with underscores for slashes, so
    // lua/game_ui.lo is found as lua_game_ui.
    EXPECT_TRUE(loader->SearchBundle("lua"));
    EXPECT_TRUE(loader->SearchBundle("lua_game_ui"));

    brevin::State state;
    state.SetFileUtils(loader);
    state.Start();
    // The loader gets the module's name from the state and has to find the text in the game_ui
    // bundle; the greeting proves that the script ran.
    state.DoString("local m = require('game.ui.main'); __probe = m.greet()");
    EXPECT_EQ(state.GetValue("__probe").AsString(), "hi from the bundle");
    // pcall returns false and a message, and tostring looks at its first argument only, so the
    // result is the text "false".
    state.DoString("__probe = tostring(pcall(require, 'game.ui.absent'))");
    EXPECT_EQ(state.GetValue("__probe").AsString(), "false");
    for (auto& b : engine::AssetBundle::GetAllLoadedAssetBundles()) b->Unload(true);
}

TEST_F(ContentBuildTest, LoadLuaFilesReadsAndDecryptsAToolMadeScriptText) {
    ContentBuild::Run(Options(out.path()));
    Ostrel::Game::ResManager res;
    // Points the manager straight at the built tree, so the script texts are read without an
    // update having installed them.
    res.asset_absolute_path_lua = out / "server/Game/Android/";
    res.SetResModel(Ostrel::Game::E_ResModel::persistentpath, static_cast<Ostrel::Game::E_ResModel>(0));
    Ostrel::Game::ResManager::SetScriptTextKey(kKey);
    // Mixed case on purpose: the name is passed by reference and comes back in lower case, the
    // form the built files are named in.
    std::string name = "Game.UI.Main";
    EXPECT_EQ(res.LoadLuaFiles(name).value_or("<none>"),
              "return {greet = function() return 'hi from the bundle' end}");
    EXPECT_EQ(name, "game.ui.main");
    name = "game.ui.absent";
    // A script that does not exist gives an empty result without throwing, unlike the wrong key
    // below.
    EXPECT_FALSE(res.LoadLuaFiles(name));
    // Same length as the right key, so the failure comes from decrypting and not from a refused
    // key size.
    Ostrel::Game::ResManager::SetScriptTextKey("99999999999999999999999999999999");
    name = "gamestart";
    EXPECT_THROW(res.LoadLuaFiles(name), std::runtime_error);  // a wrong key reaches the caller
    // The key is static and would otherwise stay set for later tests.
    Ostrel::Game::ResManager::SetScriptTextKey("");
}

TEST_F(ContentBuildTest, TheHotUpdateInstallsTheScriptTextsWhereTheScriptTextReaderFindsThem) {
    testsupport::AppFolders folders;
    folders.root().Write("builtin/BuildServerSettings.json",
                         R"({"ServerSettings": {"environmentalType": 2, "asset_hot_update": true}})");
    testsupport::SteppedPlayer player;
    testsupport::HotUpdateRoot();
    testsupport::LoopbackHttpServer server;
    auto o = Options(out.path());
    // Must be set before the build, because the address is written into the version XML that the
    // update reads to find the files.
    o.url = server.Url("/");
    ContentBuild::Run(o);
    const fs::path root = out / "server";
    // Serves every built file at its path relative to server/, the layout a web server pointed at
    // that folder would show.
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            server.Route(
                "/" + fs::relative(entry.path(), root).generic_string(),
                testsupport::HttpReply::Bytes(Read(entry.path().string()), "application/octet-stream"));
    int done = 0;
    // The update starts from the version XML and runs over stepped frames; the callback counts, so
    // the wait ends when it has been called once.
    Ostrel::AssetCheck::ResourceUpdate::Instance().CheckStartLoad(server.Url("/Game/AndroidGameLoadFile.xml"),
                                                                  [&] { ++done; });
    ASSERT_TRUE(testsupport::StepUntil(player, [&] { return done == 1; }));

    auto& res = Ostrel::Game::ResManager::Instance();
    // Both modes select the installed files, so the reads below succeed only if the update put the
    // script texts where the reader looks.
    res.SetResModel(Ostrel::Game::E_ResModel::persistentpath, Ostrel::Game::E_ResModel::persistentpath);
    Ostrel::Game::ResManager::SetScriptTextKey(kKey);
    std::string name = "game.ui.main";
    EXPECT_EQ(res.LoadLuaFiles(name).value_or("<none>"),
              "return {greet = function() return 'hi from the bundle' end}");
    // The file was built as gamestart.lo, so the lookup has to lower the name to find it.
    name = "GameStart";
    EXPECT_EQ(res.LoadLuaFiles(name).value_or("<none>"), "GameStart = {} return GameStart");
    Ostrel::Game::ResManager::SetScriptTextKey("");
    for (auto& b : engine::AssetBundle::GetAllLoadedAssetBundles()) b->Unload(true);
    // The update and the manager are singletons that now hold this test's folders and modes; both
    // are reset so that the next test starts from fresh ones.
    testsupport::ResetHotUpdate();
    Ostrel::Framework::SingleTestAccess::ResetFramework<Ostrel::Game::ResManager>();
}

TEST_F(ContentBuildTest, APlainStaticServerServesTheTreeAsItStands) {
    testsupport::LoopbackHttpServer server;
    auto o = Options(out.path());
    o.url = server.Url("/");
    ContentBuild::Run(o);
    // Every file below server/ at its own path, nothing else.
    const fs::path root = out / "server";
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const std::string path = "/" + fs::relative(entry.path(), root).generic_string();
        server.Route(path,
                     testsupport::HttpReply::Bytes(Read(entry.path().string()), "application/octet-stream"));
    }
    // Steps the request until it is done and copies the bytes into a string, since the request
    // object ends with the lambda.
    auto fetch = [](const std::string& url) {
        auto www = engine::WWW::Create(url);
        EXPECT_TRUE(testsupport::PumpWebUntilDone(*www)) << url;
        return std::string(www->bytes().begin(), www->bytes().end());
    };
    // The app's road: the version XML at the build settings' address, the resource base in it,
    // then the home list and each listed file with its digest and size.
    const std::string xml = fetch(server.Url("/Game/AndroidGameLoadFile.xml"));
    const std::string marker = R"(key="res_url" value=")";
    const auto at = xml.find(marker);
    // Stops when the marker is missing, as the slice below would start from a meaningless
    // position.
    ASSERT_NE(at, std::string::npos);
    // Takes the text from behind the marker up to the next double quote.
    const std::string base =
        xml.substr(at + marker.size(), xml.find('"', at + marker.size()) - at - marker.size());
    EXPECT_EQ(base, server.Url("/Game/Android/"));
    const std::string list = fetch(base + "files.txt");
    std::size_t lines = 0;
    // Each pass takes the text up to the next line break; the condition also stores its position
    // in end, so lines is the number of finished lines.
    for (std::size_t pos = 0, end; (end = list.find('\n', pos)) != std::string::npos;
         pos = end + 1, ++lines) {
        const std::string line = list.substr(pos, end - pos);
        const auto bar1 = line.find('|');
        // The digest lies between the two bars: in "a.lo|d41d|12" they are at 4 and 9, so it
        // starts at 5 and is 9 - 4 - 1 = 4 characters long.
        const auto bar2 = line.rfind('|');
        const std::string body = fetch(base + line.substr(0, bar1));
        EXPECT_EQ(Ostrel::Framework::Md5::Hex(body), line.substr(bar1 + 1, bar2 - bar1 - 1)) << line;
        EXPECT_EQ(std::to_string(body.size()), line.substr(bar2 + 1)) << line;
    }
    // Keeps an empty or shortened list from passing merely because the loop had little to check;
    // the small source gives at least the eight files named in the first test.
    EXPECT_GE(lines, 8u);
}

}  // namespace
