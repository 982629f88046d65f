#pragma once
// The root of a UI tree, as data: how it is placed (straight onto the screen,
// or through a camera) and where it stands in the front-to-back order of
// canvases. A canvas below another canvas belongs to that one unless it
// overrides the sorting.

#include "engine/graphics/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {

class Canvas : public Behaviour {
public:
    enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // Higher is in front.
    int sortingOrder = 0;
    bool overrideSorting = false;
    float planeDistance = 100.0f;

    // The camera of a camera-placed or world canvas; null: screen pixels are world units.
    Camera* worldCamera() const { return worldCamera_.Get(); }
    void set_worldCamera(Camera* camera) { worldCamera_ = camera; }
    bool isRootCanvas() const;
    // The canvas whose order counts for this one: itself when it is a root or
    // overrides the sorting, else the nearest such canvas above it.
    const Canvas* sortingCanvas() const;
    // The camera through which screen points reach this canvas (null for overlay).
    const Camera* eventCamera() const;

    // The nearest active canvas at or above the object; null when none.
    static Canvas* Of(const GameObject* go);

private:
    Ref<Camera> worldCamera_;
};

}  // namespace engine
