#pragma once
// The one cache of opened bundles, by bundle name: the manifest's complete
// dependency lists, which of a bundle and its dependencies still have to be
// opened, a use count per bundle, and closing a bundle when a release brings
// its count to zero. Counts change only on a name's first dependency walk.
// Main thread only.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/bundles/AssetBundleManifest.h"
#include "frame/mvc/SingleT.h"
#include "framework/core/SingleT.h"
#include "resources/bundles/cache/ResAssetBundle.h"

namespace Ostrel::Game {

class AssetBundleManager : public Ostrel::Framework::SingleT<AssetBundleManager> {
public:
    AssetBundleManager() = default;

    engine::AssetBundleManifestPtr manifest;
    std::map<std::string, std::shared_ptr<ResAssetBundle>> dict_assetbundle;
    std::map<std::string, std::vector<std::string>> dict_assetbundle_dependencies;
    std::map<std::string, int> dict_assetbundle_use;

    // Stores the holder under the bundle name of the key unless that name is stored already.
    void AddAssetBundle(const std::string& _key, std::shared_ptr<ResAssetBundle> _ab);
    // The holder stored under exactly _key; null and an exception line when absent.
    std::shared_ptr<ResAssetBundle> GetAssetBundle(const std::string& _key) const;
    bool CheckCacheItem(const std::string& _assetbundle) const;
    // True when the bundle and its dependencies are all stored (no list then);
    // else false and, in _require, what remains (the requested name first).
    bool CheckCacheAll(const std::string& _assetbundle, std::optional<std::vector<std::string>>& _require);
    bool CheckCacheAll(const std::vector<std::string>& _assetbundles,
                       std::optional<std::vector<std::string>>& _require);
    // The dependency walk. Before the manifest has arrived a name has no
    // dependencies (one error line says so) and nothing is stored for it.
    void FindAllDependence(const std::string& _assetbundle, std::vector<std::string>& _cache,
                           bool _dependence);
    void SetAssetbundleUseCount(const std::string& _assetbundle, int _count, bool _isAdd);
    void UnLoadAsset(const std::string& _assetbundle, const std::string& _caseby);
    void UnLoadAssetItem(const std::string& _assetbundleItem, const std::string& _caseby);
    void SetManifest(engine::AssetBundleManifestPtr _manifest) { manifest = std::move(_manifest); }
    std::optional<std::vector<std::string>> GetAllAssetBundlesName() const;
    int GetAssetBundleCount() const { return static_cast<int>(dict_assetbundle.size()); }

private:
    bool Gathered(std::vector<std::string>& list, std::optional<std::vector<std::string>>& _require) const;
};

}  // namespace Ostrel::Game
