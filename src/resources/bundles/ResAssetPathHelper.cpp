/*
 * Maps bundle keys to the local files that hold them and keeps a second map for script bundles.
 * AddAllFileToResourcePath picks a copy of each listed file and passes it to AddPath, which fills
 * both maps.
 */
#include "resources/bundles/ResAssetPathHelper.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Debug.h"
#include "engine/io/File.h"
#include "frame/util/Util.h"
#include "resources/hotupdate/AssetCheck_Config.h"
#include "resources/hotupdate/ItemLineMap.h"

namespace Ostrel::Game {

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The name of the folder that holds the file.
std::string SubFolder(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    const auto cut = path.rfind('/');
    if (cut == std::string::npos) return {};
    path.resize(cut);
    const auto last = path.rfind('/');
    return last == std::string::npos ? path : path.substr(last + 1);
}

}  // namespace

void ResAssetPathHelper::AddAllFileToResourcePath(const Ostrel::AssetCheck::ItemLineMap& list) {
    using Ostrel::AssetCheck::AssetCheck_Config;
    for (const auto& line : list) {
        // The downloaded copy is tested first, so it takes precedence over the packaged one. Names
        // are lowercased for the map keys, but the file path keeps its case because file systems
        // may tell cases apart.
        const std::string local = Util::DataPath() + line.fileName;
        const std::string packaged = AssetCheck_Config::local_asset_root_url_streamingassets() + line.fileName;
        if (engine::File::Exists(local))
            AddPath(Lower(line.fileName), local);
        else if (Util::isFileExist(packaged))
            AddPath(Lower(line.fileName), packaged);
        else
            Util::LogError("资源不存在");
    }
}

void ResAssetPathHelper::AddPath(const std::string& abname, const std::string& path) {
    AddLuaPath(abname, path);
    const std::string key = Ostrel::AssetCheck::AssetCheck_Config::GetResourceName(abname);
    // A second file with the same key overwrites the first, even if it came from another folder.
    PathVo& vo = pathDic[key];
    vo.key = key;
    vo.path = path;
    vo.fileName = SubFolder(path) + "/" + key;
}

void ResAssetPathHelper::AddLuaPath(const std::string& fileName, const std::string& localPath) {
    if (fileName.empty() || fileName.rfind(Ostrel::AssetCheck::AssetCheck_Config::LUA_PATH, 0) != 0) return;
    // The dot counts as an extension only when it lies after the last slash.
    const auto dot = fileName.rfind('.');
    const auto slash = fileName.rfind('/');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash) && fileName.substr(dot) == ".txt")
        return;
    luaDic[fileName] = localPath;
}

std::string ResAssetPathHelper::GetAssetBundleManifestPath(const std::string& key) const {
    if (auto it = pathDic.find(key); it != pathDic.end()) return it->second.path;
    engine::Debug::LogError("Fuck,你要加载的Manifest资源是空的:key= " + key);
    return {};
}

void ResAssetPathHelper::InitNamePath(E_ResModel) {
    pathDic.clear();
}

const std::vector<std::string>& ResAssetPathHelper::GetLuaPathList() {
    // Filled on the first call that finds recorded scripts. Register script bundles before then,
    // since later additions do not reach a list that already has entries.
    if (luaList.empty())
        for (const auto& [name, path] : luaDic) luaList.push_back(path);
    return luaList;
}

}  // namespace Ostrel::Game
