/*
 * Turns a bundle key into an opened bundle and then into one of its assets, synchronously for most
 * callers. A load maps the key to a bundle name, asks the AssetBundleManager cache which of the
 * bundle and its dependencies are still closed, opens those from file, stores them in the cache
 * and then reads the asset. Opened bundles live in that cache, not in this class. Asynchronous
 * loads and releases go through ResManager, and child-module work goes to the hot-update
 * singletons.
 */
#include "resources/bundles/ResourceManager.h"

#include <exception>

#include "engine/core/Debug.h"
#include "engine/graphics/SpriteAtlas.h"
#include "engine/sdk/analytics/AttributionSdk.h"
#include "frame/device/VibratorUtil.h"
#include "frame/settings/BuildServerSettings.h"
#include "frame/util/Util.h"
#include "resources/bundles/cache/AssetBundleManager.h"
#include "resources/bundles/paths/BundleNames.h"
#include "resources/bundles/paths/ResAssetPathHelper.h"
#include "resources/hotupdate/check/AssetCheckModule.h"
#include "resources/hotupdate/download/ResourceUpdate.h"

namespace DravikGame {

using Ostrel::Game::AssetBundleManager;
using Ostrel::Game::BundleNames;
using Ostrel::Game::ResAssetPathHelper;
using Ostrel::Game::ResManager;

engine::Asset ResourceManager::LoadAsset(const std::string& _assetbundle, const std::string& _assetname,
                                         engine::AssetType type) {
    // The key is mapped here because LoadAssetBundle looks its argument up in the cache as it
    // stands.
    const std::string name = ResAssetPathHelper::Instance().GetAssetBundleNameByKey(_assetbundle);
    auto bundle = LoadAssetBundle(name);
    if (!bundle) {
        Util::LogError("加载失败 : _assetbundle=" + name + "  _assetname=" + _assetname);
        return {};
    }
    // An asset missing from an opened bundle adds no error line here; only a bundle that fails to
    // open does.
    return bundle->LoadAsset(_assetname, type);
}

// Entry point for opening by name. Calling _LoadAAssetBundle alone skips the dependency walk that
// gives a bundle its use count, and AssetBundleManager::UnLoadAssetItem ignores a name without a
// count.
engine::AssetBundlePtr ResourceManager::LoadAssetBundle(const std::string& _assetbundle) {
    auto& cache = AssetBundleManager::Instance();
    std::optional<std::vector<std::string>> missing;
    if (cache.CheckCacheAll(_assetbundle, missing)) {
        const auto it = cache.dict_assetbundle.find(_assetbundle);
        return it != cache.dict_assetbundle.end() && it->second ? it->second->assetbundle : nullptr;
    }
    // A false check leaves at least one name in the list, so it can be dereferenced. If A needs B
    // and C and only B is stored, the loop opens A, then C, and the last call returns A. The
    // result depends on A alone, not on whether a dependency opened.
    for (const auto& name : *missing) _LoadAAssetBundle(name);
    return _LoadAAssetBundle(_assetbundle);
}

engine::AssetBundlePtr ResourceManager::_LoadAAssetBundle(const std::string& _assetbundleName) {
    // Declared outside the try block so that the catch can name the path in its error line.
    std::string path;
    try {
        path = ResAssetPathHelper::Instance().GetAssetBundlePath(_assetbundleName);
        auto& cache = AssetBundleManager::Instance();
        const auto it = cache.dict_assetbundle.find(_assetbundleName);
        // The cache is asked before the path is tested, so a stored bundle is returned even when
        // its path comes back empty.
        if (it != cache.dict_assetbundle.end() && it->second) return it->second->assetbundle;
        if (path.empty()) return nullptr;
        auto bundle = engine::AssetBundle::LoadFromFile(path);
        if (!bundle) return nullptr;
        cache.AddAssetBundle(_assetbundleName, std::make_shared<Ostrel::Game::ResAssetBundle>(bundle));
        return bundle;
    } catch (const std::exception& e) {
        engine::Debug::LogError("xxxxx加载AB: " + path + " 失败 " + e.what());
        return nullptr;
    }
}

engine::SpritePtr ResourceManager::GetSprite(const std::string& _assetbundle,
                                             const std::string& _spritename) {
    return LoadAsset<engine::Sprite>(BundleNames::Lower(_assetbundle), _spritename);
}

engine::SpritePtr ResourceManager::GetAtlasSprite(const std::string& _assetbundle, const std::string& _Atlas,
                                                  const std::string& _spritename) {
    // Two lookups by name: the atlas in the bundle, then the sprite in the atlas. A missing atlas
    // gives null.
    const auto atlas = LoadAsset<engine::SpriteAtlas>(BundleNames::Lower(_assetbundle), _Atlas);
    return atlas ? atlas->GetSprite(_spritename) : nullptr;
}

// Names that are not found are skipped, so positions need not match the request: {a, b, c} without
// b gives {a, c}. The callback runs before the return, even with an empty list.
std::vector<engine::Asset> ResourceManager::LoadList(
    const std::string& abname, const std::vector<std::string>& names, engine::AssetType type,
    const std::function<void(const std::vector<engine::Asset>&)>& func) {
    const std::string key = BundleNames::Lower(abname);
    std::vector<engine::Asset> found;
    for (const auto& n : names)
        if (auto a = LoadAsset(key, n, type)) found.push_back(std::move(a));
    if (func) func(found);
    return found;
}

std::vector<engine::Asset> ResourceManager::LoadPrefab(
    const std::string& abname, const std::vector<std::string>& assetNames,
    const std::function<void(const std::vector<engine::Asset>&)>& func) {
    return LoadList(abname, assetNames, engine::AssetType::GameObject, func);
}

std::vector<engine::Asset> ResourceManager::LoadMaterial(
    const std::string& abname, const std::vector<std::string>& assetNames,
    const std::function<void(const std::vector<engine::Asset>&)>& func) {
    return LoadList(abname, assetNames, engine::AssetType::Material, func);
}

// The loaded material is dropped; what remains of a successful load is the opened bundle in the
// cache.
void ResourceManager::LoadMatAndMatImage(const std::string& matName) {
    LoadAsset("Mat", matName, engine::AssetType::Material);
}

void ResourceManager::AsyncLoadAssetBundle(const std::string& _assetbundle, const std::string& _assetname,
                                           ResManager::Loaded _loaded, ResManager::Loading _loading) {
    const std::string name = ResAssetPathHelper::Instance().GetAssetBundleNameByKey(_assetbundle);
    // The callbacks are wrapped so that either may be empty, and captured by value because a
    // request can finish after this call has returned.
    ResManager::Instance().LoadAsset(
        name, _assetname,
        [_loaded](const engine::Asset& a) {
            if (_loaded) _loaded(a);
        },
        [_loading](float p) {
            if (_loading) _loading(p);
        });
}

// Asks whether the bundle is open in the cache. False says nothing about whether its file exists,
// and dependencies are not considered.
bool ResourceManager::hasAssetBundle(const std::string& abName) {
    return AssetBundleManager::Instance().CheckCacheItem(abName);
}

void ResourceManager::UnloadAssetBundle(const std::string& abname) {
    ResManager::Instance().UnLoad(abname);
}

bool ResourceManager::IsModuleName(std::string_view name, const char* operation) {
    const bool ok = Ostrel::AssetCheck::ItemModule::IsSafeName(std::string(name));
    if (!ok) engine::Debug::LogError(std::string(operation) + ": not a module name: " + std::string(name));
    return ok;
}

void ResourceManager::UnloadModuleAssetBundle(const std::string& modeName) {
    // Checked before GetModule, since a module name becomes part of a path.
    if (!IsModuleName(modeName, "UnloadModuleAssetBundle")) return;
    auto module = Ostrel::AssetCheck::AssetCheckModule::Instance().GetModule(modeName);
    module->CheckList();
    if (module->remote_file_list.empty()) return;
    for (const auto& line : module->remote_file_list) ResManager::Instance().UnLoadAssetItem(line.fileName);
    // Runs once after the whole list has been released, not per bundle, and not at all when the
    // list is empty.
    engine::AssetBundle::UnloadUnusedAssets();
}

std::string ResourceManager::GetSubFolderPath(const std::string& path) {
    return BundleNames::GetSubFolderPath(path);
}

std::int64_t ResourceManager::NeedLoadSingleGame(const std::string& cvsFileName) {
    const auto settings = BuildServerSettings::Instance();
    // Without a settings object or its ServerSettings, the mode is that of a default-constructed
    // ServerSettings.
    const auto mode = settings && settings->ServerSettings ? settings->ServerSettings->environmentalType
                                                           : ServerSettings().environmentalType;
    // In this mode the result is 0 before the name is looked at, so a bad name logs nothing. A
    // rejected name also gives 0, and in neither case is the update driver asked.
    if (mode == Ostrel::Game::E_ResModel::assetdatabase) return 0;
    if (!IsModuleName(cvsFileName, "NeedLoadSingleGame")) return 0;
    return Ostrel::AssetCheck::ResourceUpdate::Instance().NeedLoadSingleGame(cvsFileName);
}

bool ResourceManager::isGameLoadingInProgress(const std::string& cvsFileName) {
    return Ostrel::AssetCheck::ResourceUpdate::Instance().CheckIsLoadingInProgress(cvsFileName);
}

// Takes no module name, so what is reloaded is decided by the update driver.
void ResourceManager::ReLoadSingleGame() {
    Ostrel::AssetCheck::ResourceUpdate::Instance().ReLoadGameFile();
}

void ResourceManager::HandheldVibrate(int milliseconds) {
    VibratorUtil::Vibrate(milliseconds);
}

void ResourceManager::setCustomerUserId(const std::string& id) {
    engine::sdk::AttributionSdk::Current()->SetCustomerUserId(id);
}

}  // namespace DravikGame
