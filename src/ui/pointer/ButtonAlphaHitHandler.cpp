/*
 * Awake takes the button from its own object, replacing any earlier reference, and Start hands the
 * threshold over if the target graphic is an Image.
 */
#include "ui/pointer/ButtonAlphaHitHandler.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"

void ButtonAlphaHitHandler::Awake() {
    _button = gameObject()->GetComponent<engine::Button>();
}

void ButtonAlphaHitHandler::Start() {
    engine::Button* button = _button.Get();
    if (button == nullptr) return;
    if (auto* image = dynamic_cast<engine::Image*>(button->targetGraphic()))
        image->alphaHitTestMinimumThreshold = _minimumThreshold;
}
