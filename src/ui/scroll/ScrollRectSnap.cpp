/*
 * Spreads page stops evenly over the scroll range 0 to 1 and moves the view between them. Awake
 * builds the stops and wires toggles and buttons; the end of a drag, a button or a toggle then
 * picks a target and raises the flag of its axis. Update does the moving, a part of the way each
 * frame, and GlideEnded turns the place reached into the current page. The page index, the toggles
 * and the buttons are refreshed at different moments, so the order of those calls matters.
 */
#include "ui/scroll/ScrollRectSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace {

// Limiting t to 0..1 makes a long frame land on b instead of overshooting it.
float Lerp(float a, float b, float t) {
    t = t > 0.0f ? (t < 1.0f ? t : 1.0f) : 0.0f;
    return a + (b - a) * t;
}

}  // namespace

int ScrollRectSnap::FindNearest(float f, const std::vector<float>& array) {
    int nearest = 0;
    float distance = 0.0f;
    for (std::size_t i = 0; i < array.size(); ++i) {
        const float d = std::fabs(array[i] - f);
        // The first element sets the distance whatever its size. With stops 0, 0.5 and 1 and f =
        // 0.7 the distances are 0.7, 0.2 and 0.3, so the result is 1.
        if (i == 0 || d < distance) {
            nearest = static_cast<int>(i);
            distance = d;
        }
    }
    return nearest;
}

void ScrollRectSnap::Awake() {
    scroll = gameObject()->GetComponent<engine::ScrollRect>();
    if (scroll != nullptr) scroll->inertia = true;
    // Five screens give a stepSize of 0.25 and stops 0, 0.25, 0.5, 0.75 and 1. The check also
    // keeps one screen from dividing by zero.
    if (screens >= 2) {
        points.assign(static_cast<std::size_t>(screens), 0.0f);
        stepSize = 1.0f / static_cast<float>(screens - 1);
        for (int i = 0; i < screens; ++i)
            points[static_cast<std::size_t>(i)] = stepSize * static_cast<float>(i);
    }
    // Toggles are wired when there is exactly one per page, since the position in the list is the
    // page number.
    if (static_cast<int>(toggles.size()) == screens) {
        for (int i = 0; i < screens; ++i) {
            engine::Toggle* toggle = toggles[static_cast<std::size_t>(i)].Get();
            if (toggle == nullptr) continue;
            engine::Ref<ScrollRectSnap> self(this);
            toggle->onValueChanged().AddListener([self, i](bool on) {
                if (on && self != nullptr) self->OnToggleClick(i);
            });
        }
    }
    LerpH = snapInH;
    LerpV = snapInV;
    engine::Ref<ScrollRectSnap> self(this);
    if (PreviousButton != nullptr)
        PreviousButton->onClick().AddListener([self] {
            if (self != nullptr) self->SnapToPrevious();
        });
    if (NextButton != nullptr)
        NextButton->onClick().AddListener([self] {
            if (self != nullptr) self->SnapToNext();
        });
}

void ScrollRectSnap::OnEnable() {
    if (resetPosOnEnable) ResetPos();
}

void ScrollRectSnap::ResetPos() {
    const float first = points.empty() ? 0.0f : points.front();
    if (scroll != nullptr) {
        if (snapInH) {
            set_CurrentShowIndex(0);
            scroll->set_horizontalNormalizedPosition(first);
        }
        if (snapInV) {
            set_CurrentShowIndex(0);
            scroll->set_verticalNormalizedPosition(first);
        }
    }
    ReCheckToggle();
    UpdateButtons();
}

// The index is stored before the toggle is switched on: the toggle's listener then finds its own
// page current in OnToggleClick and starts no glide.
void ScrollRectSnap::set_CurrentShowIndex(int value) {
    currentShowIndex = value;
    ReCheckToggle();
}

void ScrollRectSnap::ReCheckToggle() {
    if (static_cast<int>(toggles.size()) != screens) return;
    if (currentShowIndex < 0 || currentShowIndex >= screens) return;
    engine::Toggle* toggle = toggles[static_cast<std::size_t>(currentShowIndex)].Get();
    if (toggle != nullptr && !toggle->isOn()) toggle->set_isOn(true);
}

void ScrollRectSnap::UpdateButtons() {
    // With one page both tests fail and both buttons are disabled.
    if (PreviousButton != nullptr) PreviousButton->set_interactable(currentShowIndex > 0);
    if (NextButton != nullptr) NextButton->set_interactable(currentShowIndex < screens - 1);
}

void ScrollRectSnap::GlideEnded(float position) {
    set_CurrentShowIndex(FindNearest(position, points));
    UpdateButtons();
}

void ScrollRectSnap::Update() {
    if (scroll == nullptr) return;
    if (!HasStops()) {
        // Nowhere to glide to.
        LerpH = LerpV = false;
        return;
    }
    // The share of the remaining way covered this frame: a snapSpeed of 10 and a frame of 0.02 s
    // give 0.2, so a glide from 0 to 1 passes 0.2, then 0.36.
    const float t = snapSpeed * engine::Time::deltaTime();
    if (LerpH) {
        const float position = Lerp(scroll->horizontalNormalizedPosition(), targetH, t);
        scroll->set_horizontalNormalizedPosition(position);
        // Each step is a fraction of what is left and keeps shrinking, so a tolerance decides when
        // the glide is over.
        if (std::fabs(position - targetH) <= 0.0001f) {
            LerpH = false;
            GlideEnded(scroll->horizontalNormalizedPosition());
        }
    }
    if (LerpV) {
        const float position = Lerp(scroll->verticalNormalizedPosition(), targetV, t);
        scroll->set_verticalNormalizedPosition(position);
        if (engine::Mathf::Approximately(scroll->verticalNormalizedPosition(), targetV)) {
            LerpV = false;
            GlideEnded(scroll->verticalNormalizedPosition());
        }
    }
}

