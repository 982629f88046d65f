#pragma once
// An on/off control. A click or submit flips it (in a group that does not
// allow all off, an "on" member stays on); every change of isOn, also from
// code, calls onValueChanged with the new value unless set without notice.

#include "engine/scene/Ref.h"
#include "engine/ui/events/UIEvent.h"
#include "engine/ui/widgets/Selectable.h"
#include "engine/ui/widgets/ToggleGroup.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    // How the checkmark shows a change (data only: nothing is drawn).
    enum class ToggleTransition { None = 0, Fade = 1 };
    ToggleTransition toggleTransition = ToggleTransition::Fade;

    bool isOn() const { return isOn_; }
    void set_isOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    BoolEvent& onValueChanged() { return onValueChanged_; }
    // The checkmark (data only).
    Graphic* graphic() const { return graphic_.Get(); }
    void set_graphic(Graphic* g) { graphic_ = g; }
    ToggleGroup* group() const { return group_.Get(); }
    void set_group(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

protected:
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void Flip();

    BoolEvent onValueChanged_;
    Ref<Graphic> graphic_;
    Ref<ToggleGroup> group_;
    bool isOn_ = true;
};

}  // namespace engine
