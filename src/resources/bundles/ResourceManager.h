#pragma once
// The bundle resource manager that panels, sounds, widgets, mini-games and
// scripts use by bundle key (file name, with or without ".lo", any case):
// synchronous typed loads that open the bundle and its missing dependencies,
// sprites and atlas sprites, template and material lists for Lua, an
// asynchronous load through the request queue, releases, the child-module
// questions of the hot update (asked of its driver and module registry), and
// the vibration and attribution bridges. Module names come from Lua and become
// paths: only one safe path segment is accepted. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/AssetBundleManifest.h"
#include "engine/graphics/Sprite.h"
#include "frame/mvc/SingleT.h"
#include "framework/core/SingleT.h"
#include "resources/bundles/ResManager.h"

namespace DravikGame {

class ResourceManager : public DravikGame::SingleT<ResourceManager> {
public:
    ResourceManager() = default;

    // The asset of that name and type from the bundle of the key, opened at once; null when missing.
    engine::Asset LoadAsset(const std::string& _assetbundle, const std::string& _assetname,
                            engine::AssetType type);
    template <class T>
    std::shared_ptr<T> LoadAsset(const std::string& _assetbundle, const std::string& _assetname) {
        return LoadAsset(_assetbundle, _assetname, engine::AssetTypeOf<T>::value).template As<T>();
    }
    // Opens a bundle by bundle name with its missing dependencies.
    engine::AssetBundlePtr LoadAssetBundle(const std::string& _assetbundle);
    engine::AssetBundlePtr _LoadAAssetBundle(const std::string& _assetbundleName);

    engine::SpritePtr GetSprite(const std::string& _assetbundle, const std::string& _spritename);
    engine::SpritePtr GetAtlasSprite(const std::string& _assetbundle, const std::string& _Atlas,
                                     const std::string& _spritename);
    // The found objects, in the order of the names; the callback (when set) gets them.
    std::vector<engine::Asset> LoadPrefab(const std::string& abname,
                                          const std::vector<std::string>& assetNames,
                                          const std::function<void(const std::vector<engine::Asset>&)>& func);
    std::vector<engine::Asset> LoadMaterial(
        const std::string& abname, const std::vector<std::string>& assetNames,
        const std::function<void(const std::vector<engine::Asset>&)>& func);
    void LoadMatAndMatImage(const std::string& matName);
    void AsyncLoadAssetBundle(const std::string& _assetbundle, const std::string& _assetname,
                              Ostrel::Game::ResManager::Loaded _loaded,
                              Ostrel::Game::ResManager::Loading _loading);
    bool hasAssetBundle(const std::string& abName);
    void UnloadAssetBundle(const std::string& abname);
    void UnloadModuleAssetBundle(const std::string& modeName);
    static std::string GetSubFolderPath(const std::string& path);
    std::int64_t NeedLoadSingleGame(const std::string& cvsFileName);
    bool isGameLoadingInProgress(const std::string& cvsFileName);
    void ReLoadSingleGame();
    void HandheldVibrate(int milliseconds);
    void setCustomerUserId(const std::string& id);
    engine::AssetBundleManifestPtr GetManifest() const { return m_manifest; }
    void Initialize() {}

    // One safe path segment (a module name); anything else logs an error line.
    static bool IsModuleName(std::string_view name, const char* operation);

private:
    std::vector<engine::Asset> LoadList(const std::string& abname, const std::vector<std::string>& names,
                                        engine::AssetType type,
                                        const std::function<void(const std::vector<engine::Asset>&)>& func);
    engine::AssetBundleManifestPtr m_manifest;
};

}  // namespace DravikGame
