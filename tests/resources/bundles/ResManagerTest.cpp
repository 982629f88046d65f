#include <gtest/gtest.h>

#include <string>

#include "resources/bundles/ResManager.h"
#include "support/TempFolder.h"

namespace {

using Ostrel::Game::E_ResModel;
using Ostrel::Game::ResManager;

TEST(ResManagerTest, ModesSetTheRootsOfResourcesAndScripts) {
    testsupport::AppFolders folders;
    ResManager res;
    EXPECT_EQ(static_cast<int>(res.res_model()), 0);

    res.SetResModel(E_ResModel::persistentpath, E_ResModel::streamingassets);
    EXPECT_EQ(res.res_model(), E_ResModel::persistentpath);
    EXPECT_EQ(res.lua_model(), E_ResModel::streamingassets);
    EXPECT_EQ(res.asset_absolute_path_res, folders.persistent() + "/");
    EXPECT_EQ(res.asset_absolute_path_lua, folders.packaged() + "/");

    // The project-files mode leaves the roots as they were.
    res.SetResModel(E_ResModel::assetdatabase, E_ResModel::assetdatabase);
    EXPECT_EQ(res.res_model(), E_ResModel::assetdatabase);
    EXPECT_EQ(res.asset_absolute_path_res, folders.persistent() + "/");
    EXPECT_EQ(res.asset_absolute_path_lua, folders.packaged() + "/");
}

}  // namespace
