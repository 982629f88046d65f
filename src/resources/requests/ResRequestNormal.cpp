/*
 * Takes one asset request from opening bundles to delivering the asset. After the shared opening
 * and checking steps it looks the bundle up in the cache, starts an async load and polls it on
 * later updates. Success and failed opens both end in Finish, and the next Update gives false so
 * that the queue can dispose of the request.
 */
#include "resources/requests/ResRequestNormal.h"

#include "framework/log/Log.h"
#include "resources/bundles/cache/AssetBundleManager.h"

namespace Ostrel::Game {

using Ostrel::Framework::Log;

// The required list is not a parameter: SetRequireAssets has to supply it before LoadManager
// filters the request, otherwise no bundle is opened for it.
ResRequestNormal::ResRequestNormal(std::string _assetbundle, std::string _assetname, AssetLoaded _loaded,
                                   LoadProgress _loading)
    : p_assetname(std::move(_assetname)),
      p_assetbundle(std::move(_assetbundle)),
      callback_loaded(std::move(_loaded)) {
    steps.callback_progress = std::move(_loading);
}

void ResRequestNormal::Finish(const engine::Asset& asset) {
    // Set before the callback, so the asset is delivered once and the callback sees a completed
    // status.
    status_ = E_RequestStatus::cmp;
    if (callback_loaded) callback_loaded(asset);
}

bool ResRequestNormal::Update() {
    switch (status_) {
        case E_RequestStatus::init:
            // There are three ways on: names to open go to create_assetbundle; a list with nothing
            // to open goes to check_assetbundle, to wait for other requests; no list goes straight
            // to the asset load, which expects the bundle in the cache.
            if (steps.StartOpens())
                status_ = E_RequestStatus::create_assetbundle;
            else
                status_ = steps.p_requires ? E_RequestStatus::check_assetbundle
                                           : E_RequestStatus::load_from_assetbundle;
            return true;
        case E_RequestStatus::create_assetbundle:
            if (steps.StepOpens()) status_ = E_RequestStatus::check_assetbundle;
            return true;
        case E_RequestStatus::check_assetbundle: {
            std::string failed;
            const auto check = steps.StepCheck(failed);
            if (check == BundleOpenSteps::Check::done) {
                status_ = E_RequestStatus::load_from_assetbundle;
            } else if (check == BundleOpenSteps::Check::failed) {
                Log::M_error("ResManager bundle could not be opened:" + failed + " for " + p_assetbundle);
                // An empty asset tells the caller about the failure, where ResRequestMulti would
                // stay silent.
                Finish({});
            }
            return true;
        }
        case E_RequestStatus::load_from_assetbundle:
            // The first pass starts the load and a later one collects it, so the asset is never
            // delivered in the same Update that requested it.
            if (!async_request) {
                const auto holder = AssetBundleManager::Instance().GetAssetBundle(p_assetbundle);
                if (holder && holder->assetbundle)
                    async_request = holder->assetbundle->LoadAssetAsync(p_assetname);
                else
                    Log::M_exception("Assetbundle Not Find In Cache:" + p_assetbundle);
            } else if (async_request->isDone()) {
                const engine::Asset asset = async_request->asset();
                // A missing asset is logged only when someone is listening, but it is still passed
                // on.
                if (callback_loaded && !asset)
                    Log::M_error("ResManager LoadAssetAsync From ResAssetBundle Is Null:" + p_assetbundle);
                Finish(asset);
            }
            return true;
        case E_RequestStatus::cmp:
        case E_RequestStatus::wait:
            break;
    }
    return false;
}

void ResRequestNormal::Dispose() {
    steps.Clear();
    callback_loaded = nullptr;
    async_request.reset();
}

}  // namespace Ostrel::Game
