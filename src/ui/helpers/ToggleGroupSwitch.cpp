#include "ui/helpers/ToggleGroupSwitch.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void ToggleGroupSwitch::Start() {
    m_toggle = GetComponent<engine::Toggle>();
    engine::Toggle* toggle = m_toggle.Get();
    if (toggle == nullptr) return;
    const engine::Ref<ToggleGroupSwitch> self(this);
    toggle->onValueChanged().AddListener([self](bool on) {
        if (auto* s = self.Get()) s->Switch(on);
    });
}

void ToggleGroupSwitch::Switch(bool on) {
    if (auto* mark = transform()->Find("Background/Checkmark")) mark->gameObject()->SetActive(on);
    if (auto* label = transform()->Find("Label")) label->gameObject()->SetActive(!on);
}
