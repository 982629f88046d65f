#pragma once
// A scroll view turned into `screens` pages: after a drag, a page button or a
// page toggle it glides the scroll position to a page stop, keeps the current
// page's toggle on, and lets the previous and next buttons act only where
// there is a page to go to. It sits on the scroll view's object, is
// configured by its template and glides once per frame.
//
// With fewer than two pages there are no stops: a glide ends as soon as it
// begins, without moving the view, and the snaps do nothing.

#include <functional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/events/EventData.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Toggle.h"

class ScrollRectSnap : public engine::Behaviour,
                       public engine::IBeginDragHandler,
                       public engine::IEndDragHandler {
public:
    std::vector<float> points;
    int screens = 1;
    float snapSpeed = 0.0f;
    float inertiaCutoffMagnitude = 0.0f;
    float stepSize = 0.0f;
    engine::Ref<engine::ScrollRect> scroll;
    bool LerpH = false;
    bool LerpV = false;
    float targetH = 0.0f;
    float targetV = 0.0f;
    bool snapInH = true;
    bool snapInV = true;
    bool dragEnabled = true;
    bool wrapAround = false;
    float stepSizeTolerance = 0.99f;
    bool resetPosOnEnable = true;
    bool dragInit = true;
    int dragStartNearest = 0;
    std::vector<engine::Ref<engine::Toggle>> toggles;
    bool snapWrongDirection = false;
    engine::Ref<engine::Button> PreviousButton;
    engine::Ref<engine::Button> NextButton;
    std::function<void(int page, int step)> mOnSnap;
    engine::Vector2 pointerStartPosition;

    int CurrentShowIndex() const { return currentShowIndex; }
    void set_CurrentShowIndex(int value);
    void SnapToNext();
    void SnapToPrevious();
    // The index of the element closest to f, the first on a tie; 0 for none.
    static int FindNearest(float f, const std::vector<float>& array);

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void ResetPos();
    void OnToggleClick(int index);
    void ReCheckToggle();
    void UpdateButtons();
    // The glide along one axis ended: the nearest stop becomes the page.
    void GlideEnded(float position);
    bool HasStops() const { return points.size() >= 2; }

    int currentShowIndex = 0;
};
