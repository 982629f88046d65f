// The panel manager: where the UI root comes from, panels on their layers and
// the first-loading attribution events.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/HostComponents.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/BundleFormat.h"
#include "engine/core/Debug.h"
#include "engine/io/Directory.h"
#include "engine/io/File.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/sdk/analytics/AttributionSdk.h"
#include "frame/lua/DictionaryManager.h"
#include "frame/lua/behaviour/LuaBehaviour.h"
#include "frame/mvc/facade/AppFacade.h"
#include "frame/panels/PanelManager.h"
#include "frame/panels/SceneLoadingPanel.h"
#include "frame/util/Util.h"
#include "framework/routine/CoroutineUtil.h"
#include "resources/bundles/ResManager.h"
#include "resources/bundles/cache/AssetBundleManager.h"
#include "resources/bundles/paths/ResAssetPathHelper.h"
#include "resources/hotupdate/UpdatePanel.h"
#include "services/analytics/AFEventManager.h"
#include "support/FrameworkTestAccess.h"
#include "support/PanelTestSupport.h"
#include "support/QuietLog.h"
#include "support/StartUpTestSupport.h"
#include "support/SteppedPlayer.h"
#include "support/TempFolder.h"
#include "support/sdk/analytics/RecordingAttributionSdk.h"

namespace {

using DravikGame::PanelManager;
using Ostrel::Framework::SingleTestAccess;

std::vector<std::uint8_t> TemplateBundle(const std::vector<std::pair<std::string, std::string>>& templates) {
    engine::BundleWriter w;
    for (const auto& [name, json] : templates)
        w.AddAsset(name, engine::AssetType::GameObject, std::string_view(json));
    return w.Write();
}

class PanelManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        RegisterHostComponents();
        Ostrel::Game::ResManager::Instance().SetResModel(Ostrel::Game::E_ResModel::persistentpath,
                                                         Ostrel::Game::E_ResModel::persistentpath);
        engine::sdk::AttributionSdk::Install(attribution);
        root = engine::GameObject::Create("root");
        Ostrel::Framework::CoroutineUtil::M_config(root);
        auto& facade = DravikGame::SingleT<DravikGame::AppFacade>::Instance();
        facade.AddManager<::DictionaryManager>("DictionaryManager");
        facade.AddManager<DravikGame::AFEventManager>("AFEventManager");
        facade.AddManager<PanelManager>("PanelManager");
        panels = facade.GetManager<PanelManager>("PanelManager");
    }
    void TearDown() override {
        engine::sdk::AttributionSdk::Install(nullptr);
        Reset();
        engine::AssetBundle::UnloadAllAssetBundles(true);
    }
    static void Reset() {
        testsupport::ResetStartUp();
        SingleTestAccess::ResetDravikGame<Ostrel::Game::ResAssetPathHelper>();
        SingleTestAccess::ResetFramework<Ostrel::Game::AssetBundleManager>();
        SingleTestAccess::ResetFramework<Ostrel::Game::ResManager>();
        engine::Resources::ClearCache();
    }
    void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
        engine::Directory::CreateDirectory(path.substr(0, path.rfind('/')));
        ASSERT_TRUE(engine::File::WriteAllBytes(path, bytes));
    }
    // Starts the root load and steps until it has come (or 20 frames passed).
    bool BuildRoot() {
        bool done = false;
        panels->StartInit([&done] { done = true; });
        for (int i = 0; i < 20 && !done; ++i) player.Step();
        return done;
    }
    // A panel bundle "shop" with the template ShopPanel, opened through the path map.
    void WriteShopBundle() {
        const std::string path = folders.persistent() + "/panels/shop.lo";
        WriteFile(path, TemplateBundle(
                            {{"ShopPanel", R"({"name": "Original", "components": [{"type": "RectTransform",
            "fields": {"anchoredPosition": [7, 8]}}]})"}}));
        Ostrel::Game::ResAssetPathHelper::Instance().AddPath("panels/shop.lo", path);
    }

    testsupport::QuietLog quiet;
    testsupport::AppFolders folders;
    testsupport::SteppedPlayer player;
    std::shared_ptr<engine::sdk::RecordingAttributionSdk> attribution =
        std::make_shared<engine::sdk::RecordingAttributionSdk>();
    engine::LogCapture log;
    engine::GameObject* root = nullptr;
    PanelManager* panels = nullptr;
};

TEST_F(PanelManagerTest, BundlePathsJoinTheAssetBundleInfoFolderWithASeparator) {
    EXPECT_EQ(PanelManager::DataBundlePath(), Util::DataPath() + "assetbundleinfo/loadprefabs.lo");
    EXPECT_EQ(PanelManager::PackagedBundlePath(), folders.packaged() + "/assetbundleinfo/loadprefabs.lo");
}

// Which copy the root comes from: the downloaded one first, then the packaged
// one, then the built-in resources.
struct RootCase {
    const char* name;
    bool data;
    bool packaged;
    const char* expected;
    bool damagedData = false;  // the downloaded copy's header nests its meta 100,000 deep
};

