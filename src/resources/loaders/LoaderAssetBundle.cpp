#include "resources/loaders/LoaderAssetBundle.h"

#include "engine/core/AsyncOperation.h"

namespace App {

std::any LoaderAssetBundle::InterpreteData(std::int32_t) {
    return bundle_;
}

void LoaderAssetBundle::Clear() {
    m_state = LoaderSate::none;
}

void LoaderAssetBundle::FixedUpdate() {
    if (!assetBundleRequest) {
        // Nothing could be opened: done, without a bundle.
        m_state = LoaderSate::load_done;
        progress = 1.0f;
        return;
    }
    progress = assetBundleRequest->progress();
    if (assetBundleRequest->isDone()) {
        m_state = LoaderSate::load_done;
        progress = 1.0f;
    }
}

std::int32_t LoaderAssetBundle::Load(const std::string& newPath, const std::any& params) {
    const std::int32_t id = BaseLoader::Load(newPath, params);
    bundle_.reset();
    assetBundleRequest.reset();
    return id;
}

}  // namespace App
