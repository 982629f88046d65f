#include "resources/bundles/BundlesLua.h"

#include <string>
#include <vector>

#include "brevin/core/Class.h"
#include "framework/core/FrameworkLua.h"
#include "resources/bundles/E_ResModel.h"
#include "resources/bundles/ResAssetPathHelper.h"

void RegisterBundlesLua(brevin::State& state) {
    using Ostrel::Game::ResAssetPathHelper;
    brevin::Class<ResAssetPathHelper>(state, "Ostrel.Game", "ResAssetPathHelper")
        .Ctor<>()
        .Method("GetAssetBundleManifestPath", &ResAssetPathHelper::GetAssetBundleManifestPath)
        .Method("GetAssetBundlePath", &ResAssetPathHelper::GetAssetBundlePath)
        .Method("GetAssetBundleNameByKey", &ResAssetPathHelper::GetAssetBundleNameByKey)
        .Method("InitNamePath", [](ResAssetPathHelper& self, int mode) {
            self.InitNamePath(static_cast<Ostrel::Game::E_ResModel>(mode));
        })
        // Scripts hand the list paths of a file list as an array.
        .Method("AddAllFileToResourcePath",
                [](ResAssetPathHelper& self, const std::vector<std::string>& listPaths) { self.AddAllListPaths(listPaths); })
        .Method("AddPath", &ResAssetPathHelper::AddPath)
        .Method("AddLuaPath", &ResAssetPathHelper::AddLuaPath)
        .Method("GetLuaPathList", [](ResAssetPathHelper& self) { return self.GetLuaPathList(); });
    RegisterSingleT<ResAssetPathHelper, DravikGame::SingleT>(state, "SingleT_Ostrel_Game_ResAssetPathHelper");
}
