#pragma once
// Constants of the hot update. For now only the script-bundle prefix the Lua
// manager uses; the rest comes with the hot-update work.

// The Lua headers define a macro of the same name as the prefix (the name of
// an environment variable nothing here reads); they are included first so that
// the name below stays the constant in every file that includes this one.
#include "brevin/core/Lua.h"
#undef LUA_PATH

namespace Ostrel::AssetCheck {

struct AssetCheck_Config {
    // Prefix of the script bundles in a file list, and the script folder name.
    static constexpr const char* LUA_PATH = "lua/";
};

}  // namespace Ostrel::AssetCheck
