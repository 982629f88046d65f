#pragma once
// Settings record of the game-services plugin; nothing reads it.

#include <string>

namespace DravikGame {

struct GooglePlayGameConfig {
    std::string mConfigData;
    std::string mWebClientId;
    std::string mConstantDirectory = "Assets";
    std::string mClassName = "GPGSIds";
};

}  // namespace DravikGame
