/*
 * Turns injected pointer positions into handler calls on scene objects, all before the injecting
 * call returns. A press, move or release looks up the pointer's record in pointers_, raycasts the
 * point, brings enter and exit up to date and then runs the press, drag or release handlers
 * through ExecuteEvents. The record carries the pressed and dragged objects from the down call to
 * the up call, so clicks and drags need a down first. The selection is held apart from these
 * records and is shared by all pointer ids.
 */
#include "engine/ui/events/EventSystem.h"

#include <algorithm>
#include <tuple>

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/graphics/Graphic.h"

namespace engine {

namespace {
using K = ExecuteEvents::Kind;
// The enabled systems in the order they were enabled, the newest last. Weak entries let current()
// notice a system that has gone.
std::vector<Ref<EventSystem>>& Systems() {
    static std::vector<Ref<EventSystem>> systems;
    return systems;
}
}  // namespace

// Dead entries are dropped only from the back, so one deeper in the list stays until it becomes
// the last.
EventSystem* EventSystem::current() {
    auto& s = Systems();
    while (!s.empty() && s.back().Get() == nullptr) s.pop_back();
    return s.empty() ? nullptr : s.back().Get();
}

void EventSystem::OnEnable() {
    Systems().push_back(this);
}

// Removal works from anywhere in the list. When the newest system is disabled, the one enabled
// before it becomes current again.
void EventSystem::OnDisable() {
    auto& s = Systems();
    s.erase(std::remove(s.begin(), s.end(), Ref<EventSystem>(this)), s.end());
}

void EventSystem::Update() {
    if (GameObject* go = selected_.Get()) {
        BaseEventData data(this);
        ExecuteEvents::Execute(go, data, K::UpdateSelected);
    }
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    if (selecting_) return;  // a select or deselect handler may not change the selection again
    if (selected_.Get() == go) return;
    selecting_ = true;
    BaseEventData data(this);
    // Deselect runs while selected_ still names the old object and Select runs after the change,
    // so a handler that reads the selection sees the object it is being told about.
    if (GameObject* old = selected_.Get()) ExecuteEvents::Execute(old, data, K::Deselect);
    selected_ = go;
    if (go != nullptr) ExecuteEvents::Execute(go, data, K::Select);
    selecting_ = false;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) const {
    struct Hit {
        RaycastResult r;
        int canvasRank;
    };
    std::vector<Hit> hits;
    // Nested canvases with the same sorting canvas share one entry, and so one rank and one run of
    // depths.
    std::map<const Canvas*, std::pair<int, int>> canvases;  // sorting canvas -> rank, next depth
    Scene* scene = Scene::Active();
    if (scene == nullptr) return {};
    for (GameObject* root : scene->GetRootGameObjects()) {
        for (Graphic* g : root->GetComponentsInChildren<Graphic>(false)) {
            const Canvas* canvas = g->canvas();
            if (canvas == nullptr) continue;
            const Canvas* sorting = canvas->sortingCanvas();
            // The size is read before the insertion, so the first sorting canvas met gets rank 0,
            // the next 1. A canvas already known keeps its rank.
            auto [it, added] = canvases.try_emplace(sorting, static_cast<int>(canvases.size()), 0);
            // The depth is taken before the filters below, so a skipped graphic still uses up a
            // number: of three graphics with the middle one not a raycast target, the others get 0
            // and 2. Only the order matters, not the gaps.
            const int depth = it->second.second++;
            if (!g->isActiveAndEnabled() || !g->raycastTarget) continue;
            if (!CanvasGroup::BlocksRaycasts(g->gameObject())) continue;
            if (!g->Raycast(screenPosition, canvas->eventCamera())) continue;
            Hit h;
            h.r.gameObject = g->gameObject();
            h.r.sortingOrder = sorting->sortingOrder;
            h.r.depth = depth;
            h.r.screenPosition = screenPosition;
            h.canvasRank = it->second.first;
            hits.push_back(h);
        }
    }
    // Comparing with > puts the front first: sortingOrder decides, then the later canvas, then the
    // greater depth. As (order, rank, depth), (1, 0, 0) comes before (0, 3, 7), and (0, 3, 7)
    // before (0, 3, 2).
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        return std::tie(a.r.sortingOrder, a.canvasRank, a.r.depth) >
               std::tie(b.r.sortingOrder, b.canvasRank, b.r.depth);
    });
    std::vector<RaycastResult> out;
    out.reserve(hits.size());
    for (const Hit& h : hits) out.push_back(h.r);
    return out;
}

