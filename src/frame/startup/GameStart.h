#pragma once
// The start-up component, carried by the boot scene's object "root". When it is
// created it pins the resource and script modes to the app's data folder; when
// it starts it installs the framework's log sink and routine runners, keeps its
// object across scene loads, sets the frame rate to 28, adds the app root and
// starts the facade, which adds every manager. Then, once per frame, it drives
// the framework's frame driver. Main thread only.

#include "engine/scene/Behaviour.h"

namespace DravikGame {

class GameStart : public engine::Behaviour {
public:
    GameStart() = default;

    // The build settings' hot-update switch, read back after the creation step set it.
    bool asset_hot_update = false;

    void InitSdk3th() {}

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override {}
};

}  // namespace DravikGame
