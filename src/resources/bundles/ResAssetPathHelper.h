#pragma once
// The bundle path map: file-list paths to local bundle paths, and the script
// bundles among them. The hot update fills it once it knows which local copy
// of each listed file is current; the Lua manager reads its script bundles.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/SingleT.h"
#include "resources/bundles/E_ResModel.h"

namespace Ostrel::AssetCheck {
class ItemLineMap;
}

namespace Ostrel::Game {

class ResAssetPathHelper : public DravikGame::SingleT<ResAssetPathHelper> {
public:
    struct PathVo {
        std::string key;
        std::string fileName;
        std::string path;
    };

    ResAssetPathHelper() = default;

    std::map<std::string, PathVo> pathDic;
    std::map<std::string, std::string> luaDic;

    // Registers every file of a list: its downloaded copy, else its packaged
    // copy; a file with neither is logged and left out.
    void AddAllFileToResourcePath(const Ostrel::AssetCheck::ItemLineMap& remote_file_list);
    // Registers one file under the text after the last "/" of abname.
    void AddPath(const std::string& abname, const std::string& path);
    // Records a script bundle ("lua/..." and not ".txt").
    void AddLuaPath(const std::string& fileName, const std::string& localPath);
    // The local path of the entry whose key is exactly key, or "" (logged).
    std::string GetAssetBundleManifestPath(const std::string& key) const;
    // Empties the map of bundles; the script bundles stay.
    void InitNamePath(E_ResModel _model);

    // The local paths of the script bundles, made once from the recorded ones.
    const std::vector<std::string>& GetLuaPathList();

private:
    std::vector<std::string> luaList;
};

}  // namespace Ostrel::Game
