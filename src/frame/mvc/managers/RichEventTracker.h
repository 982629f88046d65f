#pragma once
// What the panels need of the attribution events' manager ("AFEventManager"):
// a rich event tracked by name. The manager that tracks them derives from it;
// the panels find it through the facade by that name.

#include <string>

namespace DravikGame {

class RichEventTracker {
public:
    virtual void OnTrackRichEvent(const std::string& eventName) = 0;

protected:
    ~RichEventTracker() = default;
};

}  // namespace DravikGame
