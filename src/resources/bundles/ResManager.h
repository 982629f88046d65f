#pragma once
// The resource facade: where resources and scripts are read from, the naming
// rules of bundle texts, and the script-text key. Main thread only.

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>
#include <vector>

#include "engine/bundles/Asset.h"
#include "engine/graphics/Sprite.h"
#include "engine/routine/Routine.h"
#include "frame/mvc/SingleT.h"
#include "framework/core/SingleT.h"
#include "resources/bundles/paths/E_ResModel.h"

namespace Ostrel::Game {

class ResAssetPathHelper;

class ResManager : public Ostrel::Framework::SingleT<ResManager> {
public:
    ResManager() = default;

    // Root of bundle files for the resource mode, and of script files for the
    // script mode.
    std::string asset_absolute_path_res;
    std::string asset_absolute_path_lua;

    // Stores both modes. A root becomes the persistent data path + "/" for
    // persistentpath and the packaged-files path + "/" for streamingassets;
    // other modes leave it as it was.
    void SetResModel(E_ResModel _res_model, E_ResModel _lua_model);
    E_ResModel res_model() const { return p_res_model; }
    E_ResModel lua_model() const { return p_lua_model; }

    // The bundle path map handed over at start-up (none before).
    void SetAssetPathList(ResAssetPathHelper* _RapathList) { res_asset_name_pathlist = _RapathList; }
    ResAssetPathHelper* GetAssetBundleHelper() const { return res_asset_name_pathlist; }

    // Key form of a bundle text: lower case, ".lo" appended unless present.
    static std::string PackSuffix(std::string_view _assetbundle);
    // Resource root + text + ".lo" unless it ends with it (no lower-casing).
    std::string PackResUrl(std::string_view _assetbundle) const;
    std::string PackManifestUrl(std::string_view _festname) const;
    // The text after the last "/".
    static std::string PickupAssetName(std::string_view _assetbundle);
    // Bundle path of a script module (script root + "builds/lua/com/" + a/b/c + ".lo")
    // and, in `lua`, its asset name (last dotted part + ".lua").
    std::string PackLuaUrl(std::string_view _assetbundle, std::string& lua) const;

    using Loaded = std::function<void(const engine::Asset&)>;
    using Loading = std::function<void(float)>;

    // One asset of a bundle name: at once (before this returns) when the bundle
    // and its dependencies are stored, else through a request that delivers it
    // in a later frame (nothing when it cannot be had).
    void LoadAsset(const std::string& _assetbundle, const std::string& _assetname, Loaded _loaded,
                   Loading _loading);
    static void AsyncLoadAsset(const std::string& _assetbundle, const std::string& _assetname, Loaded _loaded,
                               Loading _loading);
    void LoadAsset(const std::string& _assetbundle, Loaded _loaded, Loading _loading);
    // Opens the bundles of a list (changed in place to their key forms), then calls _loaded.
    void LoadAsset(std::vector<std::string>& _assetbundles, std::function<void()> _loaded, Loading _loading);
    void LoadAssetBylist(const std::vector<std::string>& _assetbundles, std::function<void()> _loaded,
                         Loading _loading);
    // Queues the manifest request for the file path (in the project-files mode: _loaded at once).
    void LoadManifest(const std::string& _festname, std::function<void()> _loaded);
    engine::SpritePtr GetSprite(const std::string& _assetbundle, const std::string& _spritename);
    engine::Asset GetAsset(const std::string& _assetbundle, std::string _assetname);
    void UnLoad(const std::string& _assetbundle_name);
    void UnLoadAssetItem(const std::string& _assetbundle_name);

    // The bytes of one script: _file is lower-cased (and, in the project-files
    // mode, replaced by the file path). A script text missing below the script
    // root is taken from where the hot update installed it (the path map's
    // copy of its list path). Nothing when the file or bundle is missing; a
    // text that does not decrypt throws std::runtime_error.
    std::optional<std::string> LoadLuaFiles(std::string& _file);
    // Base64, then AES-256-ECB/PKCS7 under the script-text key. Throws
    // std::runtime_error (no key set, bad Base64, bad padding or wrong key).
    static std::string DecryptString(std::string_view data);
    static engine::Asset LoadFromAssetDatabase(const std::string&, const std::string&) { return {}; }
    // Waits one frame, then calls _loading(1) and _loaded with nothing.
    static engine::Routine WaitAFrame(std::string, std::string, Loaded _loaded, Loading _loading);

    // The script-text key (32 digits), a deployment setting with no value in the
    // source: {"ResManager": {"ScriptTextKey": "..."}}. Never logged.
    static void SetScriptTextKey(std::string key) { p_script_text_key = std::move(key); }
    static const std::string& ScriptTextKey() { return p_script_text_key; }
    // Reads the "ResManager" object of a settings document; a key of the wrong
    // form is reported (without its value) and not taken. False then.
    static bool ApplySettings(const nlohmann::json& settings);

private:
    ResAssetPathHelper* res_asset_name_pathlist = nullptr;
    static inline std::string p_script_text_key;
    E_ResModel p_lua_model = static_cast<E_ResModel>(0);
    E_ResModel p_res_model = static_cast<E_ResModel>(0);
};

}  // namespace Ostrel::Game
