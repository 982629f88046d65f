#pragma once
// A filled disc drawn in a raw image's rectangle from _segments wedges around
// the centre, with the texture mapped across the rectangle. Its radius is half
// the width for a centred pivot. thickness is kept within 0..width / 2 when the
// rectangle's size changes; it does not change the drawing.

#include "engine/math/Vector2.h"
#include "engine/ui/graphics/RawImage.h"

namespace Ostrel::Framework {

class UICircle : public engine::RawImage {
public:
    float thickness = 5.0f;
    int _segments = 36;

    int segments() const { return _segments; }
    void set_segments(int value);

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;
    void LateUpdate() override;

private:
    engine::Vector2 lastSize_{-1.0f, -1.0f};
};

}  // namespace Ostrel::Framework
