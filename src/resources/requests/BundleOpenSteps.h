#pragma once
// The bundle-opening states shared by the normal and the list requests: open
// the names the request took on one after another, store each opened bundle
// in the cache, report the opening progress, then wait until every required
// name is stored. A name whose open gave no bundle is marked failed with the
// queue, so that requests waiting for it end instead of waiting for ever.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/bundles/AssetBundle.h"
#include "resources/requests/IResRequest.h"

namespace Ostrel::Game {

class BundleOpenSteps {
public:
    std::optional<std::vector<std::string>> p_requires;
    std::vector<std::string> need_create_assets;
    LoadProgress callback_progress;
    std::shared_ptr<engine::AssetBundleCreateRequest> async_create_request;
    int loaded = 0;
    int total = 0;

    // init: starts the first open and gives true when there is something to open.
    bool StartOpens();
    // create_assetbundle: true once every open has finished.
    bool StepOpens();
    enum class Check { waiting, done, failed };
    // check_assetbundle: drops stored names; `failed` names the first that can never come.
    Check StepCheck(std::string& failed);
    void Clear();

private:
    void OpenFirst();
};

}  // namespace Ostrel::Game
