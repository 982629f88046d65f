// Fuzz target of the "pb" Lua module's decoder: any bytes given to pb.decode either decode or
// raise a Lua error, never crash; a decoded table encodes again, and those bytes decode again;
// the Lua stack is left as it was.
//
// Input: one byte that picks the message type, then the bytes to decode.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include <google/protobuf/stubs/logging.h>

#include "brevin/modules/Pb.h"

namespace {

const char* const kTypes[] = {"dravik.test.Hand", "dravik.test.Card", "dravik.test.Node"};

lua_State* MakeState() {
    google::protobuf::SetLogHandler(nullptr);  // invalid UTF-8 texts are logged otherwise
    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    lua_pushcfunction(L, &luaopen_pb);
    lua_call(L, 0, 1);
    lua_setglobal(L, "pb");
    std::ifstream in(PB_FUZZ_DESCRIPTOR, std::ios::binary);
    std::string desc((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const char* check = R"lua(
        local desc = ...
        assert(pb.load(desc))
        function RoundTrip(name, bytes)
          local ok, msg = pcall(pb.decode, name, bytes)
          if not ok then return true end
          local again = pb.encode(name, msg)  -- what decoded must encode
          pb.decode(name, again)
          return true
        end)lua";
    if (desc.empty() || luaL_loadstring(L, check) != 0) __builtin_trap();
    lua_pushlstring(L, desc.data(), desc.size());
    if (lua_pcall(L, 1, 0, 0) != 0) __builtin_trap();
    return L;
}

// The one state of the run, closed at exit (so the leak check sees it freed).
struct Session {
    lua_State* L = MakeState();
    ~Session() { lua_close(L); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static Session session;
    lua_State* L = session.L;
    if (size == 0) return 0;
    int top = lua_gettop(L);
    lua_getglobal(L, "RoundTrip");
    lua_pushstring(L, kTypes[data[0] % 3]);
    lua_pushlstring(L, reinterpret_cast<const char*>(data + 1), size - 1);
    if (lua_pcall(L, 2, 1, 0) != 0) __builtin_trap();  // a decoded message failed to encode again
    lua_pop(L, 1);
    if (lua_gettop(L) != top) __builtin_trap();
    lua_gc(L, LUA_GCSTEP, 0);
    return 0;
}
