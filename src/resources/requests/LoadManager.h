#pragma once
// The request queue: pending requests, stepped once per frame newest first
// while any is pending (a repeat function of the frame driver, registered
// with the first request and ended when the queue runs empty), and the bundle
// names some pending request has taken on to open, so a bundle needed by
// several requests opens once. Names whose open gave no bundle are kept as
// failed until the queue runs empty. Main thread only.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "frame/mvc/SingleT.h"
#include "framework/core/SingleT.h"
#include "resources/requests/IResRequest.h"

namespace Ostrel::Game {

class ResRequestManifest;

class LoadManager : public Ostrel::Framework::SingleT<LoadManager> {
public:
    LoadManager() = default;

    std::vector<std::string> loading_assets;
    std::vector<std::shared_ptr<IResRequest>> cache_request;
    bool running = false;

    void FilterLoadingAssets(IResRequestAssetbundle& _request);
    void AddToQueue(std::shared_ptr<IResRequest> _request);
    bool M_update();
    template <class R>
    void AddRequestAssetbundle(std::shared_ptr<R> _request) {
        FilterLoadingAssets(*_request);
        AddToQueue(std::move(_request));
    }
    void AddRequestManifest(std::shared_ptr<ResRequestManifest> _request);

    void MarkFailed(const std::string& name) { failed_.insert(name); }
    bool HasFailed(const std::string& name) const { return failed_.count(name) != 0; }

private:
    std::set<std::string> failed_;
};

}  // namespace Ostrel::Game
