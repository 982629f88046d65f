#pragma once
// A carousel item whose depth and selection hooks call Lua functions. Without
// a depth function the item is drawn by depth: its sibling index becomes the
// whole part of depth x item count, so deeper items come later.

#include "brevin/core/state/LuaFunction.h"
#include "ui/scroll/EnhanceItem.h"

namespace DravikGame {

class LuaEnhanceItem : public EnhanceItem {
public:
    brevin::LuaFunction onSetSelectedState;
    brevin::LuaFunction onSetItemDepth;

    void AddSelectFunc(brevin::LuaFunction func) { onSetSelectedState = std::move(func); }
    void AddSetItemDepthFunc(brevin::LuaFunction func) { onSetItemDepth = std::move(func); }

    void SetItemDepth(float depthCurveValue, int depthFactor, int itemCount) override;
    void SetSelectState(bool isCenter) override;
};

}  // namespace DravikGame
