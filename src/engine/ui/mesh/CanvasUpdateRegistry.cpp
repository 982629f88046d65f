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
    // A rebuild may mark further graphics (or itself) dirty: those wait for the next pass.
    std::vector<Ref<Graphic>> pending;
    pending.swap(Queue());
    for (Ref<Graphic>& ref : pending) {
        Graphic* g = ref.Get();
        if (g == nullptr || !g->isVerticesDirty()) continue;
        if (!g->isActiveAndEnabled()) {
            Queue().push_back(ref);
            continue;
        }
        RunGuarded([g] { g->Rebuild(); }, "Graphic.Rebuild");
    }
}

void CanvasUpdateRegistry::Clear() {
    Queue().clear();
}

}  // namespace engine
