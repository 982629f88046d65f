#include "ui/helpers/DragPanel.h"

#include <algorithm>

#include "engine/app/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/events/EventData.h"
#include "frame/lua/bridges/LuaHelper.h"
#include "frame/panels/PanelManager.h"

namespace {

// The UI camera of the panel manager, or null (no manager, or no UI root yet).
engine::Camera* UiCamera() {
    auto* panels = dynamic_cast<DravikGame::PanelManager*>(LuaHelper::GetPanelManager());
    return panels != nullptr ? panels->UICamera() : nullptr;
}

}  // namespace

void DragPanel::Awake() {
    panelRectTransform = dynamic_cast<engine::RectTransform*>(transform());
    parentRectTransform = dynamic_cast<engine::RectTransform*>(transform()->parent());
}

void DragPanel::OnPointerDown(engine::PointerEventData& data) {
    originalPanelLocalPosition = transform()->localPosition();
    // The events carry no camera of their own here: the pointer is taken on
    // an overlay UI, drawn straight onto the screen.
    if (auto* parent = parentRectTransform.Get())
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, data.position, nullptr,
                                                                         originalLocalPointerPosition);
}

void DragPanel::OnDrag(engine::PointerEventData& data) {
    engine::RectTransform* panel = panelRectTransform.Get();
    engine::RectTransform* parent = parentRectTransform.Get();
    if (panel == nullptr || parent == nullptr) return;
    engine::Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, data.position, nullptr,
                                                                          local))
        return;
    const engine::Vector2 offset = local - originalLocalPointerPosition;
    panel->set_localPosition(originalPanelLocalPosition + engine::Vector3(offset.x, offset.y, 0.0f));
}

void DragPanel::OnEndDrag(engine::PointerEventData&) {
    engine::RectTransform* panel = panelRectTransform.Get();
    engine::RectTransform* parent = parentRectTransform.Get();
    if (panel == nullptr || parent == nullptr) return;
    const engine::Vector2 minimum = parent->rect().min() - panel->rect().min();
    const engine::Vector2 maximum = parent->rect().max() - panel->rect().max();
    engine::Vector3 p = panel->localPosition();
    float viewportX;
    if (engine::Camera* camera = UiCamera())
        viewportX = camera->WorldToViewportPoint(p).x;
    else  // no UI camera: the UI is drawn straight onto the screen, its parent centred on it
        viewportX =
            engine::Screen::width() > 0 ? 0.5f + p.x / static_cast<float>(engine::Screen::width()) : 0.5f;
    p.x = viewportX > 0.5f ? maximum.x : minimum.x;
    p.y = std::clamp(p.y, minimum.y, std::max(minimum.y, maximum.y));
    panel->set_localPosition(p);
}
