#include "resources/bundles/paths/ResAssetPathHelper.h"

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/io/File.h"
#include "engine/io/SafePath.h"
#include "frame/util/Util.h"
#include "resources/bundles/paths/BundleNames.h"
#include "resources/hotupdate/check/AssetCheck_Config.h"

namespace Ostrel::Game {

void ResAssetPathHelper::AddAllListPaths(const std::vector<std::string>& listPaths) {
    for (const auto& listPath : listPaths) {
        const std::string key = BundleNames::Lower(listPath);
        const auto local = engine::SafePath::Join(Util::DataPath(), listPath);
        const auto packaged = engine::SafePath::Join(engine::Application::streamingAssetsPath(), listPath);
        if (!local || !packaged) {
            Util::LogError("资源路径不安全: " + listPath + " (" + (local ? packaged.error() : local.error()) +
                           ")");
            continue;
        }
        if (engine::File::Exists(local.path())) {
            AddPath(key, local.path());
        } else if (Util::isFileExist(packaged.path())) {
            AddPath(key, packaged.path());
        } else {
            Util::LogError("资源不存在");
        }
    }
}

void ResAssetPathHelper::AddPath(const std::string& abname, const std::string& path) {
    AddLuaPath(abname, path);
    PathVo& vo = InitPath(abname);
    vo.path = path;
    vo.fileName = BundleNames::GetSubFolderPath(path) + "/" + vo.key;
    if (abname.find('/') != std::string::npos) nameDic_[BundleNames::Lower(abname)] = vo;
}

const ResAssetPathHelper::PathVo* ResAssetPathHelper::FindByName(const std::string& packed) const {
    if (packed.find('/') == std::string::npos) return nullptr;
    const auto it = nameDic_.find(packed);
    return it != nameDic_.end() ? &it->second : nullptr;
}

void ResAssetPathHelper::AddLuaPath(const std::string& fileName, const std::string& localPath) {
    if (fileName.empty() || fileName.rfind(AssetCheck::AssetCheck_Config::LUA_PATH, 0) != 0) return;
    const auto dot = fileName.find_last_of('.');
    const auto slash = fileName.find_last_of('/');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash) &&
        fileName.substr(dot) == ".txt")
        return;
    luaDic_[fileName] = localPath;
}

ResAssetPathHelper::PathVo& ResAssetPathHelper::InitPath(const std::string& fileName) {
    const std::string key = BundleNames::Lower(BundleNames::AfterLastSlash(fileName));
    auto it = pathDic_.find(key);
    if (it == pathDic_.end()) it = pathDic_.emplace(key, PathVo{key, {}, {}}).first;
    return it->second;
}

std::string ResAssetPathHelper::GetAssetBundleNameByKey(const std::string& key) {
    const std::string packed = BundleNames::PackSuffix(BundleNames::Lower(key));
    if (const PathVo* vo = FindByName(packed)) return vo->fileName;
    const std::string k = BundleNames::AfterLastSlash(packed);
    const auto it = pathDic_.find(k);
    if (it != pathDic_.end()) return it->second.fileName;
    engine::Debug::LogError("Fuck,你要加载的资源fileName是空的:key= " + k);
    return {};
}

std::string ResAssetPathHelper::GetAssetBundlePath(const std::string& key) {
    const std::string packed = BundleNames::PackSuffix(key);
    if (const PathVo* vo = FindByName(packed)) return vo->path;
    const std::string k = BundleNames::AfterLastSlash(packed);
    const auto it = pathDic_.find(k);
    if (it != pathDic_.end()) return it->second.path;
    engine::Debug::LogError("Fuck,你要加载的资源path是空的:key= " + k);
    return {};
}

std::string ResAssetPathHelper::GetPathByName(const std::string& name) const {
    const PathVo* vo = FindByName(name);
    return vo != nullptr ? vo->path : std::string();
}

std::string ResAssetPathHelper::GetAssetBundleManifestPath(const std::string& key) {
    const auto it = pathDic_.find(key);
    if (it != pathDic_.end()) return it->second.path;
    engine::Debug::LogError("Fuck,你要加载的Manifest资源是空的:key= " + key);
    return {};
}

void ResAssetPathHelper::InitNamePath(E_ResModel /*_model*/) {
    pathDic_.clear();
    nameDic_.clear();
}

const std::vector<std::string>& ResAssetPathHelper::GetLuaPathList() {
    if (luaList_.empty())
        for (const auto& [name, path] : luaDic_) luaList_.push_back(path);
    return luaList_;
}

}  // namespace Ostrel::Game
