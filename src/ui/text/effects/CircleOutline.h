#pragma once
// An outline of shadow copies on m_circleCount circles (ellipses of the effect
// distance) around the glyphs: m_firstSample copies on the innermost, each
// further circle m_sampleIncrement more, odd circles turned by half a step.
// With the defaults, 4 + 6 copies: eleven times the vertices.

#include "ui/text/effects/ModifiedShadow.h"

class CircleOutline : public ModifiedShadow {
public:
    int m_circleCount = 2;
    int m_firstSample = 4;
    int m_sampleIncrement = 2;

    int circleCount() const { return m_circleCount; }
    void set_circleCount(int value);  // at least 1
    int firstSample() const { return m_firstSample; }
    void set_firstSample(int value);  // at least 2
    int sampleIncrement() const { return m_sampleIncrement; }
    void set_sampleIncrement(int value);  // at least 1

    void ModifyVertices(std::vector<engine::UIVertex>& verts) override;
};
