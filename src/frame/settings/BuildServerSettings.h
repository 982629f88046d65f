#pragma once
// The build's settings asset "BuildServerSettings", a JSON file in the built-in
// resources folder. Every load gives the same instance, so a change made in
// memory (the start-up pins the resource mode) holds for every later reader.

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "frame/settings/AppLovin_abs.h"
#include "frame/settings/ServerSettings.h"

namespace DravikGame {

class BuildServerSettings : public std::enable_shared_from_this<BuildServerSettings> {
public:
    static constexpr const char* AssetName = "BuildServerSettings";

    int _buildVersion = 0;
    std::string AppsFlyerDevKey;
    std::string AppsFlyerAppID;
    std::string BundleId;
    // Records shared with whoever holds them (a script's record assigned here is
    // the asset's record from then on); never null.
    std::shared_ptr<DravikGame::ServerSettings> ServerSettings =
        std::make_shared<DravikGame::ServerSettings>();
    std::shared_ptr<AppLovin_abs> appLovin_abs = std::make_shared<AppLovin_abs>();

    // The settings asset, or nothing when the built-in resources hold none (or it
    // cannot be read, which is reported).
    static std::shared_ptr<BuildServerSettings> Instance();

    // `_buildVersion` of the asset; 0 without one. Setting it without an asset
    // does nothing.
    static int BuildVersion();
    static void BuildVersion(int value);

    // Reads the asset's fields from its JSON form. A field of the wrong type is
    // reported by name and keeps its default; false when anything was rejected.
    bool FromJson(const nlohmann::json& doc);

    // As a built-in resource type (engine::Resources).
    static constexpr std::array<std::string_view, 2> kExtensions = {".asset", ".json"};
    static std::shared_ptr<BuildServerSettings> LoadFromFile(std::string name, const std::string& filePath);
};

}  // namespace DravikGame
