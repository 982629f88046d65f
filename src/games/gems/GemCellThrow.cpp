/*
 * Animates a cleared cell along a two-part arc and then calls the pool's Lua "Destroy" with its
 * object. Destroy records the cell and starts Throw, which builds the tweens and ends without
 * waiting for them.
 */
#include "games/gems/GemCellThrow.h"

#include "brevin/core/state/State.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "frame/util/Util.h"

namespace DravikGame {

void GemCellThrower::Destroy(engine::Transform* target) {
    if (target == nullptr) return;
    m_Target = target;
    StartCoroutine(Throw(engine::Ref<engine::Transform>(target)));
}

engine::Routine GemCellThrower::Throw(engine::Ref<engine::Transform> target) {
    // All of the work is in the first step.
    engine::Transform* cell = target.Get();
    if (cell == nullptr) co_return;
    const engine::Vector3 p = cell->position();
    const float r = engine::Random::Range(-throw_.range, throw_.range);
    const float h = engine::Random::Range(0.4f, 0.8f);
    auto sequence = engine::Tweens::MakeSequence();
    // From (0, 0) with r = 1 and h = 0.6 the cell rises to (0.5, 0.6) and falls to (1, -2).
    auto rise = engine::Tweens::Move(cell, GemThrow::Peak(p, r, h), throw_.riseTime);
    rise->SetEase(engine::Ease::OutSine);
    auto fall = engine::Tweens::Move(cell, GemThrow::Landing(p, r), throw_.fallTime);
    fall->SetEase(engine::Ease::Linear);
    const char* pool = throw_.poolModule;
    // The callback holds its own reference and pool name, not m_Target, which a later throw
    // overwrites; it does nothing if the cell or the Lua state is gone.
    fall->OnComplete([target, pool] {
        engine::Transform* landed = target.Get();
        brevin::State* state = Util::LuaState();
        if (landed == nullptr || state == nullptr) return;
        Util::CallMethod(pool, "Destroy", {brevin::Value::Of(state->L(), landed->gameObject())});
    });
    sequence->Append(rise);
    sequence->Append(fall);
    co_return;
}

}  // namespace DravikGame
