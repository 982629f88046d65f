/*
 * Checks the curve bindings from the script side; a failed Lua assert leaves DoString as an
 * exception and fails the test.
 */
#include <gtest/gtest.h>

#include "brevin/LuaTestSupport.h"
#include "brevin/engine/EngineAnimationLua.h"

namespace brevin {
namespace {

TEST(EngineAnimationLua, ScriptsBuildAndEvaluateCurves) {
    auto state = test::StateWith(nullptr);
    RegisterEngineAnimation(*state);
    // Halfway between (0, 0) with flat tangents and (1, 1) with slope 1, the Hermite curve gives
    // 0.5 - 0.125 * 1 = 0.375.
    state->DoString(R"(
        local c = AnimationCurve.New()
        assert(c:AddKey(0, 0) == 0)
        assert(c:AddKey(Keyframe.New(1, 1, 1, 1)) == 1)
        assert(c:AddKey(1, 5) == -1)
        assert(c.length == 2)
        assert(math.abs(c:Evaluate(0.5) - 0.375) < 1e-6)
        assert(c:Evaluate(3) == 1)
        local k = c.keys[2]
        assert(k.time == 1 and k.inTangent == 1 and k.outTangent == 1)
        c:RemoveKey(0)
        assert(c.length == 1 and c:Evaluate(0) == 1)
        assert(not pcall(c.RemoveKey, c, 4))
    )");
}

}  // namespace
}  // namespace brevin
