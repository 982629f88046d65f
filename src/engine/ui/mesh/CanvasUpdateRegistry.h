#pragma once
// The graphics whose vertices are marked dirty, rebuilt once per frame in the
// late phase (after LateUpdate, so layout and text changes of the frame are
// seen). A graphic that is destroyed, inactive or disabled by then is skipped;
// it stays dirty and is queued again when it is enabled. Tests rebuild at once with
// PerformUpdate() or Graphic::Rebuild().

#include <vector>

#include "engine/scene/Ref.h"

namespace engine {

class Graphic;

class CanvasUpdateRegistry {
public:
    static void RegisterGraphicForRebuild(Graphic* graphic);
    // Rebuilds every dirty, active graphic now, in the order they were marked.
    static void PerformUpdate();
    static void Clear();

private:
    static std::vector<Ref<Graphic>>& Queue();
};

}  // namespace engine
