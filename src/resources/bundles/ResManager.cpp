/*
 * Loads, looks up and unloads bundle assets and reads Lua scripts for callers that know them by
 * short names. A load turns the name into a suffixed bundle name, then either answers at once from
 * AssetBundleManager's cache or queues a request with LoadManager that carries the callbacks.
 * GetSprite and GetAsset look in the cache and start no load, so the bundle must be there already.
 * SetResModel sets the root folders that the path methods build on, and ApplySettings supplies the
 * key that DecryptString needs.
 */
#include "resources/bundles/ResManager.h"

#include "engine/app/Application.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/bundles/AssetBundle.h"
#include "engine/core/Debug.h"
#include "engine/io/File.h"
#include "engine/resources/TextAsset.h"
#include "frame/settings/SettingsSection.h"
#include "framework/log/Log.h"
#include "resources/bundles/cache/AssetBundleManager.h"
#include "resources/bundles/crypto/ScriptTextCipher.h"
#include "resources/bundles/paths/BundleNames.h"
#include "resources/bundles/paths/ResAssetPathHelper.h"
#include "resources/requests/LoadManager.h"
#include "resources/requests/ResRequestManifest.h"
#include "resources/requests/ResRequestMulti.h"
#include "resources/requests/ResRequestNormal.h"

