#pragma once
// Helpers with which scripts replace a list component on an object: each
// destroys the object's component of that kind, if any, at once and adds a
// fresh one, which it gives back.

class ListItem;
class VirtualList;
class VirtualListFacade;

namespace engine {
class GameObject;
}

class AddScript {
public:
    static VirtualList* AddVirtualListScript(engine::GameObject* obj);
    static VirtualListFacade* AddVirtualListFacadeScript(engine::GameObject* obj);
    static ListItem* AddItemScript(engine::GameObject* obj);
};
