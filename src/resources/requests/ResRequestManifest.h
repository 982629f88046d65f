#pragma once
// Opens the manifest bundle at a local path, hands its manifest to the bundle
// cache, closes the bundle and calls the callback (also when it cannot be opened).

#include <functional>
#include <memory>
#include <string>

#include "engine/bundles/AssetBundle.h"
#include "resources/requests/IResRequest.h"

namespace Ostrel::Game {

class ResRequestManifest : public IResRequest {
public:
    ResRequestManifest(std::string _assetbundle, std::function<void()> _loaded);

    bool Update() override;
    void Dispose() override;
    E_RequestStatus status() const { return status_; }

private:
    std::string assetbundle;
    std::function<void()> callback_loaded;
    E_RequestStatus status_ = E_RequestStatus::init;
    std::shared_ptr<engine::AssetBundleCreateRequest> async_create_request;
    std::shared_ptr<engine::AssetBundleRequest> async_request;
    engine::AssetBundlePtr bundle;
};

}  // namespace Ostrel::Game
