#pragma once
// The UI's pointer and selection events. Pointer input is injected (down, move,
// up at a screen point, per pointer id; -1 is the mouse) and dispatched at once:
// the raycast finds what is under the point, front to back through the canvas
// order, and the handlers on one object receive enter, exit, down, up, click,
// drag (begin, drag, end, drop), select, deselect and submit. Each frame the
// selected object receives its update-selected event.
//
// Raycast order: canvases by sortingOrder (higher in front), canvases of equal
// order by their place in the scene (later in front); inside a canvas, later
// in the hierarchy is in front. A graphic takes part while it is active and
// enabled, a raycast target, under an enabled canvas and not under a group
// that lets the pointer through.

#include <map>
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/events/EventData.h"
#include "engine/ui/events/ExecuteEvents.h"

namespace engine {

class EventSystem : public Behaviour {
public:
    // The most recently enabled event system, or null.
    static EventSystem* current();

    int pixelDragThreshold = 10;
    // Two presses on one object closer than this (unscaled seconds) count up clickCount.
    float multiClickTime = 0.3f;

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    // Deselects the old object, then selects the new one (null: none).
    void SetSelectedGameObject(GameObject* go);

    // Every UI object under the screen point, front to back.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPosition) const;

    void InjectPointerDown(Vector2 screenPosition, int pointerId = -1);
    void InjectPointerMove(Vector2 screenPosition, int pointerId = -1);
    void InjectPointerUp(Vector2 screenPosition, int pointerId = -1);
    // A press and release at one point.
    void InjectClick(Vector2 screenPosition, int pointerId = -1);
    // A submit (the confirm key) to the selected object.
    void InjectSubmit();

    // Whether the pointer is over a UI object.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // The pointer's data (made on first use).
    PointerEventData& PointerData(int pointerId = -1);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    RaycastResult FirstHit(Vector2 screenPosition) const;
    void Move(PointerEventData& data, Vector2 screenPosition);
    void HandleEnterExit(PointerEventData& data, GameObject* newEnter);
    void ProcessDrag(PointerEventData& data);
    void DeselectIfSelectionChanged(GameObject* current);

    std::map<int, std::unique_ptr<PointerEventData>> pointers_;
    std::map<int, bool> pressed_;
    Ref<GameObject> selected_;
    bool selecting_ = false;
};

}  // namespace engine
