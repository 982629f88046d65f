#pragma once
// The older queued bundle loaders (nothing in the app drives them): one
// asynchronous bundle open. While AppConst::EncryptABBol is set the open reads
// through an EncryptionStream, which stays open until the open has finished.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/bundles/AssetBundle.h"

namespace DravikGame {

enum class LoaderSate : std::int32_t { none = 0, loading = 1, load_done = 2, load_error = 3 };

class AssetBundleLoader {
public:
    AssetBundleLoader(std::string abName, std::string path, bool hasMainAssetBundle,
                      std::function<void(AssetBundleLoader&)> loadDone,
                      std::function<void(bool)> loadTaskDone);

    std::shared_ptr<engine::AssetBundleCreateRequest> assetBundleRequest;
    std::string abName;
    std::string path;
    bool hasMainAssetBundle = false;
    float progress = 0;
    LoaderSate state = LoaderSate::none;
    std::function<void(AssetBundleLoader&)> loadDone;
    std::function<void(bool)> loadTaskDone;

    void LoadAssetBundle();
    void FixedUpdate();
    engine::AssetBundlePtr InterpreteData() const;
    bool isDone() const { return state == LoaderSate::load_done; }
    bool isError() const { return state == LoaderSate::load_error; }
    void Clear() { state = LoaderSate::load_done; }
    void Dispose() {
        Clear();
        assetBundleRequest.reset();
    }

private:
    void Done();
};

}  // namespace DravikGame
