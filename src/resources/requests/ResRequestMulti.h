#pragma once
// Opens the missing bundles of a list, then calls the completion callback.
// When a required bundle cannot be opened it logs and ends without the
// completion (calling it would report success).

#include <string>
#include <vector>

#include "resources/requests/BundleOpenSteps.h"

namespace Ostrel::Game {

class ResRequestMulti : public IResRequestAssetbundle, public IResRequest {
public:
    ResRequestMulti(std::vector<std::string> _requires, LoadProgress _loading, std::function<void()> _cmp);

    const std::optional<std::vector<std::string>>& requires_() const override { return steps.p_requires; }
    void AddCreateAssets(const std::string& _asset) override { steps.need_create_assets.push_back(_asset); }
    const std::vector<std::string>& need_create_assets() const { return steps.need_create_assets; }
    E_RequestStatus status() const { return status_; }

    bool Update() override;
    void Dispose() override;

private:
    std::function<void()> callback_cmp;
    BundleOpenSteps steps;
    E_RequestStatus status_ = E_RequestStatus::init;
};

}  // namespace Ostrel::Game
