/*
 * Ends a flight: the callback runs first, while the object is still active.
 */
#include "ui/paths/BaseMove.h"

#include "engine/scene/GameObject.h"

namespace DravikGame {

void BaseMove::Arrive() {
    if (p_arrive_callback) p_arrive_callback();
    gameObject()->SetActive(false);
}

}  // namespace DravikGame
