#pragma once
// The resource facade: where resources and scripts are read from. For now only
// the two modes and the root folders that follow from them; asset loading comes
// with the bundle work.

#include <string>

#include "framework/core/SingleT.h"
#include "resources/bundles/E_ResModel.h"

namespace Ostrel::Game {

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

private:
    E_ResModel p_lua_model = static_cast<E_ResModel>(0);
    E_ResModel p_res_model = static_cast<E_ResModel>(0);
};

}  // namespace Ostrel::Game
