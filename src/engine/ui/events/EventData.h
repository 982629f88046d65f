#pragma once
// What the event system hands to the handlers: the pointer's place and state,
// and what it is over, pressing and dragging.

#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {

class EventSystem;

class BaseEventData {
public:
    explicit BaseEventData(EventSystem* system = nullptr) : eventSystem_(system) {}
    virtual ~BaseEventData() = default;
    EventSystem* eventSystem() const { return eventSystem_; }
    // A handler may mark the event as used; nothing in the dispatch depends on it.
    bool used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }

private:
    EventSystem* eventSystem_;
    bool used_ = false;
};

// One hit of a raycast: the object and its place in the front-to-back order.
struct RaycastResult {
    GameObject* gameObject = nullptr;
    int sortingOrder = 0;  // of its canvas
    int depth = 0;         // drawing order inside its canvas (higher is in front)
    Vector2 screenPosition;
    bool isValid() const { return gameObject != nullptr; }
};

class PointerEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;

    int pointerId = -1;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    int clickCount = 0;
    float clickTime = 0.0f;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    GameObject* pointerEnter() const { return pointerEnter_.Get(); }
    void set_pointerEnter(GameObject* go) { pointerEnter_ = go; }
    // The object that received the press (its down handler, else its click handler).
    GameObject* pointerPress() const { return pointerPress_.Get(); }
    void set_pointerPress(GameObject* go) { pointerPress_ = go; }
    // The object under the pointer when it went down, whether or not it handled it.
    GameObject* rawPointerPress() const { return rawPointerPress_.Get(); }
    void set_rawPointerPress(GameObject* go) { rawPointerPress_ = go; }
    GameObject* pointerDrag() const { return pointerDrag_.Get(); }
    void set_pointerDrag(GameObject* go) { pointerDrag_ = go; }
    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }

private:
    Ref<GameObject> pointerEnter_;
    Ref<GameObject> pointerPress_;
    Ref<GameObject> rawPointerPress_;
    Ref<GameObject> pointerDrag_;
};

}  // namespace engine
