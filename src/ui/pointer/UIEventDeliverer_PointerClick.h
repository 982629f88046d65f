#pragma once
// Hands its pointer click event on, in order, to every object of eventHandlers
// (each receives it as its own pointer click).

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/events/EventHandlers.h"

class UIEventDeliverer_PointerClick : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    std::vector<engine::Ref<engine::GameObject>> eventHandlers;

    void OnPointerClick(engine::PointerEventData& eventData) override;
};
