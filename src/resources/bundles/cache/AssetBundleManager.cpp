/*
 * Keeps opened bundles by name, together with their dependency lists and use counts. A request
 * walks the dependencies from the manifest, counting uses on the way, and then filters out what is
 * already stored; the caller opens the rest and hands it back through AddAssetBundle. Releases
 * lower the count and close the bundle at zero. The manifest should be set before the first
 * request, because without it a bundle is treated as having no dependencies.
 */
#include "resources/bundles/cache/AssetBundleManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "framework/log/Log.h"
#include "resources/bundles/paths/BundleNames.h"
#include "resources/bundles/paths/ResAssetPathHelper.h"

namespace Ostrel::Game {

void AssetBundleManager::AddAssetBundle(const std::string& _key, std::shared_ptr<ResAssetBundle> _ab) {
    const std::string name = ResAssetPathHelper::Instance().GetAssetBundleNameByKey(_key);
    // emplace keeps an existing entry, so the first holder stays and a second one for the same
    // name is not stored. Use counts are not touched here; the dependency walk sets them.
    dict_assetbundle.emplace(name, std::move(_ab));
}

std::shared_ptr<ResAssetBundle> AssetBundleManager::GetAssetBundle(const std::string& _key) const {
    const auto it = dict_assetbundle.find(_key);
    if (it != dict_assetbundle.end()) return it->second;
    Ostrel::Framework::Log::M_exception("AssetBundleManager Not Find " + _key);
    return nullptr;
}

bool AssetBundleManager::CheckCacheItem(const std::string& _assetbundle) const {
    const std::string name =
        ResAssetPathHelper::Instance().GetAssetBundleNameByKey(BundleNames::AfterLastSlash(_assetbundle));
    return dict_assetbundle.count(name) != 0;
}

bool AssetBundleManager::Gathered(std::vector<std::string>& list,
                                  std::optional<std::vector<std::string>>& _require) const {
    // Runs from the back so that an erase does not shift entries still to be visited, and the rest
    // keep their order: {A, B, C} with B stored becomes {A, C}. The test precedes the decrement,
    // so the unsigned index stops at zero.
    for (std::size_t i = list.size(); i-- > 0;)
        if (dict_assetbundle.count(list[i])) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    if (list.empty()) {
        _require.reset();
        return true;
    }
    _require = std::move(list);
    return false;
}

bool AssetBundleManager::CheckCacheAll(const std::string& _assetbundle,
                                       std::optional<std::vector<std::string>>& _require) {
    // The list starts with the requested name, so that it is checked too and a dependency cycle
    // leading back to it ends there.
    std::vector<std::string> list{_assetbundle};
    FindAllDependence(_assetbundle, list, false);
    return Gathered(list, _require);
}

bool AssetBundleManager::CheckCacheAll(const std::vector<std::string>& _assetbundles,
                                       std::optional<std::vector<std::string>>& _require) {
    std::vector<std::string> list;
    for (const auto& name : _assetbundles) {
        // Added without a duplicate check: if X needs Y, the request {X, Y} gathers {X, Y, Y}, so
        // _require can hold a name twice.
        list.push_back(name);
        FindAllDependence(name, list, false);
    }
    return Gathered(list, _require);
}

void AssetBundleManager::FindAllDependence(const std::string& _assetbundle, std::vector<std::string>& _cache,
                                           bool _dependence) {
    auto it = dict_assetbundle_dependencies.find(_assetbundle);
    if (it == dict_assetbundle_dependencies.end()) {
        if (!manifest) {
            // Nothing is stored, so the walk after the manifest's arrival is a first walk again.
            engine::Debug::LogError("AssetBundleManager: no bundle manifest yet; " + _assetbundle +
                                    " is taken to have no dependencies");
            // The count is needed even now, because UnLoadAssetItem ignores a name without one.
            // Setting it instead of adding keeps it at 1 however often this branch runs.
            if (!_dependence) SetAssetbundleUseCount(_assetbundle, 1, false);
            return;
        }
        it = dict_assetbundle_dependencies.emplace(_assetbundle, manifest->GetAllDependencies(_assetbundle))
                 .first;
        if (!_dependence) SetAssetbundleUseCount(_assetbundle, 1, false);
        // Each first walk adds one use to all its dependencies, indirect ones included. If X lists
        // Y and Z, and Y lists Z, a first request for X ends with X 1, Y 1 and Z 2.
        for (const auto& d : it->second) SetAssetbundleUseCount(d, 1, true);
    }
    // A copy: the walk below may add entries to the map.
    const std::vector<std::string> deps = it->second;
    for (const auto& d : deps) {
        // Names already gathered are neither added nor walked again, which also ends the recursion
        // when bundles depend on each other.
        if (std::find(_cache.begin(), _cache.end(), d) != _cache.end()) continue;
        _cache.push_back(d);
        FindAllDependence(d, _cache, true);
    }
}

void AssetBundleManager::SetAssetbundleUseCount(const std::string& _assetbundle, int _count, bool _isAdd) {
    const auto it = dict_assetbundle_use.find(_assetbundle);
    if (it == dict_assetbundle_use.end())
        dict_assetbundle_use[_assetbundle] = _count;
    else
        it->second = _isAdd ? it->second + _count : _count;
}

void AssetBundleManager::UnLoadAsset(const std::string& _assetbundle, const std::string& _caseby) {
    UnLoadAssetItem(_assetbundle, _caseby);
}

// Lowers the count of this name only; those of its dependencies stay as they are. With a count of
// 2 the first release keeps the bundle and the second closes it.
void AssetBundleManager::UnLoadAssetItem(const std::string& _assetbundleItem,
                                         const std::string& /*_caseby*/) {
    const auto use = dict_assetbundle_use.find(_assetbundleItem);
    const auto stored = dict_assetbundle.find(_assetbundleItem);
    if (use == dict_assetbundle_use.end() || stored == dict_assetbundle.end()) return;
    if (--use->second > 0) return;
    engine::Debug::Log("====unload:" + _assetbundleItem);
    if (stored->second) stored->second->UnLoad(true);
    dict_assetbundle.erase(stored);
    // Forgetting the list makes the next request a first walk again, which sets a new count over
    // the zero left behind.
    dict_assetbundle_dependencies.erase(_assetbundleItem);
}

// No value means that the manifest has not been set, which differs from a manifest that lists no
// bundles.
std::optional<std::vector<std::string>> AssetBundleManager::GetAllAssetBundlesName() const {
    if (!manifest) return std::nullopt;
    return manifest->GetAllAssetBundles();
}

}  // namespace Ostrel::Game
