/*
 * Loads UI templates and hangs their instances under the layers of one lasting UI root. The
 * start-up screens share the coroutine ResourcesLoad, which opens the start-up bundle, keeps it in
 * resourcesBundle and hands a template to a callback; ordinary panels come straight from
 * ResourceManager. The root has to be there first: OnRootUI sets m_UIRoot, and SetLayer looks the
 * layers up below it. Loads can outlast the manager, so coroutines and callbacks hold an
 * engine::Ref to it and test it before use.
 */
#include "frame/panels/PanelManager.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/Debug.h"
#include "engine/graphics/Camera.h"
#include "engine/io/File.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/CanvasScaler.h"
#include "engine/web/DownloadHandler.h"
#include "frame/lua/DictionaryManager.h"
#include "frame/lua/behaviour/LuaBehaviour.h"
#include "frame/mvc/facade/AppFacade.h"
#include "frame/mvc/managers/RichEventTracker.h"
#include "frame/settings/AppConst.h"
#include "frame/settings/BuildServerSettings.h"
#include "frame/util/Util.h"
#include "framework/routine/CoroutineUtil.h"
#include "resources/bundles/ResourceManager.h"
#include "resources/bundles/crypto/StreamEncryption.h"
#include "resources/bundles/paths/BundleNames.h"
#include "resources/hotupdate/UpdatePanel.h"

