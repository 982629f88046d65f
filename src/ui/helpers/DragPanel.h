#pragma once
// A panel dragged by the pointer inside its parent's rectangle. Nothing limits
// it during the drag; when released it snaps flush to its parent's right or
// left edge, whichever side of the screen's centre it was released on, with
// its y clamped into the parent.

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/ui/events/EventHandlers.h"

class DragPanel : public engine::Behaviour,
                  public engine::IPointerDownHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
public:
    engine::Vector2 originalLocalPointerPosition;
    engine::Vector3 originalPanelLocalPosition;
    engine::Ref<engine::RectTransform> panelRectTransform;
    engine::Ref<engine::RectTransform> parentRectTransform;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

protected:
    void Awake() override;
};
