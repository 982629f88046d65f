#pragma once
// The one Lua state of the app. Creating it opens the standard libraries, the
// native modules "pb", "lpeg", "bit", "socket.core" (in that order), puts
// lua-cjson into the loaded-modules table as "cjson" and "cjson.safe", empties
// package.path and package.cpath, installs the one module searcher (through the
// current LuaFileUtils), and loads the base library (events, beat hooks,
// routines, value types). Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "brevin/core/binder/Registry.h"
#include "brevin/core/state/Lua.h"
#include "brevin/core/state/LuaFunction.h"
#include "brevin/core/state/StateCore.h"
#include "brevin/modules/LuaFileUtils.h"

namespace brevin {

class State {
public:
    State();
    ~State();
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    lua_State* L() const { return L_; }
    Registry& registry() { return *registry_; }
    const StateCorePtr& core() const { return core_; }
    // The State that made L (also from a coroutine of it), or null.
    static State* From(lua_State* L);

    // The start of the state: marks it started and resets the routine clock.
    void Start();
    bool IsStarted() const { return started_; }

    // Scripts are read through this file utility; without one, through
    // LuaFileUtils::Current().
    void SetFileUtils(std::shared_ptr<LuaFileUtils> utils) { fileUtils_ = std::move(utils); }
    LuaFileUtils* fileUtils() const;

    // Runs a script file read through the file utility. Throws LuaError.
    void DoFile(std::string_view fileName);
    // Runs a chunk of Lua text. Throws LuaError.
    void DoString(std::string_view code, std::string_view chunkName = "=(string)");
    // require(module); returns the module's value. Throws LuaError.
    Value Require(std::string_view module);

    // The function at a dotted name: each part before the last names a table
    // (from the globals), the last the member. Invalid when missing.
    LuaFunction GetFunction(std::string_view dottedName) const;
    // The value at a dotted name, as GetFunction looks it up (nil when missing).
    Value GetValue(std::string_view dottedName) const;
    // Calls the function at a dotted name. Missing: logs "Lua function {0} not
    // exists" and returns nothing. A Lua error throws LuaError.
    std::optional<std::vector<Value>> CallFunction(std::string_view dottedName,
                                                   const std::vector<Value>& args);

    // The native modules in the order they were opened into the loaded table.
    const std::vector<std::string>& OpenedModules() const { return openedModules_; }

    // Registers "socket.core" and "mime.core" as preloaded modules.
    void OpenLuaSocket();

    // The beat hooks (the base library raises UpdateBeat, LateUpdateBeat,
    // FixedUpdateBeat and resumes routines). Throw LuaError.
    void Update(float deltaTime, float unscaledDeltaTime);
    void LateUpdate();
    void FixedUpdate(float fixedDeltaTime);

    // Releases the references dropped since the last step. Returns how many.
    int ReleaseDropped() { return core_->ReleaseDropped(); }
    // A full collection cycle.
    void LuaGC() { lua_gc(L_, LUA_GCCOLLECT, 0); }
    // Live native references to Lua values (LuaRef, LuaFunction copies share one).
    int LiveReferences() const { return core_->LiveReferences(); }

    // Pushes the table at a namespace path ("" = the globals), creating missing parts.
    void PushNamespace(std::string_view path);
    // The binder's Lua helpers (a registry reference).
    int binderRef() const { return binderRef_; }
    int cacheRef() const { return cacheRef_; }

private:
    void Open();
    void OpenModules();
    void InstallSearcher();
    void LoadBaseLibrary();
    void CallHook(int ref, int nargs, float a, float b);
    void RunProtected(int nargs, int nresults);

    lua_State* L_ = nullptr;
    StateCorePtr core_;
    std::unique_ptr<Registry> registry_;
    std::shared_ptr<LuaFileUtils> fileUtils_;
    std::vector<std::string> openedModules_;
    int binderRef_ = LUA_NOREF;
    int cacheRef_ = LUA_NOREF;
    int updateRef_ = LUA_NOREF;
    int lateUpdateRef_ = LUA_NOREF;
    int fixedUpdateRef_ = LUA_NOREF;
    int startRef_ = LUA_NOREF;
    bool started_ = false;
};

}  // namespace brevin
