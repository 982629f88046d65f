#include "resources/loaders/LoaderAssetBundle.h"

#include "engine/bundles/AssetBundle.h"

namespace App {

std::any LoaderAssetBundle::InterpreteData(std::int32_t) {
    if (!assetBundleRequest || !assetBundleRequest->isDone() || !assetBundleRequest->assetBundle()) return {};
    return assetBundleRequest->assetBundle();
}

void LoaderAssetBundle::Clear() {
    m_state = LoaderSate::none;
}

void LoaderAssetBundle::FixedUpdate() {
    if (!assetBundleRequest) return;
    progress = assetBundleRequest->progress();
    if (assetBundleRequest->isDone()) {
        m_state = LoaderSate::load_done;
        progress = 1.0f;
    }
}

std::int32_t LoaderAssetBundle::Load(const std::string& newPath, const std::any& params) {
    const std::int32_t id = BaseLoader::Load(newPath, params);
    assetBundleRequest.reset();
    if (!path.empty()) assetBundleRequest = engine::AssetBundle::LoadFromFileAsync(path);
    return id;
}

}  // namespace App
