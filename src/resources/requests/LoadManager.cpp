/*
 * Shares bundle opens between requests and steps the queue. FilterLoadingAssets hands each
 * unclaimed name to the first request that asks for it, and it has to run before that request's
 * first Update. AddToQueue starts the frame function when it is not running, and M_update ends it
 * once the queue is empty.
 */
#include "resources/requests/LoadManager.h"

#include <algorithm>

#include "framework/frame/FrameUtil.h"
#include "resources/requests/ResRequestManifest.h"

namespace Ostrel::Game {

void LoadManager::FilterLoadingAssets(IResRequestAssetbundle& _request) {
    const auto& names = _request.requires_();
    if (!names) return;
    const std::vector<std::string> copy = *names;
    for (const auto& name : copy) {
        // A name claimed earlier is not opened again; the request keeps it in its required list
        // and waits for the cache.
        if (std::find(loading_assets.begin(), loading_assets.end(), name) != loading_assets.end()) continue;
        _request.AddCreateAssets(name);
        loading_assets.push_back(name);
    }
}

void LoadManager::AddToQueue(std::shared_ptr<IResRequest> _request) {
    cache_request.push_back(std::move(_request));
    if (running) return;
    running = true;
    Ostrel::Framework::FrameUtil::M_register([this] { return M_update(); });
}

bool LoadManager::M_update() {
    for (std::size_t i = cache_request.size(); i-- > 0;) {
        // Update can run callbacks that change the queue, so the index is checked again. Requests
        // appended meanwhile wait for the next frame.
        if (i >= cache_request.size()) continue;
        auto request = cache_request[i];
        if (!request->Update()) {
            request->Dispose();
            // Searched again because the request may have moved during Update.
            const auto it = std::find(cache_request.begin(), cache_request.end(), request);
            if (it != cache_request.end()) cache_request.erase(it);
        }
    }
    if (!cache_request.empty()) return true;
    loading_assets.clear();
    failed_.clear();
    running = false;
    return false;
}

void LoadManager::AddRequestManifest(std::shared_ptr<ResRequestManifest> _request) {
    AddToQueue(std::move(_request));
}

}  // namespace Ostrel::Game
