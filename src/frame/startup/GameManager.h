#pragma once
// The manager that carries the app from its first frame to running scripts and
// then forwards the frame tick, pause and focus to the entry module.
//
// Its start step stores the device code, builds the content-server addresses,
// keeps its object across scene loads and the screen awake, has the panel
// manager build the UI root and open the update panel, and runs the hot
// update from the version file. Once the home module is current it sends
// "UNWANTED_UPDATE", hands over the bundle path map, loads the bundle manifest
// "abundleinfo" (not in the project-files mode) and then starts Lua in four
// steps, one frame apart, on the framework's common routine host: start the
// Lua state, run the entry module ("GameStart"), start the network manager,
// call "GameStart.Start"; only then is it initialized. The Lua start runs once
// per run, however often a check completes. In the script mode (a script
// folder is set) scripts come from that folder and the hot update is skipped.
//
// Each physics step steps the running hot update; pause and focus go to it
// first.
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
#include "frame/mvc/managers/Manager.h"
#include "frame/startup/HostConfig.h"

namespace Ostrel::AssetCheck {
class ResourceUpdate;
}

namespace DravikGame {

class GameManager : public Manager {
public:
    // The entry module and how calls into it go: the host configuration's.
    static const LuaEntry& Entry();

    GameManager() = default;

    bool initialized() const { return initialize; }

    // Opens the update panel, then starts the hot update.
    void OnStartGame();
    // Starts the hot update from the version file (Global.configUrl).
    void OnCheckStartLoad();
    // The update panel's OK button after a failed step: the whole check again,
    // straight on to the Lua start, without "UNWANTED_UPDATE".
    void ClickTipBtnReloadSource();

    // The hot update once the update panel is open, else null.
    Ostrel::AssetCheck::ResourceUpdate* resourceUpdate = nullptr;

    // The pause and focus handlers (Lua names "OnApplicationPause" and
    // "OnApplicationFocus").
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    static engine::Routine LuaStart(engine::Ref<GameManager> self);
    // Calls a function of the entry module by its dotted name; a Lua error
    // goes to the entry's error handler when it has one. False when the call
    // failed.
    bool CallEntry(const std::string& name);
    void StartLua();
    // The home module is current: path map, manifest, then the Lua start.
    void OnResourceInited();
    // The script mode with built content in the data or packaged folder: registers the files of
    // its home list, loads the manifest, then starts Lua; false when there is none.
    bool LoadBuiltContent();
    // The facade's Lua manager; std::logic_error when there is none.
    ::LuaManager& RequireLua();

    // The entry module's dotted names, made once (the frame tick uses one
    // every frame).
    struct EntryNames {
        std::string start, update, pauseTrue, pauseFalse, focusTrue, focusFalse;
    };
    EntryNames names_;
    bool initialize = false;
    bool luaStarted_ = false;
};

}  // namespace DravikGame