// With nothing under the point the result has a null gameObject, which callers pass on as "over
// nothing".
RaycastResult EventSystem::FirstHit(Vector2 screenPosition) const {
    auto all = RaycastAll(screenPosition);
    return all.empty() ? RaycastResult{} : all.front();
}

// The record is held by pointer, so the returned reference stays good when handlers cause records
// for other ids to be made.
PointerEventData& EventSystem::PointerData(int pointerId) {
    auto& slot = pointers_[pointerId];
    if (slot == nullptr) {
        slot = std::make_unique<PointerEventData>(this);
        slot->pointerId = pointerId;
    }
    return *slot;
}

// Answers from the last enter or exit handling without a new raycast, and does not create a record
// for an unknown id.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second->pointerEnter() != nullptr;
}

void EventSystem::Move(PointerEventData& data, Vector2 screenPosition) {
    // Must come before position is overwritten: from (10, 10) to (14, 7) the delta is (4, -3).
    data.delta = screenPosition - data.position;
    data.position = screenPosition;
    data.pointerCurrentRaycast = FirstHit(screenPosition);
    Input::InjectMousePosition(screenPosition.x, screenPosition.y);
}

// Sends exit and enter only to the objects whose state changes. For siblings A and B under one
// panel, going from A to B exits A and enters B while the panel hears nothing. Both lists run from
// the innermost object outwards.
void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* newEnter) {
    GameObject* old = data.pointerEnter();
    if (old == newEnter) return;
    // The nearest object above both: neither it nor its parents change.
    GameObject* common = nullptr;
    if (old != nullptr && newEnter != nullptr) {
        for (Transform* t = newEnter->transform(); t != nullptr && common == nullptr; t = t->parent())
            if (old->transform()->IsChildOf(t)) common = t->gameObject();
    }
    // Both lists are complete before the first handler runs, so a handler that reparents objects
    // cannot alter who is told. An object destroyed meanwhile yields null, which Execute ignores.
    std::vector<Ref<GameObject>> exits, enters;
    for (Transform* t = old != nullptr ? old->transform() : nullptr; t != nullptr; t = t->parent()) {
        if (common != nullptr && t->gameObject() == common) break;
        exits.emplace_back(t->gameObject());
    }
    for (Transform* t = newEnter != nullptr ? newEnter->transform() : nullptr; t != nullptr;
         t = t->parent()) {
        if (common != nullptr && t->gameObject() == common) break;
        enters.emplace_back(t->gameObject());
    }
    for (auto& e : exits) ExecuteEvents::Execute(e.Get(), data, K::PointerExit);
    // Set between the two loops: exit handlers still read the old object from the data, enter
    // handlers the new one.
    data.set_pointerEnter(newEnter);
    for (auto& e : enters) ExecuteEvents::Execute(e.Get(), data, K::PointerEnter);
}

// Compares the nearest select handler, not the object hit, so pressing a child of the selected
// object keeps the selection. It only clears; selecting something new is left to the handlers.
void EventSystem::DeselectIfSelectionChanged(GameObject* current) {
    GameObject* handler = ExecuteEvents::GetEventHandler(current, K::Select);
    if (handler != selected_.Get()) SetSelectedGameObject(nullptr);
}

