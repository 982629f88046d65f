/*
 * Binds the bundle asset types, two resource managers and the bundle path helper into a Lua state.
 * Small lambdas stand between the binder and the C++ methods where the signatures do not suit Lua:
 * they turn Lua functions into std::function callbacks, integers into E_ResModel and an
 * out-parameter into an extra result. Assets passed to callbacks go through Stack<engine::Asset>,
 * so a script receives a typed object or nil.
 */
#include "resources/bundles/BundlesLua.h"

#include <string>
#include <vector>

#include "brevin/core/binder/Class.h"
#include "brevin/core/state/LuaFunction.h"
#include "engine/scene/Transform.h"
#include "framework/core/FrameworkLua.h"
#include "resources/bundles/AssetLua.h"
#include "resources/bundles/ResManager.h"
#include "resources/bundles/ResourceManager.h"
#include "resources/bundles/paths/E_ResModel.h"
#include "resources/bundles/paths/ResAssetPathHelper.h"

namespace {

using Ostrel::Game::E_ResModel;
using Ostrel::Game::ResManager;

// Wraps a Lua function as an asset callback. An invalid function becomes an empty std::function,
// which ResManager tests for before calling, so a script may leave the callback out.
ResManager::Loaded LoadedOf(const brevin::LuaFunction& f) {
    if (!f.IsValid()) return nullptr;
    // The function is captured by copy because f is a reference to the binding's argument, which
    // is gone by the time a queued request finishes.
    return [f](const engine::Asset& a) { f.Call(a); };
}
// Same rule as LoadedOf for progress callbacks, which receive a float; ResManager passes 1.0 when
// a list is already cached.
ResManager::Loading LoadingOf(const brevin::LuaFunction& f) {
    if (!f.IsValid()) return nullptr;
    return [f](float p) { f.Call(p); };
}
// For completion callbacks without arguments, as used by list and manifest loads: the script
// learns that loading ended and then fetches what it needs, for example with GetAsset.
std::function<void()> DoneOf(const brevin::LuaFunction& f) {
    if (!f.IsValid()) return nullptr;
    return [f] { f.Call(); };
}

// Binds the asset classes that Stack<engine::Asset> can push. The Material check looks at the
// registry as it stands during this call, so the engine's fuller Material binding must already be
// registered in the state to be found.
void BindAssetTypes(brevin::State& s) {
    brevin::Class<engine::TextAsset>(s, "", "TextAsset")
        .Property("name", [](const engine::TextAsset& t) { return t.name(); })
        .Property("text", [](const engine::TextAsset& t) { return std::string(t.text()); })
        .Property("bytes", [](const engine::TextAsset& t) {
            // Copies the contents into a vector of its own, so the result does not point into the
            // asset's memory.
            return std::vector<std::uint8_t>(t.bytes().begin(), t.bytes().end());
        });
    // Sprite and AudioClip are bound with the engine's graphics and audio.
    brevin::Class<engine::SpriteAtlas>(s, "", "SpriteAtlas")
        .Property("name", [](const engine::SpriteAtlas& a) { return a.name(); })
        .Property("spriteCount", [](const engine::SpriteAtlas& a) { return a.spriteCount(); })
        .Method("GetSprite",
                [](const engine::SpriteAtlas& a, const std::string& n) { return a.GetSprite(n); });
    // Material is bound in full with the engine's effect types; a state
    // without them still gets its name and shader here.
    if (s.registry().Find("Material") == nullptr)
        brevin::Class<engine::Material>(s, "", "Material")
            .Property("name", [](const engine::Material& m) { return m.name(); })
            .Property("shader", [](const engine::Material& m) { return m.shader(); });
    // Instantiate is bound twice, and the number of arguments picks the overload: without a parent
    // the new object is created with a null parent Transform.
    brevin::Class<engine::GameObjectTemplate>(s, "", "GameObjectTemplate")
        .Property("name", [](const engine::GameObjectTemplate& t) { return t.name(); })
        .Method("Instantiate", [](const engine::GameObjectTemplate& t) { return t.Instantiate(nullptr); })
        .Method("Instantiate", [](const engine::GameObjectTemplate& t, engine::Transform* parent) {
            return t.Instantiate(parent);
        });
    // LoadAsset goes through a lambda because the C++ name also has a typed template form, so its
    // address alone would be ambiguous. The untyped form used here returns an engine::Asset, which
    // reaches Lua as its concrete type, or as nil when it is empty.
    brevin::Class<engine::AssetBundle>(s, "", "AssetBundle")
        .Property("name", [](const engine::AssetBundle& b) { return b.name(); })
        .Method("LoadAsset",
                [](const engine::AssetBundle& b, const std::string& n) { return b.LoadAsset(n); })
        .Method("Contains", [](const engine::AssetBundle& b, const std::string& n) { return b.Contains(n); })
        .Method("GetAllAssetNames", &engine::AssetBundle::GetAllAssetNames)
        .Method("Unload", &engine::AssetBundle::Unload);
    brevin::Class<engine::AssetBundleManifest>(s, "", "AssetBundleManifest")
        .Method("GetAllAssetBundles", &engine::AssetBundleManifest::GetAllAssetBundles)
        .Method("GetAllDependencies", [](const engine::AssetBundleManifest& m, const std::string& n) {
            return m.GetAllDependencies(n);
        });
}

// LoadAsset has two script forms, told apart by the second argument: (bundle, name, loaded,
// loading) names the asset, while (bundle, loaded, loading) takes the asset name from the last
// part of the bundle name.
void BindResManager(brevin::State& s) {
    brevin::Class<ResManager>(s, "Ostrel.Game", "ResManager")
        .Ctor<>()
        .Method("SetAssetPathList", &ResManager::SetAssetPathList)
        .Method("GetAssetBundleHelper", &ResManager::GetAssetBundleHelper)
        .Method("SetResModel",
                [](ResManager& r, int res, int lua) {
                    // Scripts pass both modes as plain integers. The casts do not check the range;
                    // a value that is neither persistentpath nor streamingassets leaves the
                    // matching root folder as it was.
                    r.SetResModel(static_cast<E_ResModel>(res), static_cast<E_ResModel>(lua));
                })
        .StaticMethod("AsyncLoadAsset",
                      [](const std::string& b, const std::string& n, brevin::LuaFunction loaded,
                         brevin::LuaFunction loading) {
                          // Static, so scripts call it without an object; the load itself runs on
                          // ResManager's shared instance.
                          ResManager::AsyncLoadAsset(b, n, LoadedOf(loaded), LoadingOf(loading));
                      })
        .Method("PackResUrl", [](const ResManager& r, const std::string& b) { return r.PackResUrl(b); })
        .StaticMethod("PackSuffix", [](const std::string& b) { return ResManager::PackSuffix(b); })
        .Method("PackManifestUrl",
                [](const ResManager& r, const std::string& b) { return r.PackManifestUrl(b); })
        .Method("PackLuaUrl",
                [](const ResManager& r, const std::string& module) {
                    // The asset name is an out-parameter in C++ and becomes the second Lua result:
                    // PackLuaUrl("game.main") returns the bundle path and then "main.lua".
                    std::string lua;
                    std::string path = r.PackLuaUrl(module, lua);
                    return std::make_tuple(path, lua);
                })
        .StaticMethod("PickupAssetName", [](const std::string& b) { return ResManager::PickupAssetName(b); })
        .Method("LoadLuaFiles",
                [](ResManager& r, std::string file) {
                    // LoadLuaFiles rewrites its argument, so file is taken by value and the
                    // changed text is returned after the bytes. The load must finish before the
                    // tuple is built, otherwise the old name would be returned. When nothing was
                    // read the first result is an empty optional, and the second still tells which
                    // name or path was tried.
                    auto bytes = r.LoadLuaFiles(file);
                    return std::make_tuple(bytes ? std::optional<std::string>(*bytes) : std::nullopt, file);
                })
        .StaticMethod("DecryptString",
                      [](const std::string& data) { return ResManager::DecryptString(data); })
        .Method("LoadAsset",
                [](ResManager& r, const std::string& b, const std::string& n, brevin::LuaFunction loaded,
                   brevin::LuaFunction loading) { r.LoadAsset(b, n, LoadedOf(loaded), LoadingOf(loading)); })
        .Method("LoadAsset",
                [](ResManager& r, const std::string& b, brevin::LuaFunction loaded,
                   brevin::LuaFunction loading) { r.LoadAsset(b, LoadedOf(loaded), LoadingOf(loading)); })
        .Method(
            "LoadAssetBylist",
            [](ResManager& r, const std::vector<std::string>& list, brevin::LuaFunction loaded,
               brevin::LuaFunction loading) { r.LoadAssetBylist(list, DoneOf(loaded), LoadingOf(loading)); })
        .Method("LoadManifest", [](ResManager& r, const std::string& path,
                                   brevin::LuaFunction loaded) { r.LoadManifest(path, DoneOf(loaded)); })
        .Method("GetSprite", &ResManager::GetSprite)
        .Method("GetAsset",
                [](ResManager& r, const std::string& b, const std::string& n) { return r.GetAsset(b, n); })
        .Method("UnLoad", &ResManager::UnLoad)
        .Method("UnLoadAssetItem", &ResManager::UnLoadAssetItem)
        .Property("asset_absolute_path_res", &ResManager::asset_absolute_path_res)
        .Property("asset_absolute_path_lua", &ResManager::asset_absolute_path_lua)
        .Property("lua_model", [](const ResManager& r) { return static_cast<int>(r.lua_model()); })
        .Property("res_model", [](const ResManager& r) { return static_cast<int>(r.res_model()); });
    // The second template argument is the singleton template, here the one from Ostrel::Framework;
    // the other two registrations pass DravikGame::SingleT.
    RegisterSingleT<ResManager, Ostrel::Framework::SingleT>(s, "SingleT_Ostrel_Game_ResManager");
}

// Binds the DravikGame manager, whose prefab and material loads return several assets in one
// callback. Its single-asset loads reuse LoadedOf and LoadingOf, so absent Lua functions are
// treated the same way in both managers.
void BindResourceManager(brevin::State& s) {
    using DravikGame::ResourceManager;
    using List = std::vector<engine::Asset>;
    // Turns a Lua function into a callback that takes a list of assets. It captures nothing
    // itself, so the binding lambdas below can hold cheap copies of it that outlive this function.
    auto handTo = [](const brevin::LuaFunction& f) -> std::function<void(const List&)> {
        if (!f.IsValid()) return nullptr;
        // The whole vector goes to Lua as one argument, with its elements converted by
        // Stack<engine::Asset>, so an empty asset in the list is converted to nil.
        return [f](const List& list) { f.Call(list); };
    };
    brevin::Class<ResourceManager>(s, "DravikGame", "ResourceManager")
        .Ctor<>()
        .Method("Initialize", &ResourceManager::Initialize)
        .Method("GetSprite", &ResourceManager::GetSprite)
        .Method("LoadPrefab",
                [handTo](ResourceManager& r, const std::string& ab, const std::vector<std::string>& names,
                         brevin::LuaFunction func) { r.LoadPrefab(ab, names, handTo(func)); })
        .Method("LoadMaterial",
                [handTo](ResourceManager& r, const std::string& ab, const std::vector<std::string>& names,
                         brevin::LuaFunction func) { r.LoadMaterial(ab, names, handTo(func)); })
        .Method("LoadAssetBundle",
                [](ResourceManager& r, const std::string& ab) { return r.LoadAssetBundle(ab); })
        .Method("AsyncLoadAssetBundle",
                [](ResourceManager& r, const std::string& ab, const std::string& name,
                   brevin::LuaFunction loaded, brevin::LuaFunction loading) {
                    r.AsyncLoadAssetBundle(ab, name, LoadedOf(loaded), LoadingOf(loading));
                })
        .Method("UnloadAssetBundle", &ResourceManager::UnloadAssetBundle)
        .Method("UnloadModuleAssetBundle", &ResourceManager::UnloadModuleAssetBundle)
        .Method("GetSubFolderPath",
                [](ResourceManager&, const std::string& p) { return ResourceManager::GetSubFolderPath(p); })
        .Method("NeedLoadSingleGame",
                [](ResourceManager& r, const std::string& m) {
                    // Converted to double, the usual Lua number type, which holds whole numbers up
                    // to 2^53 exactly.
                    return static_cast<double>(r.NeedLoadSingleGame(m));
                })
        .Method("isGameLoadingInProgress", &ResourceManager::isGameLoadingInProgress)
        .Method("ReLoadSingleGame", &ResourceManager::ReLoadSingleGame)
        .Method("LoadMatAndMatImage", &ResourceManager::LoadMatAndMatImage)
        .Method("hasAssetBundle", &ResourceManager::hasAssetBundle)
        .Method("setCustomerUserId", &ResourceManager::setCustomerUserId)
        .Method("GetManifest", &ResourceManager::GetManifest)
        .Method("HandheldVibrate", &ResourceManager::HandheldVibrate);
    RegisterSingleT<ResourceManager, DravikGame::SingleT>(s, "SingleT_DravikGame_ResourceManager");
}

}  // namespace

