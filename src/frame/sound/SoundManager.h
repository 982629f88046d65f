#pragma once
// The sound manager: music and effects. For now its place among the managers
// on the manager object and the one-shot effect call that the UI's click
// sounds use; the playing itself comes with the sound work.

#include <string>

#include "frame/mvc/Manager.h"

namespace DravikGame {

class SoundManager : public Manager {
public:
    SoundManager() = default;

    // Plays the effect `name` from the bundle once.
    virtual void PlayEffect(const std::string& bundle, const std::string& name);
};

}  // namespace DravikGame
