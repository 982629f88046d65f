#pragma once
// The manifest of a set of bundles: every bundle name and the bundles each
// one depends on directly. GetAllDependencies gives the complete list,
// indirect dependencies included, each once, in walk order (direct ones
// first); a cycle in the lists ends the walk instead of looping.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class AssetBundleManifest {
public:
    AssetBundleManifest() = default;
    explicit AssetBundleManifest(std::map<std::string, std::vector<std::string>> direct);
    // {"bundles": {"name": ["dependency", ...], ...}}; null (reason in error) for a damaged form.
    static std::shared_ptr<AssetBundleManifest> FromJson(const nlohmann::json& doc, std::string* error);
    std::string ToJson() const;

    // Every bundle name, sorted.
    std::vector<std::string> GetAllAssetBundles() const;
    std::vector<std::string> GetDirectDependencies(std::string_view name) const;
    std::vector<std::string> GetAllDependencies(std::string_view name) const;

private:
    std::map<std::string, std::vector<std::string>, std::less<>> direct_;
};

using AssetBundleManifestPtr = std::shared_ptr<AssetBundleManifest>;

}  // namespace engine
