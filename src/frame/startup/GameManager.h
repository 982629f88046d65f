#pragma once
// The manager that carries the app from its first frame to running scripts and
// then forwards the frame tick, pause and focus to the entry module.
//
// Its start step stores the device code, keeps its object across scene loads
// and the screen awake, and then starts Lua in four steps, one frame apart, on
// the framework's common routine host: start the Lua state, run the entry
// module ("GameStart"), start the network manager, call "GameStart.Start";
// only then is it initialized. The UI root, the update panel, the hot update
// and the bundle manifest that come before the Lua start are not there yet:
// for now the Lua start follows the start step at once.
//
// Once initialized, every frame calls "GameStart.Update"; a pause change calls
// "GameStart.Pause(true)" or "GameStart.Pause(false)" (the member of that name)
// and always, also before, "GlobalListener.OnApplicationPauseManager" with the
// flag; a focus change calls "GameStart.Focus(true)" or "GameStart.Focus(false)".
// Main thread only.

#include <exception>
#include <functional>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "frame/mvc/Manager.h"
#include "frame/startup/HostConfig.h"

namespace DravikGame {

class GameManager : public Manager {
public:
    // The entry module and how calls into it go: the host configuration's.
    static const LuaEntry& Entry();

    GameManager() = default;

    bool initialized() const { return initialize; }

    // The pause and focus handlers (Lua names "OnApplicationPause" and
    // "OnApplicationFocus").
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static engine::Routine LuaStart(engine::Ref<GameManager> self);
    // Calls a function of the entry module by its dotted name; a Lua error
    // goes to the entry's error handler when it has one. False when the call
    // failed.
    bool CallEntry(const std::string& name);
    void StartLua();
    // The facade's Lua manager; std::logic_error when there is none.
    ::LuaManager& RequireLua();

    // The entry module's dotted names, made once (the frame tick uses one
    // every frame).
    struct EntryNames {
        std::string start, update, pauseTrue, pauseFalse, focusTrue, focusFalse;
    };
    EntryNames names_;
    bool initialize = false;
};

}  // namespace DravikGame
