#pragma once
// A scroll view: a content rectangle moved inside a viewport by dragging.
// Clamped keeps the content covering the viewport; Elastic lets it overshoot
// with growing resistance and springs back (over `elasticity` seconds) once
// released; Unrestricted moves freely. With inertia the content glides on
// after a release, slowing by decelerationRate per second. normalizedPosition
// is (0, 0) at the bottom left and (1, 1) at the top right of the content's
// travel. In each LateUpdate in which the content moved or a bound changed,
// onValueChanged receives the normalized position (the first LateUpdate after
// enabling only records where things start).

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/UIEvent.h"

namespace engine {

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    RectTransform* content() const { return content_.Get(); }
    void set_content(RectTransform* r) { content_ = r; }
    // The visible area; none: the scroll view's own rectangle.
    RectTransform* viewport() const { return viewport_.Get(); }
    void set_viewport(RectTransform* r) { viewport_ = r; }
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;

    Vector2 velocity() const { return velocity_; }
    void set_velocity(Vector2 v) { velocity_ = v; }
    Vector2 normalizedPosition();
    void set_normalizedPosition(Vector2 v);
    float horizontalNormalizedPosition();
    void set_horizontalNormalizedPosition(float v) { SetNormalized(v, 0); }
    float verticalNormalizedPosition();
    void set_verticalNormalizedPosition(float v) { SetNormalized(v, 1); }
    Vector2Event& onValueChanged() { return onValueChanged_; }
    // Ends any glide.
    void StopMovement() { velocity_ = Vector2(); }
    bool dragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
    };
    RectTransform* ViewRect() const;
    void UpdateBounds();
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    float NormalizedOf(int axis);
    void SetNormalized(float value, int axis);
    bool LocalPointer(const PointerEventData& eventData, Vector2& local) const;
    void UpdatePrevData();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    Vector2Event onValueChanged_;
    Bounds view_, contentBounds_, prevView_, prevContent_;
    Vector2 velocity_;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 prevPosition_;
    bool dragging_ = false;
    bool hasPrev_ = false;
};

}  // namespace engine
