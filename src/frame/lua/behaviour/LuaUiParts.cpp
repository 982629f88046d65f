/*
 * Keeps one process-wide parts table with each part null at first; Install overwrites it whole, so
 * a part left null in a later Install is lost.
 */
#include "frame/lua/behaviour/LuaUiParts.h"

#include <stdexcept>
#include <string>

namespace DravikGame {
namespace {
LuaUiParts& Installed() {
    static LuaUiParts parts;
    return parts;
}
}  // namespace

void LuaUiParts::Install(const LuaUiParts& parts) {
    Installed() = parts;
}

const LuaUiParts& LuaUiParts::Current() {
    return Installed();
}

void LuaUiParts::Missing(const char* call) {
    throw std::logic_error(std::string("LuaBehaviour.") + call + ": the UI parts are not registered");
}

}  // namespace DravikGame
