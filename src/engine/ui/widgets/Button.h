#pragma once
// A button: a click (or a submit while selected) on an interactable button
// calls its onClick listeners.

#include "engine/ui/events/UIEvent.h"
#include "engine/ui/widgets/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    ClickEvent& onClick() { return onClick_; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

private:
    void Press();
    ClickEvent onClick_;
};

}  // namespace engine
