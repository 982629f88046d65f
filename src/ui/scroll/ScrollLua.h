#pragma once
// Lua bindings of the scrolling widgets, under DravikGame: the carousel
// EnhanceScrollView with its items EnhanceItem and LuaEnhanceItem and the drag
// forwarder UDragEnhanceView; and as globals the virtual list VirtualList
// (with VirtualList.Direction), its cell ListItem, the driver
// VirtualListFacade, the helpers AddScript, and the data grid DataGrid with
// its cell ItemRender. Needs the engine's scene, graphics and animation
// bindings first.

namespace brevin {
class State;
}

void RegisterScrollLua(brevin::State& state);