void ScrollRectSnap::OnBeginDrag(engine::PointerEventData& eventData) {
    const float dx = std::fabs(eventData.delta.x), dy = std::fabs(eventData.delta.y);
    // The larger component decides the drag's axis: a delta of (2, 8) is refused when snapInV is
    // off. The flag makes OnEndDrag skip the same drag.
    if ((dx > dy && !snapInH) || (dx < dy && !snapInV)) {
        snapWrongDirection = true;
        return;
    }
    snapWrongDirection = false;
    // The start is recorded once per drag; OnEndDrag raises dragInit again for the next one and
    // compares its end with these values.
    if (dragInit && scroll != nullptr) {
        pointerStartPosition = eventData.position;
        dragStartNearest = FindNearest(scroll->horizontalNormalizedPosition(), points);
        set_CurrentShowIndex(dragStartNearest);
        dragInit = false;
    }
    // A glide still running would pull the content against the finger.
    LerpH = LerpV = false;
}

void ScrollRectSnap::OnEndDrag(engine::PointerEventData& eventData) {
    if (snapWrongDirection) {
        snapWrongDirection = false;
        return;
    }
    if (scroll == nullptr) return;
    if (!dragEnabled) {
        // A swipe flips one page by its direction.
        const float travel = eventData.position.x - pointerStartPosition.x;
        if (travel < 0.0f)
            SnapToNext();
        else if (travel > 0.0f)
            SnapToPrevious();
        dragInit = true;
        return;
    }
    int p = FindNearest(scroll->horizontalNormalizedPosition(), points);
    set_CurrentShowIndex(p);
    const engine::Vector2 velocity = scroll->velocity();
    const float speedSquared = velocity.x * velocity.x + velocity.y * velocity.y;
    // Comparing squares saves a root: with a cutoff of 100, a velocity of (-120, 0) gives 14400 >
    // 10000, and a drag begun on page 2 goes to page 3. The clamp below keeps the first and last
    // page from being passed.
    if (p == dragStartNearest && speedSquared > inertiaCutoffMagnitude * inertiaCutoffMagnitude) {
        // A flick that ends near where it began turns one page its way.
        if (velocity.x < 0.0f)
            p = dragStartNearest + 1;
        else if (velocity.x > 1.0f)
            p = dragStartNearest - 1;
        p = std::clamp(p, 0, std::max(0, static_cast<int>(points.size()) - 1));
    }
    if (HasStops()) {
        const float stop = points[static_cast<std::size_t>(p)];
        const float h = scroll->horizontalNormalizedPosition();
        if (scroll->horizontal && snapInH && h > 0.0f && h < 1.0f) {
            targetH = stop;
            LerpH = true;
        }
        const float v = scroll->verticalNormalizedPosition();
        if (scroll->vertical && snapInV && v > 0.0f && v < 1.0f) {
            targetV = stop;
            LerpV = true;
        }
    }
    dragInit = true;
}

void ScrollRectSnap::SnapToNext() {
    if (!HasStops() || scroll == nullptr) return;
    float target = scroll->horizontalNormalizedPosition() + stepSize;
    // The step starts from the scroll position, not from the page index. With five pages and a
    // tolerance of 0.99 the limit is 1.2475: from 0.5 the target is the stop 0.75, while from the
    // last page 1.25 exceeds the limit and goes to 0 with wrapAround, else to 1.
    if (target > 1.0f + stepSize * stepSizeTolerance)
        target = wrapAround ? 0.0f : 1.0f;
    else
        target = points[static_cast<std::size_t>(FindNearest(target, points))];
    targetH = target;
    LerpH = true;
    // With a callback the index moves at once, so the callback receives the new page; without one
    // it changes when the glide ends.
    if (mOnSnap) {
        set_CurrentShowIndex(std::clamp(currentShowIndex + 1, 0, screens - 1));
        mOnSnap(currentShowIndex, 1);
    }
}

void ScrollRectSnap::SnapToPrevious() {
    if (!HasStops() || scroll == nullptr) return;
    float target = scroll->horizontalNormalizedPosition() - stepSize;
    // The mirror of SnapToNext: from the first page of five, -0.25 is below -0.2475 and leads to 1
    // with wrapAround, else to 0.
    if (target < -(stepSize * stepSizeTolerance))
        target = wrapAround ? 1.0f : 0.0f;
    else
        target = points[static_cast<std::size_t>(FindNearest(target, points))];
    targetH = target;
    LerpH = true;
    if (mOnSnap) {
        set_CurrentShowIndex(std::clamp(currentShowIndex - 1, 0, screens - 1));
        mOnSnap(currentShowIndex, -1);
    }
}

void ScrollRectSnap::OnToggleClick(int index) {
    // The current page is ignored, which also ends the call caused by set_CurrentShowIndex
    // switching a toggle on. Checking against points covers a list without stops.
    if (index == currentShowIndex || index < 0 || index >= static_cast<int>(points.size())) return;
    set_CurrentShowIndex(index);
    targetH = points[static_cast<std::size_t>(index)];
    LerpH = true;
}