// Entry point for one state. The asset classes are registered before the managers whose methods
// return them, and the path helper comes last.
void RegisterBundlesLua(brevin::State& state) {
    BindAssetTypes(state);
    BindResManager(state);
    BindResourceManager(state);
    using Ostrel::Game::ResAssetPathHelper;
    // The GetLuaPathList lambda has a deduced return type, which drops references, so scripts get
    // a copy of the list and cannot change the helper's own one.
    brevin::Class<ResAssetPathHelper>(state, "Ostrel.Game", "ResAssetPathHelper")
        .Ctor<>()
        .Method("GetAssetBundleManifestPath", &ResAssetPathHelper::GetAssetBundleManifestPath)
        .Method("GetAssetBundlePath", &ResAssetPathHelper::GetAssetBundlePath)
        .Method("GetAssetBundleNameByKey", &ResAssetPathHelper::GetAssetBundleNameByKey)
        .Method("InitNamePath",
                [](ResAssetPathHelper& self, int mode) {
                    // The integer is cast unchecked to the enum, as in SetResModel.
                    self.InitNamePath(static_cast<Ostrel::Game::E_ResModel>(mode));
                })
        // Scripts hand the list paths of a file list as an array.
        .Method("AddAllFileToResourcePath",
                [](ResAssetPathHelper& self, const std::vector<std::string>& listPaths) {
                    // The script-side name differs from the C++ method it reaches: this call goes
                    // to AddAllListPaths, which takes bare paths instead of parsed list lines.
                    self.AddAllListPaths(listPaths);
                })
        .Method("AddPath", &ResAssetPathHelper::AddPath)
        .Method("AddLuaPath", &ResAssetPathHelper::AddLuaPath)
        .Method("GetLuaPathList", [](ResAssetPathHelper& self) { return self.GetLuaPathList(); });
    RegisterSingleT<ResAssetPathHelper, DravikGame::SingleT>(state, "SingleT_Ostrel_Game_ResAssetPathHelper");
}
