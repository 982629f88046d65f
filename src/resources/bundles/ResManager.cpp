#include "resources/bundles/ResManager.h"

#include "engine/app/Application.h"

namespace Ostrel::Game {

namespace {
void SetRoot(std::string& root, E_ResModel mode) {
    if (mode == E_ResModel::persistentpath)
        root = engine::Application::persistentDataPath() + "/";
    else if (mode == E_ResModel::streamingassets)
        root = engine::Application::streamingAssetsPath() + "/";
}
}  // namespace

void ResManager::SetResModel(E_ResModel _res_model, E_ResModel _lua_model) {
    p_res_model = _res_model;
    p_lua_model = _lua_model;
    SetRoot(asset_absolute_path_res, _res_model);
    SetRoot(asset_absolute_path_lua, _lua_model);
}

}  // namespace Ostrel::Game
