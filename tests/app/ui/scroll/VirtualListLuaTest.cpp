/*
 * Builds a virtual list entirely from Lua, starts it through the VirtualListFacade driver and
 * checks how its cells are filled and selected. The cell, page size and direction are static
 * settings of VirtualList and have to be set before the list script is added. The script notes its
 * callbacks, and TakeLog returns them in the order they came.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "support/LuaComponentsFixture.h"
#include "support/QuietLog.h"
#include "ui/scroll/VirtualList.h"
#include "ui/scroll/VirtualListFacade.h"

namespace {

class VirtualListLua : public LuaComponentsFixture {
protected:
    // These statics outlive the test, and two of them point at objects of its world, so they are
    // cleared before the base class tears down.
    void TearDown() override {
        VirtualList::m_Cell = nullptr;
        VirtualList::m_Page = {1, 1};
        VirtualListFacade::uiList = nullptr;
        VirtualListFacade::ListCout = 0;
        LuaComponentsFixture::TearDown();
    }
};

// Scripts build a list, feed it through the driver and fill cells through
// "GameFriendCtrl.SetItemValue".
TEST_F(VirtualListLua, ScriptsFeedAListThroughTheDriverAndFillCellsByName) {
    testsupport::QuietLog quiet;
    engine::LogCapture capture;
    // The asserts run straight after the list is added, so it must already have taken its
    // measures: a cell scale of 40 from the cell's height and a page count of 3 from m_Page.
    Run(R"(
        GameFriendCtrl = {SetItemValue = function(trs, text) Note(trs.gameObject.name .. "=" .. text) end}
        local view = GameObject.New("View")
        view:AddComponent("RectTransform").sizeDelta = Vector2.New(200, 250)
        view:AddComponent("ScrollRect")
        local cell = GameObject.New("Cell")
        local rect = cell:AddComponent("RectTransform")
        rect.sizeDelta = Vector2.New(200, 40)
        cell:AddComponent("Button")
        cell.transform:SetParent(view.transform, false)
        AddScript.AddItemScript(cell)
        local content = GameObject.New("Content")
        content:AddComponent("RectTransform")
        content.transform:SetParent(view.transform, false)
        VirtualList.m_Cell = rect
        VirtualList.m_Page = Vector2.New(3, 1)
        VirtualList.SetDirection(1)
        List = AddScript.AddVirtualListScript(content)
        assert(List.CellScale == 40 and List.PageCount == 3 and List.scale == -1)
        List.onInit = function(item, i) Note("init " .. i .. " " .. item.itemIndex) end
        VirtualListFacade.uiList = List
        VirtualListFacade.ListCout = 4
        AddScript.AddVirtualListFacadeScript(content)
    )");
    player.Step(0.02);  // the driver starts
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "4     ListCout"));
    // The driver asks for four entries, but just three cells are created, as many as the page
    // count. For each cell, SetItemValue comes before onInit.
    EXPECT_EQ(TakeLog(), "item0=0,init 0 0,item1=1,init 1 1,item2=2,init 2 2");
    // Data on the list fills the cells again, while Data on one item changes that item alone. The
    // click then has to report the item's current "abc", not the "a" it got from the list.
    Run(R"(
        assert(List.InstantiateCount == 3)
        local picked
        List.onSelectedEvent = VirtualList.OnSelectedEvent(function(item) picked = item end)
        List:Data({"a", "b"})
        local first = List.transform:GetChild(0):GetComponent("ListItem")
        first:Data("abc")
        first.gameObject:GetComponent("Button").onClick:Invoke()
        assert(picked == first and List.selectedItem == first and List:GetSelectedData() == "abc")
    )");
    // The single refill of the item calls SetItemValue but not onInit, so no "init" follows the
    // last entry.
    EXPECT_EQ(TakeLog(), "item0=a,init 0 0,item1=b,init 1 1,item0=abc");
}

}  // namespace
