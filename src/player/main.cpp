// dravik: the headless player. The composition root: the only place that wires
// the engine, the Lua runtime and the system together.

#include <cstdlib>
#include <iostream>
#include <string>

#include "engine/core/Debug.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/SteadyClock.h"
#include "engine/web/WebClient.h"
#include "frame/AppConst.h"
#include "player/FrameRunner.h"
#include "player/PlayerFolders.h"
#include "player/SampleRoot.h"

int main(int argc, char** argv) {
    FrameRunner runner;
    PlayerFolders folders = PlayerFolders::Defaults();
    std::string settingsFile;  // the deployment's settings (store page, hosts, signing key)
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
        } else if (arg == "--unpaced") {
            runner.paced = false;
        } else if (arg == "--settings" && i + 1 < argc) {
            settingsFile = argv[++i];
        } else if (folders.TakeOption(argc, argv, i)) {
        } else if (arg == "--help" || arg == "-h") {
            std::cout << "usage: dravik [--frames N] [--unpaced] [--settings FILE]" << PlayerFolders::kUsage
                      << "\n";
            return 0;
        } else {
            std::cerr << "dravik: unknown option " << arg << "\n";
            return 2;
        }
    }
    if (!folders.Apply()) return 1;
    if (!settingsFile.empty() && !AppConst::LoadSettingsFile(settingsFile)) return 1;

    engine::SteadyClock clock;
    engine::Scene scene;
    engine::PlayerLoop loop(scene, clock);
    engine::WebClient::Instance().AttachTo(loop);
    engine::GameObject::Create("root")->AddComponent<SampleRoot>();
    runner.Run(loop);
    engine::PlayerPrefs::Save();
    return 0;
}
