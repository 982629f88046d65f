/*
 * Passes depth and selection on to Lua where a function is set; without one, selection does
 * nothing and depth sets the sibling order.
 */
#include "ui/scroll/LuaEnhanceItem.h"

#include "engine/math/Convert.h"

namespace DravikGame {

void LuaEnhanceItem::SetItemDepth(float depthCurveValue, int depthFactor, int itemCount) {
    if (onSetItemDepth.IsValid()) {
        onSetItemDepth.Call(depthCurveValue, depthFactor, itemCount);
        return;
    }
    // Depth 0.5 among 5 items gives 2.5, hence index 2.
    transform()->SetSiblingIndex(engine::convert::ToInt(depthCurveValue * static_cast<float>(itemCount)));
}

void LuaEnhanceItem::SetSelectState(bool isCenter) {
    if (onSetSelectedState.IsValid()) onSetSelectedState.Call(static_cast<EnhanceItem*>(this), isCenter);
}

}  // namespace DravikGame
