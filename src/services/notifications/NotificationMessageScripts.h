#pragma once
// Push messages and local notifications. For now only its place among the components of the manager object;
// its work comes with the notification bridge.

#include "engine/scene/Behaviour.h"

namespace DravikGame {

class NotificationMessageScripts : public engine::Behaviour {
public:
    NotificationMessageScripts() = default;
};

}  // namespace DravikGame
