#include "resources/queued/AssetBundleLoader.h"

#include "frame/settings/AppConst.h"
#include "resources/bundles/ResourceManager.h"
#include "resources/bundles/crypto/EncryptionStream.h"
#include "resources/bundles/crypto/StreamEncryption.h"

namespace DravikGame {

AssetBundleLoader::AssetBundleLoader(std::string abName_, std::string path_, bool main,
                                     std::function<void(AssetBundleLoader&)> done,
                                     std::function<void(bool)> taskDone)
    : abName(std::move(abName_)),
      path(std::move(path_)),
      hasMainAssetBundle(main),
      loadDone(std::move(done)),
      loadTaskDone(std::move(taskDone)) {}

void AssetBundleLoader::LoadAssetBundle() {
    state = LoaderSate::loading;
    if (ResourceManager::Instance().hasAssetBundle(abName)) {
        progress = 1;
        state = LoaderSate::load_done;
        if (hasMainAssetBundle && loadTaskDone) loadTaskDone(true);
        return;
    }
    if (AppConst::EncryptABBol) {
        // The request holds the stream until the open has read it.
        auto stream = std::make_shared<EncryptionStream>(
            path, engine::FileMode::Open, engine::FileAccess::Read, StreamEncryption::encryKey);
        assetBundleRequest = engine::AssetBundle::LoadFromStreamAsync(std::move(stream));
    } else {
        assetBundleRequest = engine::AssetBundle::LoadFromFileAsync(path);
    }
}

void AssetBundleLoader::FixedUpdate() {
    if (!assetBundleRequest) return;
    progress = assetBundleRequest->progress();
    if (!assetBundleRequest->isDone()) return;
    progress = 1;
    state = LoaderSate::load_done;
    if (loadDone) loadDone(*this);
    if (hasMainAssetBundle && loadTaskDone) loadTaskDone(true);
}

engine::AssetBundlePtr AssetBundleLoader::InterpreteData() const {
    return assetBundleRequest ? assetBundleRequest->assetBundle() : nullptr;
}

}  // namespace DravikGame
