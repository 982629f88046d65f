#pragma once
// The bundle path map: bundle key (file name, lower case, with ".lo") to the
// bundle's name (parent folder + "/" + key, the name the manifest and the cache
// use) and its local path (the data-folder copy or the packaged copy). The hot
// update fills it; the resource managers and the bundle cache read it; the
// script loader takes its list of script bundles from it. Keys are stored in
// lower case, so a file whose name has capitals is found by every lookup.
// Each file is also kept under its whole registered name (a child game's
// "game1/a.lo"), so that a lookup with the folder finds that very file when
// two modules ship a file of the same name; a lookup by key alone gets the
// file registered last. Main thread only.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "frame/mvc/SingleT.h"
#include "framework/core/SingleT.h"
#include "resources/bundles/paths/E_ResModel.h"

namespace Ostrel::Game {

class ResAssetPathHelper : public DravikGame::SingleT<ResAssetPathHelper> {
public:
    struct PathVo {
        std::string key;
        std::string fileName;
        std::string path;
    };

    ResAssetPathHelper() = default;

    // Registers every list path of a file list (any map keyed by list path),
    // in the map's order: the data-folder copy when it exists, else the
    // packaged copy when the packaged test accepts it, else "资源不存在" is
    // logged and the file left out. A list path the safe-path check refuses is
    // logged and left out.
    template <class FileList>
    void AddAllFileToResourcePath(const FileList& remote_file_list) {
        std::vector<std::string> paths;
        for (const auto& entry : remote_file_list) paths.push_back(entry.first);
        AddAllListPaths(paths);
    }
    void AddAllListPaths(const std::vector<std::string>& listPaths);

    // Registers one file: its script-bundle record, then the entry of the text
    // after the last "/" of abname (lower-cased) with the path and its bundle name.
    void AddPath(const std::string& abname, const std::string& path);
    // Records a script bundle: a name beginning "lua/" whose extension is not ".txt".
    void AddLuaPath(const std::string& fileName, const std::string& localPath);
    // The entry of the text after the last "/" (lower-cased), created when absent.
    PathVo& InitPath(const std::string& fileName);

    // Bundle name of a key (any case, with or without suffix or folder); "" and an error line when unknown.
    std::string GetAssetBundleNameByKey(const std::string& key);
    // Local path of a key; "" and an error line when unknown.
    std::string GetAssetBundlePath(const std::string& key);
    // Local path of the file registered under exactly this whole name (a list
    // path such as "builds/lua/com/game/main.lo", lower case); "" when none.
    std::string GetPathByName(const std::string& name) const;
    // Local path of the entry whose key is exactly `key` (the manifest "abundleinfo").
    std::string GetAssetBundleManifestPath(const std::string& key);
    // Empties the bundle entries; the script-bundle records stay.
    void InitNamePath(E_ResModel _model);

    // Local paths of the script bundles; filled from the records at the first
    // call that finds it empty, then returned unchanged.
    const std::vector<std::string>& GetLuaPathList();

    const std::map<std::string, PathVo>& pathDic() const { return pathDic_; }
    const std::map<std::string, std::string>& luaDic() const { return luaDic_; }

private:
    // The entry of a lookup text that names a folder, or null.
    const PathVo* FindByName(const std::string& packed) const;

    std::map<std::string, PathVo> pathDic_;
    std::map<std::string, PathVo> nameDic_;  // whole registered name (lower case, with a folder) to entry
    std::map<std::string, std::string> luaDic_;
    std::vector<std::string> luaList_;
};

}  // namespace Ostrel::Game
