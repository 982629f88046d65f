#pragma once
// Hands its pointer down event on, in order, to every object of eventHandlers
// (each receives it as its own pointer down).

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/events/EventHandlers.h"

class UIEventDeliverer_PointerDown : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    std::vector<engine::Ref<engine::GameObject>> eventHandlers;

    void OnPointerDown(engine::PointerEventData& eventData) override;
};
