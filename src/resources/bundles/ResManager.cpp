#include "resources/bundles/ResManager.h"

#include "engine/app/Application.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "resources/bundles/BundleNames.h"
#include "resources/bundles/ScriptTextCipher.h"

namespace Ostrel::Game {

namespace {
void SetRoot(std::string& root, E_ResModel mode) {
    if (mode == E_ResModel::persistentpath)
        root = engine::Application::persistentDataPath() + "/";
    else if (mode == E_ResModel::streamingassets)
        root = engine::Application::streamingAssetsPath() + "/";
}
}  // namespace

void ResManager::SetResModel(E_ResModel _res_model, E_ResModel _lua_model) {
    p_res_model = _res_model;
    p_lua_model = _lua_model;
    SetRoot(asset_absolute_path_res, _res_model);
    SetRoot(asset_absolute_path_lua, _lua_model);
}

std::string ResManager::PackSuffix(std::string_view _assetbundle) {
    return BundleNames::PackSuffix(_assetbundle);
}

std::string ResManager::PackResUrl(std::string_view _assetbundle) const {
    std::string out = asset_absolute_path_res + std::string(_assetbundle);
    const std::string& suffix = Asset::suffix_assetbundle;
    if (_assetbundle.size() < suffix.size() || _assetbundle.substr(_assetbundle.size() - suffix.size()) != suffix)
        out += suffix;
    return out;
}

std::string ResManager::PackManifestUrl(std::string_view _festname) const {
    return asset_absolute_path_res + std::string(_festname);
}

std::string ResManager::PickupAssetName(std::string_view _assetbundle) {
    return BundleNames::AfterLastSlash(_assetbundle);
}

std::string ResManager::PackLuaUrl(std::string_view _assetbundle, std::string& lua) const {
    std::string module(_assetbundle);
    std::string folders = module;
    std::replace(folders.begin(), folders.end(), '.', '/');
    const std::string path = asset_absolute_path_lua + "builds/lua/com/" + folders + Asset::suffix_assetbundle;
    const auto dot = module.find_last_of('.');
    lua = (dot == std::string::npos || dot == 0) ? module : module.substr(dot + 1);
    if (module.size() < 4 || module.compare(module.size() - 4, 4, ".lua") != 0) lua += ".lua";
    return path;
}

bool ResManager::ApplySettings(const nlohmann::json& settings) {
    if (!settings.is_object() || !settings.contains("ResManager")) return true;
    const nlohmann::json& section = settings.at("ResManager");
    if (!section.is_object()) {
        engine::Debug::LogError("ResManager settings must be an object");
        return false;
    }
    if (!section.contains("ScriptTextKey")) return true;
    const nlohmann::json& key = section.at("ScriptTextKey");
    if (!key.is_string() || !ScriptTextCipher::IsValidKey(key.get<std::string>())) {
        engine::Debug::LogError("ResManager settings: ScriptTextKey must be 32 digits");
        return false;
    }
    p_script_text_key = key.get<std::string>();
    return true;
}

}  // namespace Ostrel::Game
