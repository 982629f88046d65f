#include "brevin/core/state/BaseLibrary.h"

#include <string>

#include "brevin/core/binder/Binder.h"
#include "engine/core/Debug.h"

namespace brevin {

// The runtime's Lua code, from src/brevin/core/lua/*.lua (embedded by the build, as bytecode
// where the luajit tool is installed).
namespace embedded {
extern const unsigned char binder[];
extern const unsigned char events[];
extern const unsigned char values[];
extern const unsigned char routines[];
extern const std::size_t binder_size;
extern const std::size_t events_size;
extern const std::size_t values_size;
extern const std::size_t routines_size;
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

namespace {
// The embedded bytes as the loader takes them.
const char* Text(const unsigned char* bytes) {
    return reinterpret_cast<const char*>(bytes);
}
}  // namespace

const std::vector<BaseChunk>& BaseLibraryChunks() {
    static const std::vector<BaseChunk> chunks = {
        {"=[brevin binder]", Text(embedded::binder), embedded::binder_size, BaseChunkResult::Binder},
        {"=[brevin events]", Text(embedded::events), embedded::events_size, BaseChunkResult::None},
        {"=[brevin values]", Text(embedded::values), embedded::values_size, BaseChunkResult::None},
        {"=[brevin routines]", Text(embedded::routines), embedded::routines_size, BaseChunkResult::Hooks},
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
