#include "engine/ui/mesh/CanvasUpdateRegistry.h"

#include "engine/core/Guard.h"
#include "engine/ui/graphics/Graphic.h"

namespace engine {

std::vector<Ref<Graphic>>& CanvasUpdateRegistry::Queue() {
    static std::vector<Ref<Graphic>> queue;
    return queue;
}

void CanvasUpdateRegistry::RegisterGraphicForRebuild(Graphic* graphic) {
    if (graphic != nullptr) Queue().emplace_back(graphic);
}

void CanvasUpdateRegistry::PerformUpdate() {
    // A rebuild may mark further graphics (or itself) dirty: those wait for the next pass. The
    // two lists swap, so a frame with nothing or little to rebuild allocates nothing.
    static std::vector<Ref<Graphic>> pending;
    pending.swap(Queue());
    for (Ref<Graphic>& ref : pending) {
        Graphic* g = ref.Get();
        // An inactive graphic stays dirty; enabling it queues it again.
        if (g == nullptr || !g->isVerticesDirty() || !g->isActiveAndEnabled()) continue;
        RunGuarded([g] { g->Rebuild(); }, "Graphic.Rebuild");
    }
    pending.clear();
}

void CanvasUpdateRegistry::Clear() {
    Queue().clear();
}

}  // namespace engine
