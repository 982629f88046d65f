#pragma once
// A renderer as state: whether it is enabled, its sorting order and its
// material. `sharedMaterial` is the material as assigned (possibly shared
// with other renderers); `material()` gives this renderer its own copy on
// first use and keeps using it, as the engine does. Nothing is drawn.

#include "engine/graphics/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class Renderer : public Component {
public:
    Renderer() = default;

    bool enabled() const { return enabled_; }
    void set_enabled(bool value) { enabled_ = value; }
    int sortingOrder() const { return sortingOrder_; }
    void set_sortingOrder(int order) { sortingOrder_ = order; }

    const MaterialPtr& sharedMaterial() const { return shared_; }
    void set_sharedMaterial(MaterialPtr m) {
        shared_ = std::move(m);
        instanced_ = false;
    }
    // This renderer's own copy of its material ("<name> (Instance)"); null
    // when it has none.
    MaterialPtr material();
    void set_material(MaterialPtr m) {
        shared_ = std::move(m);
        instanced_ = true;
    }

private:
    MaterialPtr shared_;
    bool instanced_ = false;
    bool enabled_ = true;
    int sortingOrder_ = 0;
};

}  // namespace engine
