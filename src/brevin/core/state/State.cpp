/*
 * Builds a ready-to-use Lua state, runs scripts in it and tears it down. Open stores the handler
 * and the State pointer in the registry first, then opens libraries and native modules, replaces
 * the module searchers and runs the base library, whose results are kept as registry references.
 * Scripts, require and the frame hooks all go through RunProtected, which adds the traceback
 * handler and the depth count. Dotted look-ups take a separate path that turns a Lua error into an
 * empty result. The shared core outlives the state, so closing marks it closed before the registry
 * goes away.
 */
#include "brevin/core/state/State.h"

#include <optional>
#include <stdexcept>

#include "brevin/core/binder/ValueTypes.h"
#include "brevin/core/state/BaseLibrary.h"
#include "brevin/core/state/CallDepth.h"
#include "brevin/modules/Pb.h"
#include "engine/core/Debug.h"

extern "C" {
int luaopen_cjson(lua_State* L);
int luaopen_cjson_safe(lua_State* L);
int luaopen_lpeg(lua_State* L);
int luaopen_socket_core(lua_State* L);
int luaopen_mime_core(lua_State* L);
}

namespace brevin {

namespace {

// Only the address of this variable matters: it is a registry key that no string or number key can
// collide with.
const char kStateKey = 0;

// Looks up a dotted name; argument 1 is the name. Runs protected.
int LookupDotted(lua_State* L) {
    // The name stays at index 1, which keeps s valid through the loop. For "a.b" the first pass
    // fetches "a" from the globals and moves start to 2, and the second fetches "b" and returns
    // it. A part before the last that is not a table gives nil.
    size_t n = 0;
    const char* s = lua_tolstring(L, 1, &n);
    lua_pushvalue(L, LUA_GLOBALSINDEX);
    size_t start = 0;
    for (;;) {
        size_t dot = start;
        while (dot < n && s[dot] != '.') ++dot;
        lua_pushlstring(L, s + start, dot - start);
        lua_gettable(L, -2);
        lua_remove(L, -2);
        if (dot >= n) return 1;  // the member
        if (!lua_istable(L, -1)) {
            lua_pushnil(L);
            return 1;
        }
        start = dot + 1;
    }
}

// The module searcher: upvalue 1 is the State.
int SearchModule(lua_State* L);

// Reads and loads a module; pushes the chunk or the not-found text (1), or an
// error message (-1). Every C++ object of the search lives in this frame only.
int SearchModuleProtected(lua_State* L, State* state, const char* name, size_t len) {
    try {
        std::string path(name, len);
        for (char& c : path)
            if (c == '.') c = '/';
        LuaFileUtils* utils = state->fileUtils();
        if (utils == nullptr) {
            lua_pushfstring(L, "\n\tno script loader for '%s'", path.c_str());
            return 1;
        }
        std::optional<std::string> bytes = utils->ReadFile(path);
        if (!bytes) {
            std::string text = utils->FindFileError(path);
            lua_pushlstring(L, text.data(), text.size());
            return 1;
        }
        // The leading "@" marks the name as a file name, so Lua messages show it as a path.
        std::string chunkName = "@" + LuaFileUtils::WithLuaSuffix(path);
        if (luaL_loadbuffer(L, bytes->data(), bytes->size(), chunkName.c_str()) != 0) {
            lua_pushfstring(L, "error loading module '%s':\n\t%s", name, lua_tostring(L, -1));
            // Drops the loader's raw message from under the formatted one, leaving a single value
            // for the caller.
            lua_remove(L, -2);
            return -1;
        }
        return 1;
    } catch (const std::exception& e) {
        lua_pushfstring(L, "error loading module '%s': %s", name, e.what());
        return -1;
    }
}

int SearchModule(lua_State* L) {
    auto* state = static_cast<State*>(lua_touserdata(L, lua_upvalueindex(1)));
    size_t len = 0;
    const char* name = lua_tolstring(L, 1, &len);
    if (name == nullptr) {
        lua_pushliteral(L, "\n\tmodule name is not a string");
        return 1;
    }
    int r = SearchModuleProtected(L, state, name, len);
    // lua_error may leave by a long jump that skips destructors, so it is raised here, after the
    // frame that held the strings has ended.
    if (r < 0) return lua_error(L);
    return r;
}

// Runs an opener with its name as argument, as require would, and stores the result in the table
// behind package.loaded, so a later require finds it without a search. Clears the whole stack on
// success and on failure, so a caller can keep nothing there.
void OpenInto(lua_State* L, lua_CFunction opener, const char* name, std::vector<std::string>& opened) {
    lua_getfield(L, LUA_REGISTRYINDEX, "_LOADED");
    lua_pushcfunction(L, opener);
    lua_pushstring(L, name);
    if (lua_pcall(L, 1, 1, 0) != 0) {
        std::string msg = lua_tostring(L, -1) != nullptr ? lua_tostring(L, -1) : "?";
        lua_settop(L, 0);
        throw std::runtime_error("cannot open Lua module " + std::string(name) + ": " + msg);
    }
    // An opener that returns nil leaves alone whatever it put into the table itself.
    if (!lua_isnil(L, -1)) lua_setfield(L, -2, name);
    lua_settop(L, 0);
    opened.emplace_back(name);
}

}  // namespace

namespace detail {
StateCorePtr CoreOf(lua_State* L) {
    State* s = State::From(L);
    return s != nullptr ? s->core() : nullptr;
}
}  // namespace detail

State::State() {
    L_ = luaL_newstate();
    if (L_ == nullptr) throw std::runtime_error("cannot create the Lua state");
    core_ = std::make_shared<StateCore>(L_);
    try {
        Open();
    } catch (...) {
        // The destructor does not run when a constructor throws, so the state is closed here, and
        // marked first so that references dropped during the close are ignored.
        core_->MarkClosed();
        lua_close(L_);
        throw;
    }
}

void State::Open() {
    lua_pushcfunction(L_, &detail::TracebackHandler);
    core_->set_handlerRef(luaL_ref(L_, LUA_REGISTRYINDEX));
    registry_ = std::make_unique<Registry>(L_);
    // From this point State::From and CoreOf work for this state, including for code that the
    // later steps of Open run.
    lua_pushlightuserdata(L_, const_cast<char*>(&kStateKey));
    lua_pushlightuserdata(L_, this);
    lua_rawset(L_, LUA_REGISTRYINDEX);
    luaL_openlibs(L_);
    OpenModules();
    InstallSearcher();
    // The one weak cache of userdata by native object.
    lua_newtable(L_);
    // With weak values an entry goes away once nothing else holds its userdata, so the cache keeps
    // no object alive.
    lua_createtable(L_, 0, 1);
    lua_pushliteral(L_, "v");
    lua_setfield(L_, -2, "__mode");
    lua_setmetatable(L_, -2);
    cacheRef_ = luaL_ref(L_, LUA_REGISTRYINDEX);
    LoadBaseLibrary();
    lua_settop(L_, 0);
}

State::~State() {
    // The order matters: queued slots can be released only while the core still knows the state,
    // and finalizers run by lua_close may drop further references, which a closed core ignores.
    core_->ReleaseDropped();
    core_->MarkClosed();
    lua_close(L_);
    L_ = nullptr;
}

State* State::From(lua_State* L) {
    lua_pushlightuserdata(L, const_cast<char*>(&kStateKey));
    lua_rawget(L, LUA_REGISTRYINDEX);
    // A missing key gives nil, for which lua_touserdata returns null. Coroutines share the
    // registry, so any thread of the state finds the same State.
    auto* s = static_cast<State*>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    return s;
}

void State::OpenModules() {
    OpenInto(L_, &luaopen_pb, "pb", openedModules_);
    OpenInto(L_, &luaopen_lpeg, "lpeg", openedModules_);
    OpenInto(L_, &luaopen_bit, "bit", openedModules_);
    OpenInto(L_, &luaopen_socket_core, "socket.core", openedModules_);
    // lua-cjson under its two names in the loaded-modules table.
    OpenInto(L_, &luaopen_cjson, "cjson", openedModules_);
    OpenInto(L_, &luaopen_cjson_safe, "cjson.safe", openedModules_);
    lua_settop(L_, 0);
}

void State::OpenLuaSocket() {
    lua_getglobal(L_, "package");
    lua_getfield(L_, -1, "preload");
    // Preloaded openers run only when a script first requires the name.
    lua_pushcfunction(L_, &luaopen_socket_core);
    lua_setfield(L_, -2, "socket.core");
    lua_pushcfunction(L_, &luaopen_mime_core);
    lua_setfield(L_, -2, "mime.core");
    lua_pop(L_, 2);
}

void State::InstallSearcher() {
    lua_getglobal(L_, "package");
    lua_pushliteral(L_, "");
    lua_setfield(L_, -2, "path");
    lua_pushliteral(L_, "");
    lua_setfield(L_, -2, "cpath");
    // package.loaders: the preload searcher, then ours; no file or C searchers.
    lua_getfield(L_, -1, "loaders");
    // The searcher holds a bare pointer to this State; that holds because a State cannot be copied
    // and closes its Lua state in its own destructor.
    lua_pushlightuserdata(L_, this);
    lua_pushcclosure(L_, &SearchModule, 1);
    lua_rawseti(L_, -2, 2);
    // require walks the loaders until the first nil, so with slots 3 and 4 cleared the search ends
    // after slot 2.
    lua_pushnil(L_);
    lua_rawseti(L_, -2, 4);
    lua_pushnil(L_);
    lua_rawseti(L_, -2, 3);
    lua_settop(L_, 0);
}

void State::LoadBaseLibrary() {
    lua_pushcfunction(L_, &detail::TracebackHandler);
    int handler = lua_gettop(L_);
    for (const auto& chunk : BaseLibraryChunks()) {
        bool ok = luaL_loadbuffer(L_, chunk.code, chunk.size, chunk.name) == 0;
        if (ok) {
            // The chunk gets the natives as its one argument and returns one value, which the keep
            // mode below stores or drops.
            PushBaseNatives(L_);
            ok = lua_pcall(L_, 1, 1, handler) == 0;
        }
        if (!ok) {
            std::string msg = lua_tostring(L_, -1) != nullptr ? lua_tostring(L_, -1) : "?";
            lua_settop(L_, 0);
            throw std::runtime_error("brevin base library: " + msg);
        }
        if (chunk.keep == BaseChunkResult::Binder) {
            binderRef_ = luaL_ref(L_, LUA_REGISTRYINDEX);
        } else if (chunk.keep == BaseChunkResult::Hooks) {
            // Each luaL_ref pops the function just fetched, so the hooks table is back at -1 for
            // the next field.
            lua_getfield(L_, -1, "Update");
            updateRef_ = luaL_ref(L_, LUA_REGISTRYINDEX);
            lua_getfield(L_, -1, "LateUpdate");
            lateUpdateRef_ = luaL_ref(L_, LUA_REGISTRYINDEX);
            lua_getfield(L_, -1, "FixedUpdate");
            fixedUpdateRef_ = luaL_ref(L_, LUA_REGISTRYINDEX);
            lua_getfield(L_, -1, "Start");
            startRef_ = luaL_ref(L_, LUA_REGISTRYINDEX);
            lua_pop(L_, 1);
        } else {
            lua_pop(L_, 1);
        }
    }
    RegisterValueTypes(L_);
    lua_settop(L_, 0);
}

LuaFileUtils* State::fileUtils() const {
    return fileUtils_ ? fileUtils_.get() : LuaFileUtils::Current();
}

void State::RunProtected(int nargs, int nresults) {
    // With a function at slot 3 and two arguments the top is 5 and base is 3. The handler goes in
    // at 3 and moves the function to 4, results start at 4, and removing the handler shifts them
    // down to 3.
    int base = lua_gettop(L_) - nargs;  // the function's slot
    // Optional only so that a throw at the depth limit can be caught here; the count then lasts
    // until this method returns.
    std::optional<CallDepth> depth;
    try {
        depth.emplace();
    } catch (...) {
        lua_settop(L_, base - 1);  // the function and its arguments are not called
        throw;
    }
    lua_rawgeti(L_, LUA_REGISTRYINDEX, core_->handlerRef());
    lua_insert(L_, base);
    if (lua_pcall(L_, nargs, nresults, base) != 0) {
        LuaError err = detail::PopError(L_, base - 1);
        throw err;
    }
    lua_remove(L_, base);
}

void State::Start() {
    // Set before the hook runs, so scripts started by it already see the state as started, and it
    // stays set if the hook throws.
    started_ = true;
    lua_rawgeti(L_, LUA_REGISTRYINDEX, startRef_);
    RunProtected(0, 0);
}

void State::DoFile(std::string_view fileName) {
    LuaFileUtils* utils = fileUtils();
    std::optional<std::string> bytes;
    if (utils != nullptr) bytes = utils->ReadFile(fileName);
    if (!bytes) throw LuaError("cannot open " + LuaFileUtils::WithLuaSuffix(fileName));
    std::string chunkName = "@" + LuaFileUtils::WithLuaSuffix(fileName);
    DoString(*bytes, chunkName);
}

void State::DoString(std::string_view code, std::string_view chunkName) {
    int top = lua_gettop(L_);
    // A string_view need not end in a null character, which the chunk name must.
    std::string name(chunkName);
    if (luaL_loadbuffer(L_, code.data(), code.size(), name.c_str()) != 0) {
        std::string msg = lua_tostring(L_, -1) != nullptr ? lua_tostring(L_, -1) : "?";
        lua_settop(L_, top);
        throw LuaError(msg);
    }
    RunProtected(0, 0);
    lua_settop(L_, top);
}

Value State::Require(std::string_view module) {
    int top = lua_gettop(L_);
    lua_getglobal(L_, "require");
    lua_pushlstring(L_, module.data(), module.size());
    RunProtected(1, 1);
    Value v = Value::FromStack(L_, -1);
    lua_settop(L_, top);
    return v;
}

namespace {

// The value at a dotted name as `From(L, -1)` makes it (a default one when the look-up
// fails); the stack is left as it was. The look-up may run metamethods, so it counts as a
// native call into Lua.
template <class T, class From>
T LookUp(lua_State* L, std::string_view dottedName, From from) {
    // Counted before anything is pushed, so a throw at the depth limit leaves the stack untouched.
    const CallDepth depth;
    const int top = lua_gettop(L);
    lua_pushcfunction(L, &LookupDotted);
    lua_pushlstring(L, dottedName.data(), dottedName.size());
    T result;
    // No message handler is given, because an error is dropped along with its text.
    if (lua_pcall(L, 1, 1, 0) == 0) result = from(L, -1);
    lua_settop(L, top);
    return result;
}

}  // namespace

Value State::GetValue(std::string_view dottedName) const {
    return LookUp<Value>(L_, dottedName, [](lua_State* L, int i) { return Value::FromStack(L, i); });
}

LuaFunction State::GetFunction(std::string_view dottedName) const {
    return LookUp<LuaFunction>(L_, dottedName,
                               [](lua_State* L, int i) { return LuaFunction::FromStack(L, i); });
}

std::optional<std::vector<Value>> State::CallFunction(std::string_view dottedName,
                                                      const std::vector<Value>& args) {
    // A look-up that raised an error also arrives as an invalid function, so it is logged as
    // missing.
    LuaFunction f = GetFunction(dottedName);
    if (!f.IsValid()) {
        engine::Debug::LogWarning("Lua function " + std::string(dottedName) + " not exists");
        return std::nullopt;
    }
    return f.Invoke(args);
}

// nargs decides how many of a and b are passed: FixedUpdate uses 1, so its b is ignored.
void State::CallHook(int ref, int nargs, float a, float b) {
    lua_rawgeti(L_, LUA_REGISTRYINDEX, ref);
    if (nargs > 0) lua_pushnumber(L_, a);
    if (nargs > 1) lua_pushnumber(L_, b);
    RunProtected(nargs, 0);
}

void State::Update(float deltaTime, float unscaledDeltaTime) {
    CallHook(updateRef_, 2, deltaTime, unscaledDeltaTime);
}
void State::LateUpdate() {
    CallHook(lateUpdateRef_, 0, 0, 0);
}
void State::FixedUpdate(float fixedDeltaTime) {
    CallHook(fixedUpdateRef_, 1, fixedDeltaTime, 0);
}

void State::PushNamespace(std::string_view path) {
    lua_pushvalue(L_, LUA_GLOBALSINDEX);
    size_t start = 0;
    // For "A.B" the passes take "A" and then "B", with start going 0, 2, 4. An empty path skips
    // the loop and leaves the globals table. Either way exactly one table is added to the stack.
    while (start < path.size()) {
        size_t dot = path.find('.', start);
        if (dot == std::string_view::npos) dot = path.size();
        lua_pushlstring(L_, path.data() + start, dot - start);
        // Raw access bypasses metamethods, such as a guard on undefined globals, which could raise
        // an error outside a protected call.
        lua_rawget(L_, -2);
        // A value that is not a table is replaced by a new one, just like a missing part.
        if (!lua_istable(L_, -1)) {
            lua_pop(L_, 1);
            lua_newtable(L_);
            lua_pushlstring(L_, path.data() + start, dot - start);
            lua_pushvalue(L_, -2);
            lua_rawset(L_, -4);
        }
        lua_remove(L_, -2);
        start = dot + 1;
    }
}

}  // namespace brevin
