// dravik: the headless player. The composition root: the only place that wires
// the engine, the Lua runtime and the system together.

#include <cstdlib>
#include <iostream>
#include <string>

#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "frame/AppConst.h"
#include "player/PlayerFolders.h"

int main(int argc, char** argv) {
    int frames = 10;
    PlayerFolders folders = PlayerFolders::Defaults();
    std::string settingsFile;  // the deployment's settings (store page, hosts, signing key)
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--frames" && i + 1 < argc) {
            frames = std::atoi(argv[++i]);
        } else if (arg == "--settings" && i + 1 < argc) {
            settingsFile = argv[++i];
        } else if (folders.TakeOption(argc, argv, i)) {
        } else if (arg == "--help" || arg == "-h") {
            std::cout << "usage: dravik [--frames N] [--settings FILE]" << PlayerFolders::kUsage << "\n";
            return 0;
        } else {
            std::cerr << "dravik: unknown option " << arg << "\n";
            return 2;
        }
    }
    if (!folders.Apply()) return 1;
    if (!settingsFile.empty() && !AppConst::LoadSettingsFile(settingsFile)) return 1;
    for (int f = 1; f <= frames; ++f) engine::Debug::Log("frame " + std::to_string(f));
    engine::PlayerPrefs::Save();
    return 0;
}