void EventSystem::InjectPointerDown(Vector2 screenPosition, int pointerId) {
    PointerEventData& data = PointerData(pointerId);
    Move(data, screenPosition);
    // A press is not a movement, so the delta that Move computed is discarded.
    data.delta = Vector2();
    data.eligibleForClick = true;
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = screenPosition;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    GameObject* current = data.pointerCurrentRaycast.gameObject;
    HandleEnterExit(data, current);
    // Runs before the down handlers, so that a selection made by one of them is not cleared again.
    DeselectIfSelectionChanged(current);

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy(current, data, K::PointerDown);
    // An object that handles only clicks still becomes the pressed object, which the release needs
    // for its click.
    if (pressed == nullptr) pressed = ExecuteEvents::GetEventHandler(current, K::PointerClick);
    const float now = Time::unscaledTime();
    if (pressed != nullptr && pressed == data.pointerPress() && now - data.clickTime < multiClickTime)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;
    data.set_pointerPress(pressed);
    data.set_rawPointerPress(current);
    // Looked up separately from the press, so a button inside a scrolling area can take the press
    // while the area takes the drag.
    data.set_pointerDrag(ExecuteEvents::GetEventHandler(current, K::Drag));
    // Sent at the press, before any movement. A handler may turn useDragThreshold off here, and
    // the drag then begins with the next move.
    if (GameObject* drag = data.pointerDrag()) ExecuteEvents::Execute(drag, data, K::InitializePotentialDrag);
    pressed_[pointerId] = true;
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag();
    if (drag == nullptr) return;
    if (!data.dragging) {
        const float moved = (data.position - data.pressPosition).magnitude();
        // Measured in a straight line from the press point: with a threshold of 10, a distance of
        // 9 waits and 10 begins the drag. Once dragging, coming back closer does not stop it.
        if (data.useDragThreshold && moved < static_cast<float>(pixelDragThreshold)) return;
        ExecuteEvents::Execute(drag, data, K::BeginDrag);
        data.dragging = true;
    }
    // A drag taken by another object ends the press early and cancels its click. When one object
    // has both, the press stays and can still end in a click.
    if (data.pointerPress() != nullptr && data.pointerPress() != data.pointerDrag()) {
        ExecuteEvents::Execute(data.pointerPress(), data, K::PointerUp);
        data.eligibleForClick = false;
        data.set_pointerPress(nullptr);
        data.set_rawPointerPress(nullptr);
    }
    // Read again because the handlers above may have destroyed or replaced the dragged object.
    if (GameObject* d = data.pointerDrag()) ExecuteEvents::Execute(d, data, K::Drag);
}

void EventSystem::InjectPointerMove(Vector2 screenPosition, int pointerId) {
    PointerEventData& data = PointerData(pointerId);
    Move(data, screenPosition);
    HandleEnterExit(data, data.pointerCurrentRaycast.gameObject);
    if (pressed_[pointerId]) ProcessDrag(data);
}

void EventSystem::InjectPointerUp(Vector2 screenPosition, int pointerId) {
    PointerEventData& data = PointerData(pointerId);
    // A release at a new place first runs as a full move, so hover and drag catch up. At the same
    // place only the raycast is renewed, since the scene may have changed.
    if (data.position.x != screenPosition.x || data.position.y != screenPosition.y)
        InjectPointerMove(screenPosition, pointerId);
    else
        data.pointerCurrentRaycast = FirstHit(screenPosition);
    GameObject* current = data.pointerCurrentRaycast.gameObject;
    if (GameObject* press = data.pointerPress()) ExecuteEvents::Execute(press, data, K::PointerUp);
    // A click needs the release to resolve to the object that was pressed: pressing A and
    // releasing over B gives A its up event but no click.
    GameObject* clickHandler = ExecuteEvents::GetEventHandler(current, K::PointerClick);
    if (data.pointerPress() != nullptr && data.pointerPress() == clickHandler && data.eligibleForClick)
        ExecuteEvents::Execute(data.pointerPress(), data, K::PointerClick);
    else if (data.pointerDrag() != nullptr && data.dragging)
        ExecuteEvents::ExecuteHierarchy(current, data, K::Drop);
    if (data.pointerDrag() != nullptr && data.dragging)
        ExecuteEvents::Execute(data.pointerDrag(), data, K::EndDrag);
    // Cleared only after the handlers have run, so drop and end-drag handlers can still read the
    // dragged object.
    data.eligibleForClick = false;
    data.dragging = false;
    data.set_pointerPress(nullptr);
    data.set_rawPointerPress(nullptr);
    data.set_pointerDrag(nullptr);
    pressed_[pointerId] = false;
    // A finger that lifts leaves what it was over; the mouse stays.
    if (pointerId >= 0) HandleEnterExit(data, nullptr);
}

void EventSystem::InjectClick(Vector2 screenPosition, int pointerId) {
    InjectPointerDown(screenPosition, pointerId);
    InjectPointerUp(screenPosition, pointerId);
}

void EventSystem::InjectSubmit() {
    if (GameObject* go = selected_.Get()) {
        BaseEventData data(this);
        ExecuteEvents::Execute(go, data, K::Submit);
    }
}

}  // namespace engine
