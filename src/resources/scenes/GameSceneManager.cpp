/*
 * Switches scenes in up to two phases that share one percentage. LoadDynamicScene queues a
 * ResRequestMulti when bundles are missing, and its completion starts the scene phase; cached
 * bundles and build scenes go there directly. StartScenePhase begins the async scene load and
 * hands it to the AsyncHandle coroutine. The callbacks, scene name and phase weights are members,
 * so they belong to the latest load.
 */
#include "resources/scenes/GameSceneManager.h"

#include "engine/core/Debug.h"
#include "engine/scenes/SceneManager.h"
#include "framework/routine/CoroutineUtil.h"
#include "resources/bundles/ResManager.h"
#include "resources/bundles/cache/AssetBundleManager.h"
#include "resources/bundles/paths/BundleNames.h"
#include "resources/requests/LoadManager.h"
#include "resources/requests/ResRequestMulti.h"

namespace Ostrel::Game {

void GameSceneManager::LoadBuildScene(const std::string& name, Action preLoad, Percent loading,
                                      Action loaded) {
    if (preLoad) preLoad();
    loading_ = std::move(loading);
    loaded_ = std::move(loaded);
    level_name_ = name;
    // With no bundle phase the scene phase gets the full weight, so AsyncHandle reports 2, 4 and
    // so on up to 100.
    assetLoadPercent_ = 0;
    sceneLoadPercent_ = 1;
    StartScenePhase();
}

void GameSceneManager::LoadDynamicScene(
    std::string assetbundle, Action preLoad, Percent loading, Action loaded,
    const std::optional<std::vector<std::string>>& _append_assetbundlelist) {
    if (preLoad) preLoad();
    level_name_ = BundleNames::AfterLastSlash(assetbundle);
    loading_ = std::move(loading);
    loaded_ = std::move(loaded);
    const std::string& suffix = Asset::suffix_assetbundle;
    // The length test comes first because the subtraction in compare would wrap around for a name
    // shorter than the suffix.
    if (assetbundle.size() < suffix.size() ||
        assetbundle.compare(assetbundle.size() - suffix.size(), suffix.size(), suffix) != 0)
        assetbundle += suffix;
    std::vector<std::string> list{ResManager::PackSuffix(assetbundle)};
    if (_append_assetbundlelist)
        for (const auto& extra : *_append_assetbundlelist) list.push_back(ResManager::PackSuffix(extra));
    std::optional<std::vector<std::string>> missing;
    // On false, missing must hold a list, since it is dereferenced below.
    if (AssetBundleManager::Instance().CheckCacheAll(list, missing)) {
        assetLoadPercent_ = 0;
        sceneLoadPercent_ = 1;
        StartScenePhase();
        return;
    }
    // Each phase gets half of the range, and AsyncHandle starts where the bundle phase ends.
    assetLoadPercent_ = 0.5f;
    sceneLoadPercent_ = 0.5f;
    // If a required bundle cannot be opened, the request ends without its completion, so the scene
    // phase does not start.
    auto request = std::make_shared<ResRequestMulti>(
        std::move(*missing), [this](float p) { OnSceneAbLoadProgress(p); }, [this] { OnSceneAbLoaded(); });
    // Must come before queueing: it gives the request the names it has to open itself.
    LoadManager::Instance().FilterLoadingAssets(*request);
    LoadManager::Instance().AddToQueue(std::move(request));
}

void GameSceneManager::OnSceneAbLoadProgress(float progress) {
    // progress is a fraction: 0.375 with weight 0.5 gives 18.75, passed on as 18.
    if (loading_) loading_(static_cast<int>(assetLoadPercent_ * progress * 100.0f));
}

void GameSceneManager::OnSceneAbLoaded() {
    StartScenePhase();
}

void GameSceneManager::StartScenePhase() {
    auto op = engine::SceneManager::LoadSceneAsync(level_name_);
    if (!op) {
        // Reported by the scene manager; the load did not happen, so `loaded` is not called.
        engine::Debug::LogError("GameSceneManager: the scene " + level_name_ + " cannot be loaded");
        loading_ = nullptr;
        loaded_ = nullptr;
        return;
    }
    Ostrel::Framework::CoroutineUtil::M_startCoroutine(AsyncHandle(std::move(op)), 0);
}

// Reports a counted percentage, not the operation's real progress. c rises by 2 per pass, so there
// are 50 passes; after a bundle phase the values run from 50 + 0.5 * 2 = 51 to 100.
engine::Routine GameSceneManager::AsyncHandle(std::shared_ptr<engine::AsyncOperation> _sync) {
    int c = 0;
    do {
        c += 2;
        if (loading_)
            loading_(
                static_cast<int>(assetLoadPercent_ * 100.0f + sceneLoadPercent_ * static_cast<float>(c)));
        co_yield nullptr;
    } while (c < 100);
    // The count may reach 100 before the scene is ready, so loaded_ waits for the operation
    // itself.
    if (!_sync->isDone()) co_yield _sync;
    if (loaded_) loaded_();
    loading_ = nullptr;
    loaded_ = nullptr;
}

}  // namespace Ostrel::Game
