/*
 * Runs one queued load as a chain of loaders with a single active slot. StartLoad rebuilds the
 * plan and creates the main loader, and FixedUpdate then has to be called repeatedly to move it
 * on. In each call UpdateState steps or releases the loader in the slot, and CheckNext fills an
 * empty slot, first from the dependency queue and then with the main loader. The state becomes
 * Done through the callback that StartLoad gives to the main loader.
 */
#include "resources/queued/LoadAssetTask.h"

#include "frame/util/Util.h"
#include "resources/bundles/ResManager.h"
#include "resources/bundles/ResourceManager.h"
#include "resources/bundles/paths/BundleNames.h"
#include "resources/bundles/paths/ResAssetPathHelper.h"

namespace DravikGame {

using Ostrel::Game::BundleNames;
using Ostrel::Game::ResAssetPathHelper;
using Ostrel::Game::ResManager;

LoadAssetTask::LoadAssetTask(std::string name, std::function<void(AssetBundleLoader&)> done)
    : abName(std::move(name)), loadDone(std::move(done)) {}

std::string LoadAssetTask::GetSubFolderPath(const std::string& path) {
    std::string p = path;
    for (auto& c : p)
        if (c == '\\') c = '/';
    // Cuts off the last part and asks for the name of the folder left: "a\b\c" becomes "a/b/c",
    // then "a/b", whose last part is "b". A path with no slash gives an empty string.
    const auto last = p.find_last_of('/');
    if (last == std::string::npos) return {};
    return BundleNames::AfterLastSlash(p.substr(0, last));
}

void LoadAssetTask::PlanDependencies(const std::string& name) {
    const auto manifest = ResourceManager::Instance().GetManifest();
    // Without a manifest nothing is queued, and the task loads just the bundle itself.
    if (!manifest) return;
    for (const auto& dep : manifest->GetAllDependencies(name)) {
        // Recursing before queueing dep puts its own dependencies ahead of it; CheckNext pops from
        // the front, so they load first.
        PlanDependencies(dep);
        const std::string key = ResManager::PackSuffix(BundleNames::AfterLastSlash(dep));
        // Bundles shared by several parents are queued once: a key that is already held or already
        // planned is skipped.
        if (ResourceManager::Instance().hasAssetBundle(key) || m_DependeceDic.count(key)) continue;
        m_DependeceDic[key] = key;
        m_DependeceLoaderInfo.push_back(std::make_shared<AssetBundleLoader>(
            key, ResAssetPathHelper::Instance().GetAssetBundlePath(key), false, loadDone, nullptr));
    }
}

void LoadAssetTask::StartLoad() {
    m_Curloading.reset();
    m_DependeceLoaderInfo.clear();
    const std::string key = ResManager::PackSuffix(BundleNames::AfterLastSlash(abName));
    const std::string path = ResAssetPathHelper::Instance().GetAssetBundlePath(key);
    const std::string name = GetSubFolderPath(path) + "/" + key;
    m_DependeceDic.clear();
    // The bundle's own key goes in before planning, so it cannot also be queued as a dependency.
    m_DependeceDic[key] = key;
    PlanDependencies(name);
    // The callback captures this, so the task must outlive any call the loader makes to it.
    // Dependency loaders get nullptr here, so they do not finish the task.
    bundleLoader = std::make_shared<AssetBundleLoader>(abName, path, true, loadDone,
                                                       [this](bool ok) { LoadTaskDone(ok); });
    state = LoadTaskStatus::Doing;
}

void LoadAssetTask::FixedUpdate() {
    // The order matters: a slot released by UpdateState is refilled by CheckNext in the same call.
    UpdateState();
    CheckNext();
}

void LoadAssetTask::UpdateState() {
    if (!m_Curloading) return;
    if (m_Curloading->state == LoaderSate::loading)
        m_Curloading->FixedUpdate();
    else if (m_Curloading->state == LoaderSate::load_done || m_Curloading->state == LoaderSate::load_error)
        m_Curloading.reset();
}

void LoadAssetTask::CheckNext() {
    if (m_Curloading) return;
    if (!m_DependeceLoaderInfo.empty()) {
        m_Curloading = m_DependeceLoaderInfo.front();
        m_DependeceLoaderInfo.pop_front();
        m_Curloading->LoadAssetBundle();
    } else if (bundleLoader && bundleLoader->state == LoaderSate::none) {
        m_Curloading = bundleLoader;
        m_Curloading->LoadAssetBundle();
    }
}

void LoadAssetTask::LoadTaskDone(bool /*ok*/) {
    Util::LogWarning("--------------------");
    state = LoadTaskStatus::Done;
}

}  // namespace DravikGame
