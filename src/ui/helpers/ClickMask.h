#pragma once
// An invisible graphic that still receives clicks: it builds no mesh of its
// own, so it only gives the pointer raycast an area.

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/mesh/VertexHelper.h"

class ClickMask : public engine::Graphic {
protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override { vh.Clear(); }
};
