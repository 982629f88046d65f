/*
 * Moves a content rectangle within a view by writing its anchored position. UpdateBounds expresses
 * both rectangles in the view's local space, and the limits, the normalized position and the
 * change test all work on those bounds, so they must be refreshed after each move. Dragging sets
 * the position directly from the pointer; LateUpdate springs or glides the content when no drag is
 * on, measures the velocity while one is, and finally reports changes against the values stored by
 * UpdatePrevData.
 */
#include "engine/ui/widgets/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/scene/RectTransform.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/events/EventData.h"
#include "engine/ui/graphics/Canvas.h"

namespace engine {

namespace {
float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
// Turns an overshoot into a damped one that approaches viewSize but never reaches it, keeping the
// sign. An overshoot of 100 in a view of 200 gives (1 - 1 / 1.275) x 200, about 43.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}
// A critically damped spring toward target, reaching it in about smoothTime.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // The floor keeps omega finite when the smoothing time is zero. dt must be above zero, because
    // the overshoot branch divides by it.
    smoothTime = std::fmax(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the step passed the target or started on it: the value then lands exactly there
    // with zero speed, so the spring doesn't oscillate.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        speed = (out - target) / dt;
    }
    return out;
}
}  // namespace

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport_.Get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = ViewRect();
    RectTransform* content = content_.Get();
    if (view == nullptr) return;
    const Rect vr = view->rect();
    view_ = {vr.min(), vr.max()};
    if (content == nullptr) {
        contentBounds_ = {};
        return;
    }
    // The content's corners in the viewport's local space.
    const Rect cr = content->rect();
    Vector3 a = view->InverseTransformPoint(content->TransformPoint(Vector3(cr.xMin(), cr.yMin(), 0.0f)));
    Vector3 b = view->InverseTransformPoint(content->TransformPoint(Vector3(cr.xMax(), cr.yMax(), 0.0f)));
    // Sorted by component, because a negative scale can swap the two corners.
    Bounds c{{std::fmin(a.x, b.x), std::fmin(a.y, b.y)}, {std::fmax(a.x, b.x), std::fmax(a.y, b.y)}};
    // A content smaller than the view counts as the view's size, around its pivot.
    const Vector2 pivot = content->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // Pads the bounds to at least the view's size, so CalculateOffset can't find a gap on both
        // sides. With a view 100 wide, content 60 wide and pivot x 0, all 40 go to the right and
        // the content rests at the left edge.
        const float excess = At(view_.size(), axis) - At(c.size(), axis);
        if (excess > 0.0f) {
            At(c.min, axis) -= excess * At(pivot, axis);
            At(c.max, axis) += excess * (1.0f - At(pivot, axis));
        }
    }
    contentBounds_ = c;
}

// Returns the correction that makes the content cover the view again after a move by delta; zero
// on a disabled axis or when nothing is exposed. With a view of 0..100 and content of 0..300, a
// delta of 20 exposes the low side and gives -20.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        const float mn = At(contentBounds_.min, axis) + At(delta, axis);
        const float mx = At(contentBounds_.max, axis) + At(delta, axis);
        if (mn > At(view_.min, axis))
            At(offset, axis) = At(view_.min, axis) - mn;
        else if (mx < At(view_.max, axis))
            At(offset, axis) = At(view_.max, axis) - mx;
    }
    return offset;
}

// Moves the content on the enabled axes only, then refreshes the bounds so that later reads in the
// same frame match the new position.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = content_.Get();
    if (content == nullptr) return;
    const Vector2 now = content->anchoredPosition();
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (position == now) return;
    content->set_anchoredPosition(position);
    UpdateBounds();
}

float ScrollRect::NormalizedOf(int axis) {
    UpdateBounds();
    const float contentSize = At(contentBounds_.size(), axis);
    const float viewSize = At(view_.size(), axis);
    // Without any travel the division below would be by zero or a negative size, so the result is
    // just one end or the other.
    if (contentSize <= viewSize || std::fabs(contentSize - viewSize) < 1e-4f)
        return At(view_.min, axis) > At(contentBounds_.min, axis) ? 1.0f : 0.0f;
    // The share of the travel lying below the view's minimum: a view of 0..100 and content of
    // -50..250 give 50 / 200 = 0.25.
    return (At(view_.min, axis) - At(contentBounds_.min, axis)) / (contentSize - viewSize);
}

void ScrollRect::SetNormalized(float value, int axis) {
    RectTransform* content = content_.Get();
    if (content == nullptr) return;
    UpdateBounds();
    const float hidden = At(contentBounds_.size(), axis) - At(view_.size(), axis);
    // Inverse of NormalizedOf: 0.25 with 200 hidden puts the content's minimum 50 below the
    // view's. The value isn't clamped, and the position is written directly, so this also works on
    // an axis disabled for dragging.
    const float contentMin = At(view_.min, axis) - value * hidden;
    Vector2 pos = content->anchoredPosition();
    const float next = At(pos, axis) + contentMin - At(contentBounds_.min, axis);
    if (std::fabs(At(pos, axis) - next) > 0.01f) {
        At(pos, axis) = next;
        content->set_anchoredPosition(pos);
        // Otherwise a running glide would carry the content away from the position just set.
        velocity_ = Vector2();
        UpdateBounds();
    }
}

