#include "frame/lua/LuaConst.h"

#include "engine/app/Application.h"

std::string LuaConst::luaDir() {
    return engine::Application::dataPath() + "/DravikGame/Lua";
}

std::string LuaConst::brevinDir() {
    return engine::Application::dataPath() + "/DravikGame/Brevin/Lua";
}

std::string LuaConst::luaResDir() {
    return engine::Application::persistentDataPath() + "/" + osDir + "/Lua";
}

std::string LuaConst::zbsDir() {
    return luaResDir() + "/mobdebug/";
}
