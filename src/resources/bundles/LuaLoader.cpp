/*
 * Reads Lua modules as loose files from the search paths, unless the build's resource mode puts
 * the loader into bundle mode.
 */
#include "resources/bundles/LuaLoader.h"

#include "engine/io/SafePath.h"
#include "frame/settings/BuildServerSettings.h"
#include "frame/util/Util.h"
#include "resources/bundles/E_ResModel.h"

namespace DravikGame {

LuaLoader::LuaLoader() {
    const auto settings = BuildServerSettings::Instance();
    // Without build settings, the mode of a default-constructed ServerSettings decides.
    const auto mode =
        settings ? settings->ServerSettings->environmentalType : ServerSettings().environmentalType;
    set_beZip(mode != Ostrel::Game::E_ResModel::assetdatabase);
}

void LuaLoader::AddBundle(const std::string& /*bundleName*/) {}

std::optional<std::string> LuaLoader::ReadFile(std::string_view fileName) {
    if (beZip()) return std::nullopt;
    if (!IsSafeName(fileName)) return std::nullopt;
    const std::string name = WithLuaSuffix(fileName);
    for (const auto& dir : SearchPaths()) {
        const auto joined = engine::SafePath::Join(dir, name);
        // A folder that cannot be joined with the name is skipped, and the search goes on; the
        // first readable file wins.
        if (!joined) continue;
        if (auto bytes = Util::loadAsset(joined.path())) return std::string(bytes->begin(), bytes->end());
    }
    return std::nullopt;
}

}  // namespace DravikGame
