/*
 * Loads the manifest through the states init, create_assetbundle, load_from_assetbundle and cmp,
 * at most one step per Update. The two async requests are polled, not waited on. Update gives
 * false only in the call after cmp was set, and the queue then calls Dispose.
 */
#include "resources/requests/ResRequestManifest.h"

#include "engine/bundles/AssetBundleManifest.h"
#include "resources/bundles/cache/AssetBundleManager.h"

namespace Ostrel::Game {

ResRequestManifest::ResRequestManifest(std::string _assetbundle, std::function<void()> _loaded)
    : assetbundle(std::move(_assetbundle)), callback_loaded(std::move(_loaded)) {}

bool ResRequestManifest::Update() {
    switch (status_) {
        case E_RequestStatus::init:
            // The name is used directly as the file path, unlike in BundleOpenSteps, where
            // ResAssetPathHelper builds it.
            async_create_request = engine::AssetBundle::LoadFromFileAsync(assetbundle);
            status_ = E_RequestStatus::create_assetbundle;
            return true;
        case E_RequestStatus::create_assetbundle:
            if (!async_create_request->isDone()) return true;
            bundle = async_create_request->assetBundle();
            if (!bundle) {
                // The state is set before the callback, so code run by it already sees cmp. The
                // manifest in the cache is left as it was.
                status_ = E_RequestStatus::cmp;
                if (callback_loaded) callback_loaded();
                return true;
            }
            async_request =
                bundle->LoadAssetAsync("AssetBundleManifest", engine::AssetType::AssetBundleManifest);
            status_ = E_RequestStatus::load_from_assetbundle;
            return true;
        case E_RequestStatus::load_from_assetbundle: {
            if (!async_request->isDone()) return true;
            auto manifest = async_request->asset().As<engine::AssetBundleManifest>();
            // The manifest is taken out first, since the bundle is closed here.
            bundle->Unload(false);
            // Must be stored before the callback runs, so that the callback finds the new manifest
            // in the cache.
            AssetBundleManager::Instance().manifest = std::move(manifest);
            status_ = E_RequestStatus::cmp;
            if (callback_loaded) callback_loaded();
            return true;
        }
        case E_RequestStatus::check_assetbundle:
        case E_RequestStatus::cmp:
        case E_RequestStatus::wait:
            break;
    }
    return false;
}

void ResRequestManifest::Dispose() {
    assetbundle.clear();
    // Dropping the callback also releases whatever it captured.
    callback_loaded = nullptr;
    async_create_request.reset();
    async_request.reset();
}

}  // namespace Ostrel::Game
