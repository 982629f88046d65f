#pragma once
// Plays the start-up logo movie on start: from an address, the downloaded
// copy in the data folder when there is one, else the packaged copy; or the
// player's own clip. The player stops when the movie reaches its end.

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/video/VideoPlayer.h"

class GameLogo : public engine::Behaviour {
public:
    engine::Ref<engine::VideoPlayer> vPlayer;
    std::string MovieName = "logo.mp4";
    bool isPlayMovie = true;
    bool isUrl = true;

protected:
    void Start() override;
};