namespace DravikGame {

namespace {

constexpr const char* kBundleFolder = "assetbundleinfo/";

std::string BundleFileName() {
    return std::string(PanelManager::kStartUpBundle) + Ostrel::Game::Asset::suffix_assetbundle;
}

// Missing settings count as false, so bundles are loaded unless the settings explicitly choose the
// asset database.
bool ProjectFilesMode() {
    const auto settings = BuildServerSettings::Instance();
    return settings && settings->ServerSettings &&
           settings->ServerSettings->environmentalType == Ostrel::Game::E_ResModel::assetdatabase;
}

}  // namespace

// No separator is inserted, so this relies on DataPath ending in one; the packaged path below adds
// its own.
std::string PanelManager::DataBundlePath() {
    return Util::DataPath() + kBundleFolder + BundleFileName();
}

std::string PanelManager::PackagedBundlePath() {
    return engine::Application::streamingAssetsPath() + "/" + kBundleFolder + BundleFileName();
}

::UpdatePanel* PanelManager::mUpdatePanel() const {
    return m_Update.Get();
}

engine::GameObjectTemplatePtr PanelManager::LoadPanelTemplate(const std::string& bundle,
                                                              const std::string& asset) {
    return ResourceManager::Instance().LoadAsset<engine::GameObjectTemplate>(bundle, asset);
}

// --- Start-up templates -----------------------------------------------------------

engine::Routine PanelManager::ReadStartUpBundle(std::shared_ptr<std::vector<std::uint8_t>> bytes,
                                                bool downloaded) {
    // The reading routine is started in a statement of its own: nothing
    // temporary stands in the expression that suspends.
    engine::Coroutine reading;
    if (downloaded) {
        // The callback shares ownership of the vector, so the target stays alive however late the
        // read ends. Without a handler the vector is left as it was, and the caller takes an empty
        // one as an unreadable source.
        Util::FileCallback keep = [bytes](bool, std::shared_ptr<engine::DownloadHandler> handler) {
            if (handler) *bytes = handler->data();
        };
        reading = Ostrel::Framework::CoroutineUtil::M_startCoroutine(
            Util::loadFileAsync(DataBundlePath(), 0, engine::CancellationTokenSource(), std::move(keep)), 0);
    } else {
        Util::BytesCallback keep = [bytes](const Util::Bytes& data) { *bytes = data; };
        reading = Ostrel::Framework::CoroutineUtil::M_startCoroutine(
            Util::loadAssetAsync(PackagedBundlePath(), std::move(keep)), 0);
    }
    // Suspends until the read is over, so the bytes are settled when ResourcesLoad resumes.
    co_yield reading;
}

engine::Routine PanelManager::ResourcesLoad(engine::Ref<PanelManager> self, std::string assetname,
                                            TemplateCallback completion) {
    if (ProjectFilesMode()) co_return;
    if (!self) co_return;
    // Locals that live across a suspension are kept at function scope, and
    // nothing temporary stands in an expression that suspends.
    auto bytes = std::make_shared<std::vector<std::uint8_t>>();
    std::shared_ptr<engine::AssetBundleCreateRequest> open;
    engine::Coroutine reading;
    // The downloaded copy first, then the packaged one: a download that cannot
    // be opened must not keep every later start from its screens.
    for (int source = engine::File::Exists(DataBundlePath()) ? 0 : 1; source < 2 && !self->resourcesBundle;
         ++source) {
        // The second pass must start empty: a failed read leaves the vector untouched, and the
        // first pass may have moved its contents away.
        bytes->clear();
        // Source 0 is the downloaded copy and 1 the packaged one. Without a downloaded file the
        // loop starts at 1 and makes a single pass; if 0 yields no bundle, 1 is tried next.
        reading =
            Ostrel::Framework::CoroutineUtil::M_startCoroutine(ReadStartUpBundle(bytes, source == 0), 0);
        co_yield reading;
        // Both copies pass through the same decryption, which has to come before the engine opens
        // the bytes.
        if (AppConst::EncryptABBol) StreamEncryption::DecryptAssetBundle(*bytes);
        if (!bytes->empty()) {
            open = engine::AssetBundle::LoadFromMemoryAsync(std::move(*bytes));
            co_yield open;
            // The manager may have been destroyed during the wait, so it is tested again before
            // its members are touched.
            if (!self) co_return;
            // Another load may have opened it meanwhile; the first one stays.
            if (!self->resourcesBundle) self->resourcesBundle = open->assetBundle();
        }
        // Also covers the pass with no bytes, which skips the test above; the loop condition reads
        // self next.
        if (!self) co_return;
    }
    engine::GameObjectTemplatePtr prefab;
    if (self->resourcesBundle)
        prefab = self->resourcesBundle->LoadAsset<engine::GameObjectTemplate>(assetname);
    // Used when no bundle opened or the bundle lacks the asset: "Global_UI" is then looked up as
    // "LoadPrefabs/Global_UI".
    if (!prefab) prefab = engine::Resources::Load<engine::GameObjectTemplate>("LoadPrefabs/" + assetname);
    // Runs even with a null template, so each receiver decides: OnRootUI returns quietly,
    // OnUpdatePanelTemplate throws.
    if (completion) completion(std::move(prefab));
}

// The completion is kept in a member until OnRootUI has built the root; another call before that
// replaces it.
void PanelManager::StartInit(std::function<void()> completion) {
    _completion = std::move(completion);
    engine::Ref<PanelManager> self(this);
    Ostrel::Framework::CoroutineUtil::M_startCoroutine(
        ResourcesLoad(self, "Global_UI",
                      [self](engine::GameObjectTemplatePtr prefab) {
                          if (self) self->OnRootUI(prefab);
                      }),
        0);
}

void PanelManager::OnRootUI(const engine::GameObjectTemplatePtr& prefab) {
    // Without a root object the stored completion does not run.
    if (!prefab) return;
    engine::GameObject* go = prefab->Instantiate();
    if (go == nullptr) return;
    go->transform()->set_rotation(engine::Quaternion::identity());
    engine::Object::DontDestroyOnLoad(go);
    go->set_name("Global_UI");
    root_ui = go;
    m_UIRoot = go->transform();
    engine::Transform* canvas = go->transform()->Find("Canvas");
    engine::Transform* camera = go->transform()->Find("UICamera");
    // A missing child or component leaves a null that is logged below, and start-up goes on.
    m_RootCanvas = canvas ? canvas->gameObject()->GetComponent<engine::CanvasScaler>() : nullptr;
    m_UICamera = camera ? camera->gameObject()->GetComponent<engine::Camera>() : nullptr;
    if (!m_RootCanvas)
        engine::Debug::LogError("PanelManager: the UI root has no \"Canvas\" with a canvas scaler");
    if (!m_UICamera) engine::Debug::LogError("PanelManager: the UI root has no \"UICamera\" with a camera");
    engine::Ref<PanelManager> self(this);
    // The resolver can outlive the manager; it then answers with null instead of reaching into a
    // destroyed object.
    Util::SetUiCameraResolver([self]() -> engine::Camera* { return self ? self->UICamera() : nullptr; });
    // Last on purpose: the completion may already create panels and ask for the UI camera.
    if (_completion) _completion();
}

// --- Panels and layers ------------------------------------------------------------

void PanelManager::CreatePanel(const std::string& name, std::function<void(engine::GameObject*)> func,
                               int layer) {
    // For the name "Shop", the bundle is "Shop" and both the asset and the new object are called
    // "ShopPanel".
    const engine::GameObjectTemplatePtr prefab = LoadPanelTemplate(name, name + "Panel");
    if (!prefab) return;
    engine::GameObject* go = prefab->Instantiate();
    if (go == nullptr) return;
    go->set_name(name + "Panel");
    SetLayer(go->transform(), layer);
    // Added after the name and parent are set, so the component finds both in place from its first
    // moment.
    go->AddComponent<LuaBehaviour>();
    if (func) func(go);
}

void PanelManager::SetLayer(engine::Transform* trans, int layer) {
    if (trans == nullptr) return;
    // Layer 4 is looked up as "Canvas/Layer4" below the root. Before the root exists the parent is
    // null.
    engine::Transform* parent = m_UIRoot ? m_UIRoot->Find("Canvas/Layer" + std::to_string(layer)) : nullptr;
    trans->SetParent(parent, false);
}

// --- The update panel -------------------------------------------------------------

void PanelManager::OpenUpdatePanel(std::function<void()> completion) {
    engine::Ref<PanelManager> self(this);
    Ostrel::Framework::CoroutineUtil::M_startCoroutine(
        ResourcesLoad(self, "UpdatePanel",
                      [self, completion = std::move(completion)](engine::GameObjectTemplatePtr prefab) {
                          if (self) self->OnUpdatePanelTemplate(prefab, completion);
                      }),
        0);
}

void PanelManager::OnUpdatePanelTemplate(const engine::GameObjectTemplatePtr& prefab,
                                         const std::function<void()>& completion) {
    if (!prefab) throw std::runtime_error("PanelManager: there is no template \"UpdatePanel\"");
    engine::GameObject* go = prefab->Instantiate();
    if (go == nullptr) throw std::runtime_error("PanelManager: the template \"UpdatePanel\" made no object");
    SetLayer(go->transform(), 4);
    // The object is remembered apart from its UpdatePanel component, so closing can destroy it
    // even if the component was not found.
    asset_check_object = go;
    m_Update = go->GetComponent<::UpdatePanel>();
    // Runs after m_Update is set, so it can already reach the panel through mUpdatePanel().
    if (completion) completion();
    RecordEvents("af_firstloading", "af_loading");
}

void PanelManager::CloseUpdatePanel() {
    // Nothing is destroyed if the panel was never opened or is already gone; the success events
    // are recorded either way.
    if (engine::GameObject* go = asset_check_object.Get()) engine::Object::Destroy(go);
    asset_check_object = nullptr;
    m_Update = nullptr;
    RecordEvents("af_firstloading_success", "af_loading_success");
}

void PanelManager::RecordEvents(const char* once, const char* each) {
    // On the first opening "af_firstloading" reads 0, is set to 1 and sent, followed by
    // "af_loading"; later openings send only "af_loading".
    if (engine::PlayerPrefs::GetInt(once) == 0) {
        engine::PlayerPrefs::SetInt(once, 1);
        SendEvent(once);
    }
    engine::PlayerPrefs::SetInt(each, 1);
    SendEvent(each);
}

void PanelManager::SendEvent(const char* name) {
    // The dictionary gets its entry before the tracker is called. The managers are looked up
    // separately, so the absence of one does not hold back the other.
    if (auto* dictionary = facade().GetManager<::DictionaryManager>("DictionaryManager")) {
        dictionary->OnInitDictionary();
        dictionary->OnAddDictionary(name, "1");
    }
    if (auto* events = facade().GetManager<RichEventTracker>("AFEventManager"))
        events->OnTrackRichEvent(name);
}

}  // namespace DravikGame
