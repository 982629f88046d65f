// dravik: the headless player. The composition root: the only place that wires
// the engine, the Lua runtime and the system together.
//
// It boots the real start-up: the boot scene's object "root" carries GameStart,
// whose facade adds every manager; the Lua manager's new state gets every
// binding of the app. In the script mode (--lua-dir DIR --main MODULE) scripts
// are read from DIR in the file mode, MODULE is the entry module, and an
// uncaught Lua error of the entry module ends the run with its traceback.
// SIGTERM, SIGHUP and SIGINT stop it cleanly after the current frame.

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <utility>

#include "brevin/modules/LuaFileUtils.h"
#include "engine/app/Application.h"
#include "engine/core/AsyncPump.h"
#include "engine/core/Debug.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/SteadyClock.h"
#include "engine/web/WebClient.h"
#include "frame/settings/AppConst.h"
#include "frame/startup/GameStart.h"
#include "frame/startup/HostComponents.h"
#include "frame/startup/HostConfig.h"
#include "player/FrameRunner.h"
#include "player/Headless.h"
#include "player/LuaBindings.h"
#include "player/PlayerFolders.h"

int main(int argc, char** argv) {
    FrameRunner runner;
    bool framesGiven = false;
    PlayerFolders folders = PlayerFolders::Defaults();
    std::string settingsFile;  // the deployment's settings (store page, hosts, signing key)
    std::string luaDir;        // script mode: the scripts' folder
    std::string mainModule;    // script mode: the entry module
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--frames" && i + 1 < argc) {
            char* end = nullptr;
            long n = std::strtol(argv[++i], &end, 10);
            if (end == argv[i] || *end != '\0' || n < 0 || n > 1000000000) {
                std::cerr << "dravik: --frames takes a whole number (0: until quit), not " << argv[i] << "\n";
                return 2;
            }
            runner.frames = static_cast<int>(n);
            framesGiven = true;
        } else if (arg == "--unpaced") {
            runner.paced = false;
        } else if (arg == "--settings" && i + 1 < argc) {
            settingsFile = argv[++i];
        } else if (arg == "--lua-dir" && i + 1 < argc) {
            luaDir = argv[++i];
        } else if (arg == "--main" && i + 1 < argc) {
            mainModule = argv[++i];
        } else if (folders.TakeOption(argc, argv, i)) {
        } else if (arg == "--help" || arg == "-h") {
            std::cout
                << "usage: dravik [--frames N] [--unpaced] [--settings FILE] [--lua-dir DIR --main MODULE]"
                << PlayerFolders::kUsage << "\n";
            return 0;
        } else {
            std::cerr << "dravik: unknown option " << arg << "\n";
            return 2;
        }
    }
    const bool scriptMode = !luaDir.empty() || !mainModule.empty();
    if (scriptMode) {
        std::error_code ec;
        if (luaDir.empty() || mainModule.empty()) {
            std::cerr << "dravik: the script mode takes both --lua-dir DIR and --main MODULE\n";
            return 2;
        }
        if (!std::filesystem::is_directory(luaDir, ec)) {
            std::cerr << "dravik: --lua-dir " << luaDir << " is not a folder\n";
            return 2;
        }
        if (!brevin::LuaFileUtils::IsSafeName(mainModule)) {
            std::cerr << "dravik: --main takes a module name inside the script folder, not " << mainModule
                      << "\n";
            return 2;
        }
        luaDir = std::filesystem::absolute(luaDir, ec).string();
        if (!framesGiven) runner.frames = 0;  // until the scripts quit
    }
    if (!folders.Apply()) return 1;
    if (!settingsFile.empty() && !AppConst::LoadSettingsFile(settingsFile)) return 1;

    int status = 0;
    RegisterHostComponents();
    DravikGame::HostConfig host;
    host.bindings = &RegisterLuaBindings;
    if (scriptMode) {
        // Scripts of the script mode also get the headless input module.
        host.bindings = [](brevin::State& state) {
            RegisterLuaBindings(state);
            RegisterHeadlessLua(state);
        };
        host.scriptFolder = luaDir;
        host.entry = {mainModule, true, [&status](const std::exception& e) {
                          std::cerr << "dravik: uncaught Lua error\n" << e.what() << "\n";
                          status = 1;
                          engine::Application::Quit();
                      }};
    }
    DravikGame::HostConfig::Install(std::move(host));

    engine::SteadyClock clock;
    engine::Scene scene;
    engine::PlayerLoop loop(scene, clock);
    engine::WebClient::Instance().AttachTo(loop);
    engine::AsyncPump::Instance().AttachTo(loop);
    engine::GameObject* root = engine::GameObject::Create("root");
    root->AddComponent<DravikGame::GameStart>();
    runner.boot = engine::Ref<engine::GameObject>(root);
    FrameRunner::StopOnSignals();
    // A stop signal ends the run as a quit does: the preferences are saved and the status is 0.
    // Without the boot object nothing of the app is left to run: that ends it with a failure.
    const FrameRunner::End end = runner.Run(loop);
    engine::PlayerPrefs::Save();
    if (end == FrameRunner::End::BootGone) status = 1;
    return status;
}
