/*
 * Runs a one-column reel from a Lua script and reads back the order in which its callbacks fired.
 * The script attaches Lua functions to both callback sets of the roll and starts the run, while
 * the C++ side steps the physics. The global ORDER table carries the results from the first
 * DoString to the second, so both have to run on the same state. Every step is 0.02 s, which fixes
 * all distances in advance.
 */
#include <gtest/gtest.h>

#include "brevin/LuaTestSupport.h"
#include "brevin/engine/EngineAnimationLua.h"
#include "brevin/engine/EngineGraphicsLua.h"
#include "brevin/engine/EngineLua.h"
#include "engine/scene/GameObject.h"
#include "support/SteppedPlayer.h"
#include "support/UiBundleSupport.h"
#include "ui/reel/ReelLua.h"
#include "ui/reel/ViewportRoll.h"

namespace {

// One column of two cells, 50 tall.
constexpr const char* kReel = R"({"name": "Reel", "components": [{"type": "RectTransform"},
  {"type": "ViewportRoll", "fields": {"viewportList": [{"ref": 1}], "speedCurve": [[0, 2], [10, 2]]}}],
  "children": [{"name": "col", "id": 1,
    "components": [{"type": "RectTransform", "fields": {"sizeDelta": [40, 50]}}],
    "children": [{"name": "a", "components": [{"type": "RectTransform"}]},
                 {"name": "b", "components": [{"type": "RectTransform"}]}]}]})";

// Scripts drive the reel through its binding; every pair calls Lua first but
// the init pair, which calls the native side first.
TEST(ReelLua, ScriptsRollAndStopAColumnAndHearEachPairInOrder) {
    testsupport::SteppedPlayer player;
    ASSERT_TRUE(testsupport::InstantiateFromBundle(kReel));
    auto state = brevin::test::StateWith(nullptr);
    brevin::RegisterEngine(*state);
    brevin::RegisterEngineGraphics(*state);
    brevin::RegisterEngineAnimation(*state);
    RegisterReelLua(*state);
    // An entry joins tag, x, y, r and cell name: "lua 002a" is column 0, child 0, running index 2,
    // cell a.
    state->DoString(R"(
        Roll = GameObject.Find("Reel"):GetComponent("ViewportRoll")
        ORDER = {}
        local function note(tag)
            return function(x, y, r, cell)
                ORDER[#ORDER + 1] = tag .. " " .. x .. y .. r .. (cell and cell.gameObject.name or "?")
            end
        end
        for _, kind in ipairs({"Init", "StopUpdate", "PageContentChange", "Stopped"}) do
            Roll["on" .. kind] = note("lua")
            Roll["cOn" .. kind] = note("native")
        end
        Roll.onAllStopped = function(x) ORDER[#ORDER + 1] = "lua all " .. x end
        local native = function(x) ORDER[#ORDER + 1] = "native all " .. x end
        Roll.cOnAllStopped = native
        assert(Roll.cOnAllStopped == native)
        assert(Roll.viewportList.Count == 1)
        assert(Roll.speedCurve:Evaluate(5) == 2)
        Roll:MeasureSize()
        assert(Roll:GetAverageHeight() == 50)
        Roll:LuaInit(ViewportRollDirection.DOWN)
        ORDER = {}
        Roll:StepRun(0, 1, 0)
        assert(not Roll:GetIsRunning())
    )");
    player.StepFrames(30, 0.02);  // 1 unit per step, the speed curve is not used while stopping
    // A 50-unit page over 1 s is 50 units per second, so 30 steps make 30 units. The factor 2 of
    // the speed curve would have carried the column further.
    EXPECT_FLOAT_EQ(engine::GameObject::Find("Reel")->GetComponent<ViewportRoll>()->voList[0].runDistance,
                    30.0f);
    // Rest is at one page, 50 units, so the column arrives within these steps and the stop reports
    // are in ORDER before the next script reads it.
    player.StepFrames(30, 0.02);
    // After the comparison the script shows that a roll without a speed curve still runs, and that
    // a callback set to nil drops out of its pair: the second Run adds the Lua entry alone.
    state->DoString(R"(
        local got = table.concat(ORDER, ";")
        -- init pairs, the wrapped cell while stopping, then the report at rest
        local want = "native 000a;lua 000a;native 011b;lua 011b;" ..
                     "lua 002a;native 002a;" ..
                     "lua 002a;native 002a;lua 011b;native 011b;lua all 0;native all 0"
        assert(got == want, got)
        ORDER = {}
        Roll.speedCurve = nil
        Roll:Run(0, 1)
        assert(Roll:GetIsRunning())
        Roll.cOnPageContentChange = nil
        Roll:Run(0, 1)
        assert(table.concat(ORDER, ";") == "lua 011b;native 011b;lua 011b", table.concat(ORDER, ";"))
    )");
}

}  // namespace
