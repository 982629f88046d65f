#pragma once
// An outline of eight shadow copies, one per neighbouring direction at the
// effect distance: nine times the vertices, the unshifted ones last.

#include "ui/text/effects/ModifiedShadow.h"

class Outline8 : public ModifiedShadow {
public:
    void ModifyVertices(std::vector<engine::UIVertex>& verts) override;
};
