/*
 * ChangeText sets up a run, and Update, idle until then, moves m_Cur along each frame while
 * CurCount carries the fraction not yet applied.
 */
#include "ui/text/TextRoll.h"

#include <cmath>
#include <string>

#include "engine/math/Convert.h"
#include "engine/time/Time.h"

namespace {
// Computed unsigned because signed overflow is undefined.
std::int64_t WrappingAdd(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}
std::int64_t WrappingSub(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}
}  // namespace

void TextRoll::ChangeText(std::int64_t cur, std::int64_t target) {
    m_Cur = cur;
    m_Target = target;
    m_Offset = static_cast<float>(WrappingSub(target, cur));
    CurCount = 0.0f;
    m_IsBegin = true;
    if (target != cur) m_IsAdd = target > cur;
}

void TextRoll::Update() {
    if (!m_IsBegin) return;
    CurCount += m_Offset * engine::Time::deltaTime() * 2.0f;
    if (std::abs(CurCount) > 1.0f) {
        // Rounds down for both signs: 2.75 adds 2 and -2.25 subtracts 3, each leaving 0.75.
        const float whole = std::floor(CurCount);
        m_Cur = WrappingAdd(m_Cur, engine::convert::Saturate<std::int64_t>(whole));
        CurCount -= whole;
    }
    // A step can overshoot, so the target is restored before the text is set.
    if ((m_IsAdd && m_Cur > m_Target) || (!m_IsAdd && m_Cur < m_Target)) {
        m_IsBegin = false;
        m_Cur = m_Target;
    }
    set_text(std::to_string(m_Cur));
}
