#pragma once
// Owns the app's one Lua state. When the facade adds it, it creates the script
// loader and the state (standard libraries, the native modules "pb", "lpeg",
// "bit", "socket.core", lua-cjson as "cjson" and "cjson.safe", the base
// library with events, beat hooks and routines) and binds the system's and the
// engine's classes through the host configuration's bindings (HostConfig,
// installed by the player); its script folder, when set, is searched first
// and puts the loader in the file mode. InitStart sets the
// script search paths, feeds the script bundles to the loader, starts the state
// and adds the beat component. Afterwards the manager runs files and calls Lua
// functions by dotted name for the rest of the system. Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "brevin/core/state/LuaFunction.h"
#include "engine/scene/Ref.h"
#include "frame/mvc/managers/Manager.h"

namespace brevin {
class State;
class LuaBeat;
}  // namespace brevin

namespace DravikGame {
class LuaLoader;
}

class LuaManager : public DravikGame::Manager {
public:
    LuaManager();
    ~LuaManager() override;

    // The state, or null once closed.
    brevin::State* getLuaState() const { return lua.get(); }
    DravikGame::LuaLoader* scriptLoader() const { return loader.get(); }
    brevin::LuaBeat* beat() const;

    // Search paths (packaged folder + "/lua/", then the data folder + "lua/"),
    // the script bundles when the loader reads bundles, the state's start, the
    // beat component. Throws std::logic_error once closed.
    void InitStart();
    // Runs the script file through the loader. A Lua error throws
    // brevin::LuaError (message and traceback); so does a missing file.
    // Throws std::logic_error once closed.
    void DoFile(std::string_view filename);
    // Calls the function at the dotted name (tables from the globals, the last
    // part the member) and returns its results. A missing function writes
    // "Lua function {0} not exists" and gives no results; a Lua error throws
    // brevin::LuaError. Throws std::logic_error once closed.
    std::vector<brevin::Value> CallFunction(std::string_view funcName,
                                            const std::vector<brevin::Value>& args = {});
    // A full collection cycle; nothing once closed.
    void LuaGC();
    // Destroys the beat component and disposes the state; the loader goes with
    // it. A second call does nothing. While a script of the state runs (a
    // script called Close, or native code it called), the state cannot be
    // disposed under it: it closes at the manager's next frame step instead.
    void Close();
    // Registers "socket.core" and "mime.core" as preloaded modules.
    void OpenLuaSocket();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::unique_ptr<brevin::State> lua;
    std::shared_ptr<DravikGame::LuaLoader> loader;
    engine::Ref<engine::Component> loop;
    bool closeRequested_ = false;
};
