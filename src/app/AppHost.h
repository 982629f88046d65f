#pragma once
// The composition root's host configuration and settings: what the player (and
// the tests that boot the whole app) install before the boot scene is made.

#include <filesystem>

#include "frame/startup/HostConfig.h"

// Every Lua binding area (RegisterLuaBindings), the head image on the manager
// object and the app's managers in start-up order (ForEachAppManager); the
// script folder and the entry module are left at their defaults.
DravikGame::HostConfig AppHostConfig();

// Reads the deployment settings file with the sections of every area: the app
// core's (AppConst::LoadSettingsFile) and the service bridges' keys and ids.
bool LoadAppSettingsFile(const std::filesystem::path& file);
