#pragma once
// How the player hosts the app: the bindings every new Lua state gets, the
// components and managers the facade puts on the manager object, the script
// folder of the script mode and the entry module with its calls. The player
// installs one (the composition root's lists, src/app) before it makes the
// boot scene; the facade, the Lua manager and the game manager read it when
// they start. Tests reset it. Main thread only.

#include <exception>
#include <functional>
#include <string>

namespace brevin {
class State;
}
namespace engine {
class GameObject;
}

namespace DravikGame {

class AppFacade;

// The entry module and how calls into it go. The player's script mode names
// its own module, calls only the functions the module has, and takes the Lua
// errors of these calls instead of the engine's error log.
struct LuaEntry {
    std::string module = "GameStart";
    // Calls a function only when the module has it (no "not exists" line).
    bool onlyPresent = false;
    // Receives a Lua error of the Lua start or of a forwarded call; unset:
    // the error is raised out of that step or tick.
    std::function<void(const std::exception&)> onError;
};

struct HostConfig {
    // Binds the classes into a new state (the player's ordered table of
    // bindings); unset: the state gets only its own libraries.
    std::function<void(brevin::State&)> bindings;
    // Adds the components of AddAndroidCallback (the head image) to the
    // manager object; unset: none.
    std::function<void(engine::GameObject&)> androidCallback;
    // Adds the app's managers to the facade in start-up order, each under its
    // class name (AppFacade::StartUp); unset: none.
    std::function<void(AppFacade&)> managers;
    // A folder searched before the standard script folders; it also puts the
    // loader in the file mode. Empty: none.
    std::string scriptFolder;
    LuaEntry entry;

    static void Install(HostConfig config);
    static const HostConfig& Current();
    // Back to the defaults: no bindings, no managers, no script folder, "GameStart".
    static void Reset();
};

}  // namespace DravikGame
