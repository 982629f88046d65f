#include "brevin/core/state/BaseLibrary.h"

#include <string>

#include "brevin/core/binder/Binder.h"
#include "engine/core/Debug.h"

namespace brevin {

// The runtime's Lua code, from src/brevin/core/lua/*.lua (embedded by the build).
namespace embedded {
extern const char binder[];
extern const char events[];
extern const char values[];
extern const char routines[];
}  // namespace embedded

namespace {

int NativeLogError(lua_State* L) {
    size_t n = 0;
    const char* s = lua_tolstring(L, 1, &n);
    if (s == nullptr) return 0;
    try {
        engine::Debug::LogError(std::string_view(s, n));
    } catch (const std::exception&) {
        // Nothing sensible to report a failing log to.
    }
    return 0;
}

}  // namespace

const std::vector<BaseChunk>& BaseLibraryChunks() {
    static const std::vector<BaseChunk> chunks = {
        {"=[brevin binder]", embedded::binder, BaseChunkResult::Binder},
        {"=[brevin events]", embedded::events, BaseChunkResult::None},
        {"=[brevin values]", embedded::values, BaseChunkResult::None},
        {"=[brevin routines]", embedded::routines, BaseChunkResult::Hooks},
    };
    return chunks;
}

void PushBaseNatives(lua_State* L) {
    lua_createtable(L, 0, 1);
    lua_pushcfunction(L, &NativeLogError);
    lua_setfield(L, -2, "logError");
    lua_pushcfunction(L, &detail::RaiseFastError);
    lua_setfield(L, -2, "raiseFastError");
}

}  // namespace brevin
