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

#include "app/AppHost.h"
#include "app/HostComponents.h"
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
#include "frame/startup/GameManager.h"
#include "frame/startup/GameStart.h"
#include "frame/startup/HostConfig.h"
#include "player/FrameRunner.h"
#include "player/PlayerFolders.h"
#include "player/RunSummary.h"

namespace {

const std::string kUsage = std::string("usage: dravik [--frames N] [--unpaced] [--settings FILE] ") +
                           "[--lua-dir DIR --main MODULE]" + PlayerFolders::kUsage + " [--help] [--version]";

}  // namespace

int main(int argc, char** argv) {
    FrameRunner runner;
    bool framesGiven = false;
    PlayerFolders folders = PlayerFolders::Defaults();
    std::string settingsFile;  // the deployment's settings (store page, hosts, signing key)
    std::string luaDir;        // script mode: the scripts' folder
    std::string mainModule;    // script mode: the entry module
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        const bool takesValue = arg == "--frames" || arg == "--settings" || arg == "--lua-dir" ||
                                arg == "--main" || PlayerFolders::TakesValue(arg);
        if (takesValue && i + 1 >= argc) {
            std::cerr << "dravik: " << arg << " needs a value\n" << kUsage << "\n";
            return 2;
        }
        if (arg == "--frames") {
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
        } else if (arg == "--settings") {
            settingsFile = argv[++i];
        } else if (arg == "--lua-dir") {
            luaDir = argv[++i];
        } else if (arg == "--main") {
            mainModule = argv[++i];
        } else if (folders.TakeOption(argc, argv, i)) {
        } else if (arg == "--help" || arg == "-h") {
            std::cout << kUsage << "\n"
                      << "Runs the app headless: the hot update against the content server of the built-in\n"
                      << "settings, then the Lua entry module \"GameStart\" (README.md, docs/).\n";
            return 0;
        } else if (arg == "--version") {
            std::cout << "dravik " << DRAVIK_VERSION << "\n";
            return 0;
        } else {
            std::cerr << "dravik: unknown option " << arg << "\n" << kUsage << "\n";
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
    // The plain mode starts from the built-in resources: without their build settings it
    // has no content server to ask.
    if (!scriptMode && !folders.HasBuildSettings()) {
        std::cerr << "dravik: no built-in resources in " << folders.resources
                  << " (BuildServerSettings.json is missing): give --resources DIR (the content tool's "
                     "OUT/builtin), or run scripts with --lua-dir DIR --main MODULE\n";
        return 2;
    }
    if (!folders.Apply()) return 1;
    if (!settingsFile.empty() && !LoadAppSettingsFile(settingsFile)) return 1;

    int status = 0;
    RunSummary summary;
    RegisterHostComponents();
    DravikGame::HostConfig host = AppHostConfig();
    if (scriptMode) {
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
    bool luaStarted = false;
    runner.afterFrame = [&luaStarted, &runner] {
        if (luaStarted || !runner.boot) return;
        const auto* game = runner.boot->GetComponent<DravikGame::GameManager>();
        luaStarted = game != nullptr && game->initialized();
    };
    runner.beforeShutdown = [&summary] { summary.Stop(); };
    const FrameRunner::End end = runner.Run(loop);
    engine::PlayerPrefs::Save();
    if (end == FrameRunner::End::BootGone) status = 1;
    // A plain run that never reached the Lua start did not do its job: a smoke test sees it in
    // the status and the last line says why.
    if (!scriptMode && !luaStarted && end != FrameRunner::End::Signal) status = 1;
    std::cerr << summary.FinalLine(!scriptMode, luaStarted, runner.frames) << "\n";
    return status;
}
