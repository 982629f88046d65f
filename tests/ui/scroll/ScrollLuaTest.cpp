/*
 * Drives the carousel and the data grid from Lua, to check that the script bindings reach the same
 * objects the bundles create. SetUp registers the component types and fills a fresh script state
 * with the engine and scroll bindings. Each test then instantiates a template, looks its object up
 * by name from a script, and asserts inside the script. Frames are stepped from C++ between two
 * script chunks, so whatever the second chunk needs is kept in Lua globals.
 */
#include <gtest/gtest.h>

#include "brevin/LuaTestSupport.h"
#include "brevin/engine/EngineAnimationLua.h"
#include "brevin/engine/EngineGraphicsLua.h"
#include "brevin/engine/EngineLua.h"
#include "brevin/engine/EngineUiLua.h"
#include "engine/scene/GameObject.h"
#include "support/SteppedPlayer.h"
#include "support/UiBundleSupport.h"
#include "ui/scroll/ScrollComponents.h"
#include "ui/scroll/ScrollLua.h"

namespace {

class ScrollLua : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterScrollComponents();
        state = brevin::test::StateWith(nullptr);
        brevin::RegisterEngine(*state);
        brevin::RegisterEngineGraphics(*state);
        brevin::RegisterEngineUi(*state);
        brevin::RegisterEngineAnimation(*state);
        RegisterScrollLua(*state);
    }
    // Members are destroyed in reverse order, so the script state, with the callbacks it holds,
    // goes before the player.
    testsupport::SteppedPlayer player;
    std::unique_ptr<brevin::State> state;
};

TEST_F(ScrollLua, ScriptsFillTheCarouselAndHearItsItemHooks) {
    ASSERT_TRUE(testsupport::InstantiateFromBundle(R"({"name": "Carousel", "components": [
        {"type": "RectTransform"}, {"type": "EnhanceScrollView", "fields": {"startCenterIndex": 1}}]})"));
    // The hooks are added before AddItemList, so they hear the first layout: three depth calls,
    // then the centre call. startCenterIndex counts from 0, so 1 picks item2. The two keys of
    // xPositionCurve form a straight line from -0.5 to 0.5. The select hook logs only calls with
    // centre set.
    state->DoString(R"(
        View = GameObject.Find("Carousel"):GetComponent("EnhanceScrollView")
        View.xPositionCurve = AnimationCurve.New()
        View.xPositionCurve:AddKey(Keyframe.New(0, -0.5, 1, 1))
        View.xPositionCurve:AddKey(Keyframe.New(1, 0.5, 1, 1))
        assert(View.depthCurve:Evaluate(0.5) == 1)
        CALLS = {}
        local items = {}
        for i = 1, 3 do
            local go = GameObject.New("item" .. i)
            go.transform:SetParent(View.transform, false)
            local item = go:AddComponent("LuaEnhanceItem")
            item:AddSelectFunc(function(it, centre)
                if centre then CALLS[#CALLS + 1] = it.gameObject.name .. " centre" end
            end)
            item:AddSetItemDepthFunc(function(depth, factor, count)
                CALLS[#CALLS + 1] = "depth " .. factor .. " " .. count
            end)
            items[i] = item
        end
        local pad = GameObject.New("Pad"):AddComponent("UDragEnhanceView")
        pad:SetScrollView(View)
        View.dragEnhanceItems:Add(pad)
        assert(View.dragEnhanceItems.Count == 1)
        View:AddItemList(items)
        assert(View.curHorizontalValue == 0.5)
        assert(table.concat(CALLS, ";") == "depth 5 3;depth 5 3;depth 5 3;item2 centre", table.concat(CALLS, ";"))
        CALLS = {}
        View:OnBtnRightClick()
        assert(not View:GetIsDragging())
    )");
    // 12 frames of 0.02 give the move 0.24 seconds, after which item3 has to be the centre.
    player.StepFrames(12, 0.02);
    // View and CALLS are still there because the first chunk made them globals; its local items
    // table is out of reach here. Stepping to the right lowers curHorizontalValue below its 0.5
    // start.
    state->DoString(R"(
        assert(CALLS[#CALLS] == "item3 centre", table.concat(CALLS, ";"))
        assert(View.curHorizontalValue < 0.5)
        View:Clear()
        assert(View.transform.childCount == 0)
    )");
}

TEST_F(ScrollLua, ScriptsFillGridCellsAndHearSelections) {
    ASSERT_TRUE(testsupport::InstantiateFromBundle(R"({"name": "Scroll", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [100, 200]}},
        {"type": "ScrollRect", "fields": {"content": {"ref": 2}, "horizontal": false}}],
      "children": [{"name": "Grid", "components": [{"type": "RectTransform"},
          {"type": "DataGrid", "fields": {"maxLength": 10, "ItemCell": {"ref": 9}}}],
        "children": [{"name": "Content", "id": 2, "components": [
          {"type": "RectTransform", "fields": {"sizeDelta": [100, 1000]}},
          {"type": "VerticalLayoutGroup", "fields": {"spacing": 0}}]}]},
        {"name": "Cell", "id": 9, "active": false, "components": [{"type": "RectTransform"},
          {"type": "LayoutElement", "fields": {"preferredHeight": 100}}]}]})"));
    // The fill hooks are added after the grid has bound its first cells, so FILLED holds just what
    // the reset to row 5 binds: 5, 6 and 7. Select works on entry 4 although the three cells show
    // 0 to 2, and repeating it raises no second event. MaxLength can be set but not read from a
    // script, hence the pcall that has to fail.
    state->DoString(R"(
        Grid = GameObject.Find("Grid"):GetComponent("DataGrid")
        FILLED, PICKED = {}, {}
        local cells = Grid:getItemRenders()
        assert(#cells == 3, #cells)  -- two rows in view and the cache row
        for _, cell in ipairs(cells) do
            cell:AddItemSetDataFunc(function(i) FILLED[#FILLED + 1] = i end)
        end
        Grid:AddOnItemSelectedFunc(function(i) PICKED[#PICKED + 1] = i end)
        Grid:Select(4)
        Grid:Select(4)
        assert(Grid:SelectedData() == 4 and #PICKED == 1)
        Grid:ResetScrollPosition(5)
        assert(table.concat(FILLED, ",") == "5,6,7", table.concat(FILLED, ","))
        Grid:ResetScrollPosition(true)
        assert(Grid.verticalPos == 1)
        Grid.MaxLength = 2
        assert(#Grid:getItemRenders() == 2)
        assert(not pcall(function() return Grid.MaxLength end))
    )");
}

}  // namespace