Vector2 ScrollRect::normalizedPosition() {
    return {NormalizedOf(0), NormalizedOf(1)};
}
void ScrollRect::set_normalizedPosition(Vector2 v) {
    SetNormalized(v.x, 0);
    SetNormalized(v.y, 1);
}
float ScrollRect::horizontalNormalizedPosition() {
    return NormalizedOf(0);
}
float ScrollRect::verticalNormalizedPosition() {
    return NormalizedOf(1);
}

// Gives the pointer in the view's local space, which stays put while the content is dragged.
// Callers ignore the event when this returns false.
bool ScrollRect::LocalPointer(const PointerEventData& eventData, Vector2& local) const {
    const Canvas* canvas = Canvas::Of(gameObject());
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(
        ViewRect(), eventData.position, canvas != nullptr ? canvas->eventCamera() : nullptr, local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    velocity_ = Vector2();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || content_.Get() == nullptr) return;
    UpdateBounds();
    if (!LocalPointer(eventData, pointerStart_)) return;
    // Pointer and content starts are stored together, since OnDrag derives each position from this
    // pair. The drag counts as begun only once both are known.
    contentStart_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || !isActiveAndEnabled() || content_.Get() == nullptr) return;
    Vector2 local;
    if (!LocalPointer(eventData, local)) return;
    // CalculateOffset adds its delta to the stored bounds, so these must match the content's
    // present position, from which the delta below is measured.
    UpdateBounds();
    // Computed from the drag's start instead of step by step, so limiting the position doesn't
    // build up error and the content follows the pointer back.
    Vector2 position = contentStart_ + (local - pointerStart_);
    const Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    // Brings the content fully back to the edge. Elastic then lets part of the overshoot through:
    // pulled 100 past the edge of a 200 view, it shows about 43.
    position += offset;
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, view_.size().x);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, view_.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    // The velocity is kept, as LateUpdate uses it for the glide.
    dragging_ = false;
}

void ScrollRect::OnEnable() {
    hasPrev_ = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* content = content_.Get();
    if (content == nullptr) return;
    UpdateBounds();
    // Unscaled time keeps the motion running when game time is slowed or paused.
    const float dt = Time::unscaledDeltaTime();
    const Vector2 offset = CalculateOffset(Vector2());
    if (!dragging_ && dt > 0.0f && (offset != Vector2() || velocity_ != Vector2())) {
        Vector2 position = content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // Decided per axis: one axis can spring back while the other still glides. The spring
            // takes over the glide's velocity, so the motion continues smoothly past the edge.
            if (movementType == MovementType::Elastic && At(offset, axis) != 0.0f) {
                float speed = At(velocity_, axis);
                At(position, axis) = SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis),
                                                speed, elasticity, dt);
                if (std::fabs(speed) < 1.0f) speed = 0.0f;
                At(velocity_, axis) = speed;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a
                // speed of 1000 falls to 135 after one second. Speeds below 1 become zero so that
                // the glide ends.
                At(velocity_, axis) *= std::pow(decelerationRate, dt);
                if (std::fabs(At(velocity_, axis)) < 1.0f) At(velocity_, axis) = 0.0f;
                At(position, axis) += At(velocity_, axis) * dt;
            } else {
                At(velocity_, axis) = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped)
            position += CalculateOffset(position - content->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0.0f) {
        // prevPosition_ still holds the last recorded position here, so this must run before
        // UpdatePrevData. Blending over frames evens out jerky input, and holding the pointer
        // still lets the velocity fade before release.
        const Vector2 fresh = (content->anchoredPosition() - prevPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, fresh, dt * 10.0f);
    }
    const bool changed = !hasPrev_ || content->anchoredPosition() != prevPosition_ ||
                         view_.min != prevView_.min || view_.max != prevView_.max ||
                         contentBounds_.min != prevContent_.min || contentBounds_.max != prevContent_.max;
    if (changed) {
        // Listeners run before the new state is recorded, so a scroll they make through the
        // normalized setters is recorded with it and doesn't cause another call in the next frame.
        if (hasPrev_) onValueChanged_.Invoke(normalizedPosition());
        UpdatePrevData();
    }
}

void ScrollRect::UpdatePrevData() {
    if (RectTransform* content = content_.Get()) prevPosition_ = content->anchoredPosition();
    prevView_ = view_;
    prevContent_ = contentBounds_;
    hasPrev_ = true;
}

}  // namespace engine
