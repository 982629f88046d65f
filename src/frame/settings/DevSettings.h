#pragma once
// Development settings of the editor build. Nothing in the running app reads it.

#include <string>
#include <vector>

#include "frame/settings/ServerSettings.h"

struct DevSettings {
    DravikGame::ServerSettings ServerSettings;
    std::vector<std::string> BundleFolders;
    bool useEquipmentCode = false;
    std::string EquipmentCode;
    bool EditorGameViewChange = true;
};
