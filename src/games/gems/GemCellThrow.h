#pragma once
// The fly-away of a cleared gem cell: thrown up and sideways, dropped out of
// view, then handed back to the Lua pool of cells ("<pool>.Destroy(cell)").
// The two boards differ only in the numbers of the throw.
//
// Draw order of one throw (engine::Random): the sideways offset r in [-R, R],
// then the height h in [0.4, 0.8], both ends included.

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "frame/mvc/managers/View.h"

namespace DravikGame {

struct GemThrow {
    float range;     // R: the widest sideways offset
    float riseTime;  // seconds up (sine out)
    float fallTime;  // seconds down (linear)
    const char* poolModule;

    // The two stops of a throw from p with offset r and height h.
    static engine::Vector3 Peak(engine::Vector3 p, float r, float h) {
        return {p.x + r * 0.5f, p.y + h, p.z};
    }
    static engine::Vector3 Landing(engine::Vector3 p, float r) { return {p.x + r, p.y - 2.0f, p.z}; }
};

class GemCellThrower : public View {
public:
    // The cell of the last throw.
    engine::Transform* m_Target = nullptr;

    // Throws the cell; a null target does nothing. Each throw keeps its own
    // cell, so a second throw before the first lands hands both back.
    void Destroy(engine::Transform* target);

protected:
    explicit GemCellThrower(GemThrow throwShape) : throw_(throwShape) {}

private:
    engine::Routine Throw(engine::Ref<engine::Transform> target);
    GemThrow throw_;
};

class CaptureGemCellDestroy : public GemCellThrower {
public:
    CaptureGemCellDestroy() : GemCellThrower({1.9f, 0.45f, 0.5f, "GemPoolmanager"}) {}
};

class CandyCaptureGemCellDestroy : public GemCellThrower {
public:
    CandyCaptureGemCellDestroy() : GemCellThrower({2.9f, 0.3f, 0.35f, "CandyGemPoolmanager"}) {}
};

}  // namespace DravikGame