// A bundle whose one entry's meta nests far deeper than any header may.
std::vector<std::uint8_t> DeeplyNestedBundle(std::size_t depth) {
    std::string header = R"({"assets":[{"name":"Global_UI","type":"GameObject","offset":0,"size":0,"meta":)";
    header += std::string(depth, '[') + std::string(depth, ']') + "}]}";
    std::vector<std::uint8_t> out(std::begin(engine::BundleFormat::kMagic),
                                  std::end(engine::BundleFormat::kMagic));
    for (std::uint32_t v : {engine::BundleFormat::kVersion, static_cast<std::uint32_t>(header.size())})
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    out.insert(out.end(), header.begin(), header.end());
    return out;
}
void PrintTo(const RootCase& c, std::ostream* os) {
    *os << c.name;
}

class RootSourceTest : public PanelManagerTest, public ::testing::WithParamInterface<RootCase> {};

TEST_P(RootSourceTest, TheRootComesFromTheFirstCopyThatExists) {
    const RootCase c = GetParam();
    folders.root().Write("builtin/LoadPrefabs/Global_UI.prefab", testsupport::GlobalUiTemplate("builtin"));
    if (c.data)
        WriteFile(PanelManager::DataBundlePath(),
                  c.damagedData ? DeeplyNestedBundle(100000)
                                : TemplateBundle({{"Global_UI", testsupport::GlobalUiTemplate("data")}}));
    if (c.packaged)
        WriteFile(PanelManager::PackagedBundlePath(),
                  TemplateBundle({{"Global_UI", testsupport::GlobalUiTemplate("packaged")}}));
    ASSERT_TRUE(BuildRoot());
    engine::GameObject* ui = panels->root_ui.Get();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->name(), "Global_UI");
    EXPECT_NE(ui->transform()->Find(c.expected), nullptr);
    EXPECT_EQ(panels->UIRoot(), ui->transform());
    EXPECT_NE(panels->RootCanvas(), nullptr);
    EXPECT_NE(panels->UICamera(), nullptr);
    // The UI camera is the one the click positions are computed with.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "PanelManager"));
}

INSTANTIATE_TEST_SUITE_P(
    Copies, RootSourceTest,
    ::testing::Values(RootCase{"AllThree", true, true, "data"},
                      RootCase{"PackagedAndBuiltin", false, true, "packaged"},
                      RootCase{"BuiltinOnly", false, false, "builtin"},
                      RootCase{"DamagedDownloadThenPackaged", true, true, "packaged", true},
                      RootCase{"DamagedDownloadThenBuiltin", true, false, "builtin", true}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(PanelManagerTest, AnUndecodableBundleFallsBackToTheBuiltinTemplate) {
    folders.root().Write("builtin/LoadPrefabs/Global_UI.prefab", testsupport::GlobalUiTemplate("builtin"));
    WriteFile(PanelManager::DataBundlePath(), {'n', 'o', 't', ' ', 'a', ' ', 'b', 'u', 'n', 'd', 'l', 'e'});
    ASSERT_TRUE(BuildRoot());
    EXPECT_NE(panels->UIRoot()->Find("builtin"), nullptr);
}

TEST_F(PanelManagerTest, ARootWithoutCanvasOrCameraIsAnErrorLineAndStartUpGoesOn) {
    folders.root().Write("builtin/LoadPrefabs/Global_UI.prefab", R"({"name": "Bare"})");
    ASSERT_TRUE(BuildRoot());
    EXPECT_NE(panels->root_ui.Get(), nullptr);
    EXPECT_EQ(panels->RootCanvas(), nullptr);
    EXPECT_EQ(panels->UICamera(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no \"Canvas\""));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no \"UICamera\""));
}

TEST_F(PanelManagerTest, WithoutAnyRootTemplateTheCompletionIsNeverCalled) {
    EXPECT_FALSE(BuildRoot());
    EXPECT_EQ(panels->root_ui.Get(), nullptr);
}

TEST_F(PanelManagerTest, CreatePanelNamesThePanelAndPlacesItOnItsLayer) {
    folders.root().Write("builtin/LoadPrefabs/Global_UI.prefab", testsupport::GlobalUiTemplate());
    ASSERT_TRUE(BuildRoot());
    WriteShopBundle();
    struct Case {
        int layer;
        const char* parent;  // null: a top-level object
    };
    for (const Case c : {Case{2, "Canvas/Layer2"}, Case{3, "Canvas/Layer3"}, Case{9, nullptr}}) {
        SCOPED_TRACE(c.layer);
        engine::GameObject* made = nullptr;
        panels->CreatePanel(
            "Shop", [&made](engine::GameObject* go) { made = go; }, c.layer);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->name(), "ShopPanel");
        EXPECT_NE(made->GetComponent<DravikGame::LuaBehaviour>(), nullptr);
        EXPECT_EQ(made->transform()->parent(), c.parent ? panels->UIRoot()->Find(c.parent) : nullptr);
        EXPECT_FLOAT_EQ(made->transform()->localPosition().x, 7.0f);  // local placement kept
    }
    bool called = false;
    panels->CreatePanel("Shop", [&called](engine::GameObject*) { called = true; });
    EXPECT_TRUE(called);  // the default layer is 2
    bool missing = false;
    panels->CreatePanel("Nothing", [&missing](engine::GameObject*) { missing = true; });
    EXPECT_FALSE(missing);
}

