#pragma once
// The build's server settings record: bundle id, version, names and keys of the
// build, the resource mode, the hot-update switch and the configuration server.
// The signing-key passwords keep their fields for the settings format; they
// ship empty and are never logged.

#include <string>

#include "resources/bundles/paths/E_ResModel.h"

namespace DravikGame {

struct ServerSettings {
    std::string bundleId;
    std::string version;
    int versionCode = 0;
    std::string themeName;
    std::string GkGameName = "gk0403";
    int GkGameId = 1000403;
    std::string companyName;
    std::string productName;
    std::string fbName;
    std::string appleDevTeam;
    std::string AppsFlyerDevKey;
    std::string AppsFlyerAppID;
    std::string keyStoreFileName;
    std::string keyStorePass;
    std::string keyStoreAliasPass;
    std::string keyStoreProjectKey;
    std::string channel_Id;
    Ostrel::Game::E_ResModel environmentalType = Ostrel::Game::E_ResModel::persistentpath;
    bool asset_hot_update = false;
    std::string ConfigUrl;
    std::string SubFolderPath = "SenmorGameRes";
    std::string AndroidFileName = "AndroidGameLoadFile.xml";
    std::string IOSFileName = "IOSGameLoadFile.txt";
};

}  // namespace DravikGame
