#pragma once
// The bundle path map: file-list paths to local bundle paths. For now only the
// list of script bundles the Lua manager reads at start, which stays empty
// until the hot update fills the map (that comes with the bundle work).

#include <string>
#include <vector>

#include "framework/core/SingleT.h"

namespace Ostrel::Game {

class ResAssetPathHelper : public DravikGame::SingleT<ResAssetPathHelper> {
public:
    ResAssetPathHelper() = default;

    // The local paths of the script bundles of the home file list, in list order.
    const std::vector<std::string>& GetLuaPathList() const { return luaList; }

private:
    std::vector<std::string> luaList;
};

}  // namespace Ostrel::Game
