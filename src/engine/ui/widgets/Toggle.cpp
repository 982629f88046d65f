#include "engine/ui/widgets/Toggle.h"

#include "engine/ui/widgets/ToggleGroup.h"

namespace engine {

void Toggle::set_group(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
    group_ = group;
    if (group != nullptr) {
        group->RegisterToggle(this);
        if (isOn_) group->NotifyToggleOn(this, true);
    }
}

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value) return;
    isOn_ = value;
    if (ToggleGroup* g = group_.Get(); g != nullptr && value) g->NotifyToggleOn(this, notify);
    if (notify) onValueChanged_.Invoke(isOn_);
}

void Toggle::Flip() {
    if (!IsInteractable()) return;
    ToggleGroup* g = group_.Get();
    if (isOn_ && g != nullptr && !g->allowSwitchOff) return;
    set_isOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    Flip();
}

void Toggle::OnSubmit(BaseEventData&) {
    Flip();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
}

}  // namespace engine
