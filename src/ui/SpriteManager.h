#pragma once
// Loads and caches textures and sprites. For now only its place among the managers on the manager object; its
// work comes with the sprite cache.

#include "frame/mvc/managers/Manager.h"

namespace DravikGame {

class SpriteManager : public DravikGame::Manager {
public:
    SpriteManager() = default;
};

}  // namespace DravikGame
