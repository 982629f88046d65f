#pragma once
// Opens the missing bundles of one bundle, then loads one named asset from it
// and hands it to the loaded callback. When a required bundle cannot be
// opened, it logs and calls the callback with nothing (a missing asset).

#include <memory>
#include <string>

#include "resources/requests/BundleOpenSteps.h"

namespace Ostrel::Game {

class ResRequestNormal : public IResRequestAssetbundle, public IResRequest {
public:
    ResRequestNormal(std::string _assetbundle, std::string _assetname, AssetLoaded _loaded,
                     LoadProgress _loading);

    const std::string& assetname() const { return p_assetname; }
    const std::string& assetbundle() const { return p_assetbundle; }
    const std::optional<std::vector<std::string>>& requires_() const override { return steps.p_requires; }
    void SetRequireAssets(std::optional<std::vector<std::string>> _requires) {
        steps.p_requires = std::move(_requires);
    }
    void AddCreateAssets(const std::string& _asset) override { steps.need_create_assets.push_back(_asset); }
    const std::vector<std::string>& need_create_assets() const { return steps.need_create_assets; }
    E_RequestStatus status() const { return status_; }

    bool Update() override;
    void Dispose() override;

private:
    void Finish(const engine::Asset& asset);

    std::string p_assetname;
    std::string p_assetbundle;
    AssetLoaded callback_loaded;
    BundleOpenSteps steps;
    E_RequestStatus status_ = E_RequestStatus::init;
    std::shared_ptr<engine::AssetBundleRequest> async_request;
};

}  // namespace Ostrel::Game
