#pragma once
// The runtime's own Lua code, embedded in the binary: the binder's helpers, the
// events and the three beat events, the value types, the script routines, and
// the beat hooks. Scripts see it as documented in docs/LuaBaseLibrary.md.

#include <cstddef>
#include <vector>

#include "brevin/core/state/Lua.h"

namespace brevin {

enum class BaseChunkResult { None, Binder, Hooks };

struct BaseChunk {
    const char* name;  // chunk name for tracebacks
    const char* code;  // text, or bytecode with its debug information
    std::size_t size;
    BaseChunkResult keep;
};

// In load order; each chunk receives the natives table as its argument.
const std::vector<BaseChunk>& BaseLibraryChunks();

// Pushes the table of natives the base library uses (logging).
void PushBaseNatives(lua_State* L);

}  // namespace brevin