namespace Ostrel::Game {

namespace {
// The root ends in "/" because the path methods append names to it directly. Other modes, such as
// assetdatabase, leave the root unchanged.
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
    // The length test must come first: for a name shorter than the suffix the unsigned subtraction
    // would wrap and substr would throw. A name that already ends in the suffix is not given a
    // second one.
    if (_assetbundle.size() < suffix.size() ||
        _assetbundle.substr(_assetbundle.size() - suffix.size()) != suffix)
        out += suffix;
    return out;
}

std::string ResManager::PackManifestUrl(std::string_view _festname) const {
    return asset_absolute_path_res + std::string(_festname);
}

std::string ResManager::PickupAssetName(std::string_view _assetbundle) {
    return BundleNames::AfterLastSlash(_assetbundle);
}

// Splits a dotted module name into a bundle path and the name of the script inside it. With
// "game.ui.main" the path is the Lua root, "builds/lua/com/game/ui/main" and the bundle suffix,
// and lua becomes "main.lua".
std::string ResManager::PackLuaUrl(std::string_view _assetbundle, std::string& lua) const {
    std::string module(_assetbundle);
    std::string folders = module;
    std::replace(folders.begin(), folders.end(), '.', '/');
    const std::string path =
        asset_absolute_path_lua + "builds/lua/com/" + folders + Asset::suffix_assetbundle;
    const auto dot = module.find_last_of('.');
    // A name without a dot, or whose sole dot is its first character, is kept whole.
    lua = (dot == std::string::npos || dot == 0) ? module : module.substr(dot + 1);
    if (module.size() < 4 || module.compare(module.size() - 4, 4, ".lua") != 0) lua += ".lua";
    return path;
}

void ResManager::LoadAsset(const std::string& _assetbundle, const std::string& _assetname, Loaded _loaded,
                           Loading _loading) {
    // Two names are in use from here on: the path helper's mapped name goes to CheckCacheAll,
    // while the item check, the lookup and the request use the suffixed one.
    const std::string suffixed = PackSuffix(_assetbundle);
    const std::string name = ResAssetPathHelper::Instance().GetAssetBundleNameByKey(suffixed);
    auto& cache = AssetBundleManager::Instance();
    std::optional<std::vector<std::string>> missing;
    // Both checks must pass for a cache hit. If the second one fails, missing may still be empty,
    // which is why it is tested before being handed to the request.
    if (cache.CheckCacheAll(name, missing) && cache.CheckCacheItem(suffixed)) {
        const auto holder = cache.GetAssetBundle(suffixed);
        engine::Asset asset;
        // On a hit the callback runs before LoadAsset returns, and without a progress call. It is
        // called even when the holder has no bundle, and then receives an empty asset.
        if (holder && holder->assetbundle) asset = holder->assetbundle->LoadAsset(_assetname);
        if (_loaded) _loaded(asset);
        return;
    }
    auto request =
        std::make_shared<ResRequestNormal>(suffixed, _assetname, std::move(_loaded), std::move(_loading));
    if (missing) request->SetRequireAssets(std::move(missing));
    // Filtering works on the request object, so it has to happen before the pointer is moved into
    // the queue.
    LoadManager::Instance().FilterLoadingAssets(*request);
    LoadManager::Instance().AddToQueue(std::move(request));
}

void ResManager::AsyncLoadAsset(const std::string& _assetbundle, const std::string& _assetname,
                                Loaded _loaded, Loading _loading) {
    Instance().LoadAsset(_assetbundle, _assetname, std::move(_loaded), std::move(_loading));
}

void ResManager::LoadAsset(const std::string& _assetbundle, Loaded _loaded, Loading _loading) {
    // The asset name is the text after the last "/": "ui/icons" loads the asset "icons".
    LoadAsset(_assetbundle, PickupAssetName(_assetbundle), std::move(_loaded), std::move(_loading));
}

void ResManager::LoadAsset(std::vector<std::string>& _assetbundles, std::function<void()> _loaded,
                           Loading _loading) {
    // The caller's vector is changed in place: on return its entries carry the packed names.
    for (auto& name : _assetbundles) name = PackSuffix(name);
    std::optional<std::vector<std::string>> missing;
    if (AssetBundleManager::Instance().CheckCacheAll(_assetbundles, missing)) {
        // When the whole list is cached, progress 1.0 and then completion are reported before this
        // method returns.
        if (_loading) _loading(1.0f);
        if (_loaded) _loaded();
        return;
    }
    // The list is taken out of the optional here, so CheckCacheAll has to fill missing whenever it
    // returns false.
    auto request =
        std::make_shared<ResRequestMulti>(std::move(*missing), std::move(_loading), std::move(_loaded));
    LoadManager::Instance().FilterLoadingAssets(*request);
    LoadManager::Instance().AddToQueue(std::move(request));
}

void ResManager::LoadAssetBylist(const std::vector<std::string>& _assetbundles, std::function<void()> _loaded,
                                 Loading _loading) {
    // Works on a copy, so the caller's list stays as it was. The overload called below packs each
    // name again, which relies on PackSuffix leaving an already packed name alone.
    std::vector<std::string> list;
    for (const auto& name : _assetbundles) list.push_back(PackSuffix(name));
    LoadAsset(list, std::move(_loaded), std::move(_loading));
}

void ResManager::LoadManifest(const std::string& _festname, std::function<void()> _loaded) {
    // The assetdatabase mode queues no manifest request, so completion is reported straight away.
    if (p_res_model == E_ResModel::assetdatabase) {
        if (_loaded) _loaded();
        return;
    }
    LoadManager::Instance().AddToQueue(std::make_shared<ResRequestManifest>(_festname, std::move(_loaded)));
}

engine::SpritePtr ResManager::GetSprite(const std::string& _assetbundle, const std::string& _spritename) {
    const std::string suffixed = PackSuffix(_assetbundle);
    const auto holder = AssetBundleManager::Instance().GetAssetBundle(suffixed);
    // A missing bundle is logged and gives null; nothing is queued to load it.
    if (!holder || !holder->assetbundle) {
        Ostrel::Framework::Log::M_error("ResManager ResAssetBundle Is Null:" + suffixed);
        return nullptr;
    }
    return holder->assetbundle->LoadAsset<engine::Sprite>(_spritename);
}

engine::Asset ResManager::GetAsset(const std::string& _assetbundle, std::string _assetname) {
    // Taken from the name as the caller gave it, before the suffix is added, so "ui/icons" yields
    // "icons".
    if (_assetname.empty()) _assetname = PickupAssetName(_assetbundle);
    const std::string suffixed = PackSuffix(_assetbundle);
    const auto holder = AssetBundleManager::Instance().GetAssetBundle(suffixed);
    if (!holder || !holder->assetbundle) {
        Ostrel::Framework::Log::M_error("ResManager ResAssetBundle Is Null:" + suffixed);
        return {};
    }
    auto asset = holder->assetbundle->LoadAsset(_assetname);
    // An asset missing from a cached bundle is logged too, but the empty asset is still returned,
    // so callers have to test it.
    if (!asset) Ostrel::Framework::Log::M_error("ResManager GetAsset In ResAssetBundle Is Null:" + suffixed);
    return asset;
}

void ResManager::UnLoad(const std::string& _assetbundle_name) {
    // An empty name or the assetdatabase mode makes this a no-op. Otherwise the name is packed and
    // mapped just as in LoadAsset, so that it matches the one used when loading.
    if (_assetbundle_name.empty() || p_res_model == E_ResModel::assetdatabase) return;
    AssetBundleManager::Instance().UnLoadAsset(
        ResAssetPathHelper::Instance().GetAssetBundleNameByKey(PackSuffix(_assetbundle_name)), "");
}

void ResManager::UnLoadAssetItem(const std::string& _assetbundle_name) {
    if (_assetbundle_name.empty() || p_res_model == E_ResModel::assetdatabase) return;
    AssetBundleManager::Instance().UnLoadAssetItem(
        ResAssetPathHelper::Instance().GetAssetBundleNameByKey(PackSuffix(_assetbundle_name)), "");
}

// Returns the script's text, or nothing if it cannot be found. _file is changed as well: it is
// always lowercased, and in assetdatabase mode it becomes the full file path, so "Game.Main" ends
// in "/Scripts_Lua/com/game/main.lua". That mode returns the file's bytes as they are, while
// bundle scripts pass through DecryptString.
std::optional<std::string> ResManager::LoadLuaFiles(std::string& _file) {
    _file = BundleNames::Lower(_file);
    if (p_lua_model == E_ResModel::assetdatabase) {
        std::string rel = _file;
        std::replace(rel.begin(), rel.end(), '.', '/');
        _file = engine::Application::dataPath() + "/Scripts_Lua/com/" + rel + ".lua";
        const auto bytes = engine::File::ReadAllBytes(_file);
        if (!bytes) return std::nullopt;
        return std::string(bytes->begin(), bytes->end());
    }
    std::string assetName;
    std::string path = PackLuaUrl(_file, assetName);
    // The hot update keeps the script texts where it keeps every listed file
    // (the app data folder, or the packaged copy that matched): the path map
    // knows the current copy under the list path.
    if (!engine::File::Exists(path) && path.rfind(asset_absolute_path_lua, 0) == 0) {
        // Cutting off the root leaves the list path, "builds/lua/com/..." plus the suffix, under
        // which the path map is asked. If it knows no copy, the first path is kept and opening it
        // decides the result.
        const std::string known =
            ResAssetPathHelper::Instance().GetPathByName(path.substr(asset_absolute_path_lua.size()));
        if (!known.empty()) path = known;
    }
    auto bundle = engine::AssetBundle::LoadFromFile(path);
    if (!bundle) return std::nullopt;
    const auto text = bundle->LoadAsset<engine::TextAsset>(assetName);
    if (!text) return std::nullopt;
    return DecryptString(text->text());
}

std::string ResManager::DecryptString(std::string_view data) {
    // Throws instead of returning undecoded text, so a key must be set before any script is read
    // from a bundle; LoadLuaFiles lets the exception through.
    if (p_script_text_key.empty()) throw std::runtime_error("DecryptString: no script-text key is set");
    return ScriptTextCipher::Decrypt(data, p_script_text_key);
}

// Suspends once, then reports progress 1.0 and an empty asset. The callbacks are taken by value
// because the coroutine outlives the call that created it, and references could dangle after the
// suspension.
engine::Routine ResManager::WaitAFrame(std::string, std::string, Loaded _loaded, Loading _loading) {
    co_yield nullptr;
    if (_loading) _loading(1.0f);
    if (_loaded) _loaded({});
}

bool ResManager::ApplySettings(const nlohmann::json& settings) {
    bool ok = true;
    const nlohmann::json* section = DravikGame::SettingsSection::Find(settings, "ResManager", ok);
    const nlohmann::json* entry =
        section ? DravikGame::SettingsSection::Entry(*section, "ScriptTextKey") : nullptr;
    // A missing entry is not an error in itself: the current key stays, and the result is whatever
    // the section lookup left in ok.
    if (entry == nullptr) return ok;
    const nlohmann::json& key = *entry;
    // The type is tested first because get<std::string>() throws on any other JSON type. A
    // rejected key leaves the one already stored in place.
    if (!key.is_string() || !ScriptTextCipher::IsValidKey(key.get<std::string>())) {
        engine::Debug::LogError("ResManager settings: ScriptTextKey must be 32 digits");
        return false;
    }
    p_script_text_key = key.get<std::string>();
    return true;
}

}  // namespace Ostrel::Game
