#pragma once
// A cell of the data grid: the data index it shows and the Lua function that
// fills it. SetData calls the function only when the index changes, so a
// fresh cell bound to index 0 makes no call.

#include "brevin/core/state/LuaFunction.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class DataGrid;

class ItemRender : public engine::Behaviour {
public:
    int m_renderData = 0;
    engine::Ref<engine::GameObject> gameObj;
    engine::Ref<DataGrid> m_owner;
    brevin::LuaFunction itemSetDataFunc;

    void AddItemSetDataFunc(brevin::LuaFunction luac) { itemSetDataFunc = std::move(luac); }
    void SetData(int data);
    // Runs when the cell wakes; does nothing.
    void OnWake() {}

protected:
    void Awake() override { OnWake(); }
};
