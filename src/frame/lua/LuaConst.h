#pragma once
// Folders and switches of the Lua runtime.

#include <string>

class LuaConst {
public:
    LuaConst() = delete;
    // The project's script folder: the app's data path + "/DravikGame/Lua".
    static std::string luaDir();
    // The runtime's own script folder: data path + "/DravikGame/Brevin/Lua".
    static std::string brevinDir();
    static constexpr const char* osDir = "Android";
    // The persistent data path + "/" + osDir + "/Lua".
    static std::string luaResDir();
    // luaResDir() + "/mobdebug/".
    static std::string zbsDir();
    static inline bool openLuaSocket = true;
    static inline bool openLuaDebugger = false;
};
