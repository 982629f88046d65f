#pragma once
// Where resources and scripts are read from.

#include <cstdint>

namespace Ostrel::Game {

enum class E_ResModel : std::int32_t {
    assetdatabase = 1,    // the project files; no bundles
    persistentpath = 2,   // downloaded files under the persistent data path
    streamingassets = 3,  // the packaged files
};

}  // namespace Ostrel::Game
