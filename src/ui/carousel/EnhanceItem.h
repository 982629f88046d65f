#pragma once
// An item of the carousel (EnhanceScrollView). For now only its place as the
// carousel's item type; its placement along the curves comes with the carousel.

#include "engine/scene/Behaviour.h"

namespace DravikGame {

class EnhanceItem : public engine::Behaviour {
public:
    EnhanceItem() = default;
};

}  // namespace DravikGame
