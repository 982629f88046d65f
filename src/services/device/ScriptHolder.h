#pragma once
// Receives the device id that the native side sends by name to the object
// carrying this component, and stores it through Util.UUID (which recomputes
// the device code). Main thread.

#include <string>

#include "engine/scene/Behaviour.h"

class ScriptHolder : public engine::Behaviour {
public:
    void GetUUID(const std::string& uuid);
};

// An empty holder.
class UUIDToolExtern {
public:
    UUIDToolExtern() = default;
};
