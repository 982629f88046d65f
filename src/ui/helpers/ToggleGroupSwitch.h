#pragma once
// Swaps a toggle between its check mark and its label: on shows the child
// "Background/Checkmark" and hides "Label", off the other way round.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/widgets/Toggle.h"

class ToggleGroupSwitch : public engine::Behaviour {
public:
    engine::Ref<engine::Toggle> m_toggle;

protected:
    void Start() override;

private:
    void Switch(bool on);
};
