/*
 * Keeps a sorted map from bundle name to direct dependencies, fills it from JSON and walks it for
 * the indirect ones. FromJson goes through all entries before it builds an object, so damaged
 * input yields null rather than a partly filled manifest. The queries return copies, and
 * GetAllDependencies is built on GetDirectDependencies.
 */
#include "engine/bundles/AssetBundleManifest.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

namespace engine {

AssetBundleManifest::AssetBundleManifest(std::map<std::string, std::vector<std::string>> direct) {
    // The member's comparator type differs from the argument's, so the map cannot be taken over
    // whole: keys are const in a map and get copied, the lists are moved.
    for (auto& [k, v] : direct) direct_.emplace(k, std::move(v));
}

std::shared_ptr<AssetBundleManifest> AssetBundleManifest::FromJson(const nlohmann::json& doc,
                                                                   std::string* error) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<AssetBundleManifest> {
        if (error) *error = "bundle manifest: " + why;
        return nullptr;
    };
    if (!doc.is_object() || !doc.contains("bundles") || !doc["bundles"].is_object())
        return fail("no bundles object");
    std::map<std::string, std::vector<std::string>> direct;
    for (const auto& [name, deps] : doc["bundles"].items()) {
        if (!deps.is_array()) return fail("dependencies of " + name + " are not a list");
        // Makes the entry even when the list is empty, so a bundle without dependencies still
        // shows up in GetAllAssetBundles.
        auto& list = direct[name];
        for (const auto& d : deps) {
            if (!d.is_string()) return fail("a dependency of " + name + " is not a name");
            list.push_back(d.get<std::string>());
        }
    }
    return std::make_shared<AssetBundleManifest>(std::move(direct));
}

std::string AssetBundleManifest::ToJson() const {
    nlohmann::json bundles = nlohmann::json::object();
    for (const auto& [k, v] : direct_) bundles[k] = v;
    return nlohmann::json{{"bundles", bundles}}.dump();
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> out;
    for (const auto& [k, v] : direct_) out.push_back(k);
    return out;
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(std::string_view name) const {
    const auto it = direct_.find(name);
    // An unknown name gives an empty list; GetAllDependencies relies on this for a dependency that
    // has no entry of its own.
    return it == direct_.end() ? std::vector<std::string>{} : it->second;
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view name) const {
    std::vector<std::string> out;
    // Starting with the name itself keeps it out of its own result: if a needs b and b needs a,
    // the answer for a is just b.
    std::set<std::string, std::less<>> seen{std::string(name)};
    // Breadth-first: direct dependencies first, then theirs.
    std::vector<std::string> frontier = GetDirectDependencies(name);
    while (!frontier.empty()) {
        std::vector<std::string> next;
        for (auto& d : frontier) {
            if (!seen.insert(d).second) continue;
            out.push_back(d);
            for (auto& dd : GetDirectDependencies(d)) next.push_back(dd);
        }
        frontier = std::move(next);
    }
    return out;
}

}  // namespace engine
