#pragma once
// The cache's holder of one opened bundle.

#include "engine/bundles/AssetBundle.h"

namespace Ostrel::Game {

class ResAssetBundle {
public:
    explicit ResAssetBundle(engine::AssetBundlePtr _assetBundle) : assetbundle(std::move(_assetBundle)) {}
    // Closes the bundle; with true the objects loaded from it go too.
    void UnLoad(bool _dispose) {
        if (assetbundle) assetbundle->Unload(_dispose);
    }

    engine::AssetBundlePtr assetbundle;
};

}  // namespace Ostrel::Game
