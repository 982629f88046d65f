#pragma once
// A screen-space canvas covering an 800 x 600 screen, and UI rectangles placed
// on it by their centre in screen pixels, for tests that drive the UI through
// injected pointer events.

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/Image.h"

namespace testsupport {

struct UiScreen {
    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::EventSystem* events = nullptr;

    explicit UiScreen(int sortingOrder = 0, const std::string& name = "Canvas") {
        canvasObject = engine::GameObject::Create(name);
        auto* rect = canvasObject->AddComponent<engine::RectTransform>();
        rect->set_sizeDelta({800.0f, 600.0f});
        rect->set_anchoredPosition({400.0f, 300.0f});
        canvas = canvasObject->AddComponent<engine::Canvas>();
        canvas->sortingOrder = sortingOrder;
        events = engine::EventSystem::current();
        if (events == nullptr)
            events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }

    // A rectangle whose centre sits at the screen point (cx, cy), under parent
    // (the canvas when null), with a raycast-target image unless told otherwise.
    engine::GameObject* Rect(const std::string& name, float cx, float cy, float w, float h,
                             engine::GameObject* parent = nullptr, bool image = true) const {
        auto* go = engine::GameObject::Create(name);
        auto* rect = go->AddComponent<engine::RectTransform>();
        go->transform()->SetParent((parent != nullptr ? parent : canvasObject)->transform(), false);
        rect->set_sizeDelta({w, h});
        // The parent's centre in screen pixels is the sum of the centres above.
        engine::Vector3 origin = go->transform()->parent()->position();
        rect->set_anchoredPosition({cx - origin.x, cy - origin.y});
        if (image) go->AddComponent<engine::Image>();
        return go;
    }
};

}  // namespace testsupport
