#pragma once
// A text that counts a 64-bit integer toward a target: the whole distance takes
// half a second of game time, in whole steps, and the text shows the current
// value each frame while counting. The arithmetic wraps on overflow (two's
// complement), and a step too large for 64 bits saturates.

#include <cstdint>

#include "engine/ui/graphics/Text.h"

class TextRoll : public engine::Text {
public:
    std::int64_t m_Cur = 0;
    std::int64_t m_Target = 0;
    float m_Offset = 0.0f;
    bool m_IsBegin = false;
    bool m_IsAdd = false;
    float CurCount = 0.0f;

    void ChangeText(std::int64_t cur, std::int64_t target);

protected:
    void Update() override;
};
