#pragma once
// The sound manager: music and effects. For now only its place among the managers on the manager object; its
// work comes with the sound work.

#include "frame/mvc/Manager.h"

namespace DravikGame {

class SoundManager : public Manager {
public:
    SoundManager() = default;
};

}  // namespace DravikGame
