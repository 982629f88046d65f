#pragma once
// Attribution events (registered by the facade as "AFEventManager"): a named
// event whose values are the dictionary manager's string dictionary at the
// moment of the call; callers fill the dictionary first. Main thread.

#include <string>

#include "frame/mvc/managers/Manager.h"
#include "frame/mvc/managers/RichEventTracker.h"

namespace DravikGame {

class AFEventManager : public DravikGame::Manager, public RichEventTracker {
public:
    AFEventManager() = default;

    void OnTrackRichEvent(const std::string& eventName) override;
};

}  // namespace DravikGame
