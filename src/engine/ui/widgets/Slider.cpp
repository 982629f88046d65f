#include "engine/ui/widgets/Slider.h"

#include <cmath>

#include "engine/scene/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/events/EventData.h"
#include "engine/ui/graphics/Canvas.h"

namespace engine {

float Slider::Clamp(float v) const {
    v = std::fmin(std::fmax(v, std::fmin(min_, max_)), std::fmax(min_, max_));
    return whole_ ? std::round(v) : v;
}

void Slider::set_minValue(float v) {
    min_ = v;
    Set(value_, true);
    UpdateVisuals();
}
void Slider::set_maxValue(float v) {
    max_ = v;
    Set(value_, true);
    UpdateVisuals();
}
void Slider::set_wholeNumbers(bool v) {
    whole_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::Set(float v, bool notify) {
    const float next = Clamp(v);
    if (next == value_) return;
    value_ = next;
    UpdateVisuals();
    if (notify) onValueChanged_.Invoke(value_);
}

float Slider::normalizedValue() const {
    if (max_ == min_) return 0.0f;
    const float t = (value_ - min_) / (max_ - min_);
    return std::fmin(std::fmax(t, 0.0f), 1.0f);
}

void Slider::set_normalizedValue(float v) {
    v = std::fmin(std::fmax(v, 0.0f), 1.0f);
    set_value(min_ + (max_ - min_) * v);
}

void Slider::set_fillRect(RectTransform* r) {
    fill_ = r;
    UpdateVisuals();
}
void Slider::set_handleRect(RectTransform* r) {
    handle_ = r;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    const bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const float t = normalizedValue();
    auto axis = [vertical](Vector2 v, float value) {
        if (vertical)
            v.y = value;
        else
            v.x = value;
        return v;
    };
    if (RectTransform* fill = fill_.Get()) {
        Vector2 mn = fill->anchorMin(), mx = fill->anchorMax();
        if (reverse) {
            mn = axis(mn, 1.0f - t);
            mx = axis(mx, 1.0f);
        } else {
            mn = axis(mn, 0.0f);
            mx = axis(mx, t);
        }
        fill->set_anchorMin(mn);
        fill->set_anchorMax(mx);
    }
    if (RectTransform* handle = handle_.Get()) {
        const float p = reverse ? 1.0f - t : t;
        handle->set_anchorMin(axis(handle->anchorMin(), p));
        handle->set_anchorMax(axis(handle->anchorMax(), p));
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    // The area the handle (or else the fill) slides in; without either, the slider's own rectangle.
    const RectTransform* area = dynamic_cast<const RectTransform*>(transform());
    if (RectTransform* h = handle_.Get(); h != nullptr && h->parent() != nullptr)
        area = dynamic_cast<const RectTransform*>(h->parent());
    else if (RectTransform* f = fill_.Get(); f != nullptr && f->parent() != nullptr)
        area = dynamic_cast<const RectTransform*>(f->parent());
    if (area == nullptr) return;
    const Canvas* canvas = Canvas::Of(gameObject());
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
            area, eventData.position, canvas != nullptr ? canvas->eventCamera() : nullptr, local))
        return;
    const Rect r = area->rect();
    const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    const bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const float size = vertical ? r.height : r.width;
    if (size <= 0.0f) return;
    float t = vertical ? (local.y - r.yMin()) / size : (local.x - r.xMin()) / size;
    t = std::fmin(std::fmax(t, 0.0f), 1.0f);
    set_normalizedValue(reverse ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

}  // namespace engine
