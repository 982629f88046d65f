/*
 * Marks the graphic beside the effect dirty when the effect is switched on or off, and does
 * nothing when the object has no graphic.
 */
#include "engine/ui/mesh/BaseMeshEffect.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Graphic.h"

namespace engine {

Graphic* BaseMeshEffect::graphic() const {
    return gameObject()->GetComponent<Graphic>();
}

void BaseMeshEffect::OnEnable() {
    if (Graphic* g = graphic()) g->SetVerticesDirty();
}

void BaseMeshEffect::OnDisable() {
    if (Graphic* g = graphic()) g->SetVerticesDirty();
}

}  // namespace engine
