#pragma once
// Loader that opens a bundle file asynchronously. It has no failed state: a
// bundle that cannot be opened ends the load done, with no bundle.

#include <memory>

#include "resources/loaders/BaseLoader.h"

namespace engine {
class AssetBundleCreateRequest;
}

namespace App {

class LoaderAssetBundle : public BaseLoader {
public:
    // The running open, when there is one.
    std::shared_ptr<engine::AssetBundleCreateRequest> assetBundleRequest;

    std::any InterpreteData(std::int32_t assetType) override;
    void Clear() override;
    void FixedUpdate() override;
    std::int32_t Load(const std::string& path, const std::any& requestParams) override;
};

}  // namespace App
