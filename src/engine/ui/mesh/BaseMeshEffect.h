#pragma once
// Base of the mesh effects: a behaviour beside a graphic whose vertices it
// rewrites. Enabling, disabling or destroying the effect marks the graphic's
// vertices dirty, so the next UI rebuild shows the change.

#include "engine/scene/Behaviour.h"
#include "engine/ui/mesh/IMeshModifier.h"

namespace engine {

class Graphic;

class BaseMeshEffect : public Behaviour, public IMeshModifier {
public:
    // The graphic on the same object, or null.
    Graphic* graphic() const;
    // Whether the effect takes part: active in the hierarchy and enabled.
    bool IsActive() const { return isActiveAndEnabled(); }

protected:
    BaseMeshEffect() = default;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