TEST_F(PanelManagerTest, OpeningAndClosingSendTheFirstLoadingEventsWithOneEntryEach) {
    testsupport::WriteBuiltinStartUpTemplates(folders.root());
    ASSERT_TRUE(BuildRoot());
    const auto open = [&] {
        bool opened = false;
        panels->OpenUpdatePanel([&opened] { opened = true; });
        for (int i = 0; i < 10 && !opened; ++i) player.Step();
        return opened;
    };
    ASSERT_TRUE(open());
    ASSERT_NE(panels->mUpdatePanel(), nullptr);
    EXPECT_EQ(panels->asset_check_object->transform()->parent(), panels->UIRoot()->Find("Canvas/Layer4"));
    ASSERT_TRUE(open());
    panels->CloseUpdatePanel();
    EXPECT_EQ(panels->mUpdatePanel(), nullptr);
    EXPECT_EQ(panels->asset_check_object.Get(), nullptr);
    panels->CloseUpdatePanel();

    std::vector<std::vector<std::string>> sent;
    for (const auto& call : attribution->CallsOf("SendEvent")) sent.push_back(call.args);
    const std::vector<std::vector<std::string>> expected{
        {"af_firstloading", "af_firstloading=1"},
        {"af_loading", "af_loading=1"},
        {"af_loading", "af_loading=1"},
        {"af_firstloading_success", "af_firstloading_success=1"},
        {"af_loading_success", "af_loading_success=1"},
        {"af_loading_success", "af_loading_success=1"}};
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("af_firstloading"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("af_loading_success"), 1);
}

TEST_F(PanelManagerTest, WithoutAnUpdatePanelTemplateTheCompletionIsNotCalled) {
    folders.root().Write("builtin/LoadPrefabs/Global_UI.prefab", testsupport::GlobalUiTemplate());
    ASSERT_TRUE(BuildRoot());
    bool opened = false;
    panels->OpenUpdatePanel([&opened] { opened = true; });
    player.StepFrames(5);
    EXPECT_FALSE(opened);
    EXPECT_TRUE(log.Contains("no template \"UpdatePanel\""));
    EXPECT_TRUE(attribution->CallsOf("SendEvent").empty());
}

TEST_F(PanelManagerTest, TheSceneOverlayFadesInShowsItsBackgroundThenFadesOutAndGoes) {
    folders.root().Write("builtin/LoadPrefabs/Global_UI.prefab", testsupport::GlobalUiTemplate());
    ASSERT_TRUE(BuildRoot());
    EXPECT_EQ(DravikGame::SceneLoadingPanel::Show(), nullptr);  // no template yet
    const std::string path = folders.persistent() + "/panels/sceneloading.lo";
    WriteFile(path, TemplateBundle({{"SceneLoadingPanel", R"({"name": "Overlay", "components": [
        {"type": "RectTransform"}, {"type": "Image", "id": 1, "fields": {"color": [0, 0, 0, 0]}},
        {"type": "SceneLoadingPanel", "fields": {"Img": {"ref": 1}, "loadingBg": {"ref": 2}}}],
        "children": [{"name": "Bg", "id": 2, "components": [{"type": "RectTransform"}]}]})"}}));
    Ostrel::Game::ResAssetPathHelper::Instance().AddPath("panels/sceneloading.lo", path);

    DravikGame::SceneLoadingPanel* overlay = DravikGame::SceneLoadingPanel::Show();
    ASSERT_NE(overlay, nullptr);
    engine::GameObject* go = overlay->gameObject();
    EXPECT_EQ(go->name(), "SceneLoadingPanel");
    EXPECT_EQ(go->transform()->parent(), panels->UIRoot()->Find("Canvas/Layer4"));
    engine::GameObject* bg = overlay->loadingBg.Get();
    ASSERT_NE(bg, nullptr);
    int shown = 0;
    int hidden = 0;
    overlay->Init([&shown] { ++shown; }, [&hidden] { ++hidden; });
    EXPECT_FALSE(bg->activeSelf());
    player.StepFrames(4, 0.1);  // 2 per second: 0.2 a frame
    EXPECT_EQ(shown, 0);
    player.StepFrames(2, 0.1);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(bg->activeSelf());
    EXPECT_FLOAT_EQ(overlay->Img->alpha(), 1.0f);
    engine::Ref<engine::GameObject> held(go);
    overlay->Reverse();
    EXPECT_FALSE(bg->activeSelf());
    player.StepFrames(7, 0.1);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(held.Get(), nullptr);
}

}  // namespace
