#pragma once
// A value between minValue and maxValue (whole numbers when asked), set from
// code or by pressing and dragging along its rectangle; every change calls
// onValueChanged with the new value unless set without notice. The fill and
// handle rectangles follow the value through their anchors.

#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/ui/events/UIEvent.h"
#include "engine/ui/widgets/Selectable.h"

namespace engine {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    float minValue() const { return min_; }
    void set_minValue(float v);
    float maxValue() const { return max_; }
    void set_maxValue(float v);
    bool wholeNumbers() const { return whole_; }
    void set_wholeNumbers(bool v);
    Direction direction = Direction::LeftToRight;

    float value() const { return value_; }
    void set_value(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void set_normalizedValue(float v);
    FloatEvent& onValueChanged() { return onValueChanged_; }

    RectTransform* fillRect() const { return fill_.Get(); }
    void set_fillRect(RectTransform* r);
    RectTransform* handleRect() const { return handle_.Get(); }
    void set_handleRect(RectTransform* r);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

private:
    void Set(float v, bool notify);
    float Clamp(float v) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);

    FloatEvent onValueChanged_;
    Ref<RectTransform> fill_;
    Ref<RectTransform> handle_;
    float min_ = 0.0f;
    float max_ = 1.0f;
    float value_ = 0.0f;
    bool whole_ = false;
};

}  // namespace engine
