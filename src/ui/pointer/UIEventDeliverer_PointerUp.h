#pragma once
// Hands its pointer up event on, in order, to every object of eventHandlers
// (each receives it as its own pointer up).

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/events/EventHandlers.h"

class UIEventDeliverer_PointerUp : public engine::Behaviour, public engine::IPointerUpHandler {
public:
    std::vector<engine::Ref<engine::GameObject>> eventHandlers;

    void OnPointerUp(engine::PointerEventData& eventData) override;
};
