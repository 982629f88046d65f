/*
 * Swaps a list component on an object for a fresh one through one shared template, so nothing set
 * on the old component carries over. A null object gives null.
 */
#include "ui/scroll/AddScript.h"

#include "engine/scene/GameObject.h"
#include "ui/scroll/ListItem.h"
#include "ui/scroll/VirtualList.h"
#include "ui/scroll/VirtualListFacade.h"

namespace {
template <class T>
T* Replace(engine::GameObject* obj) {
    if (obj == nullptr) return nullptr;
    // Immediate destruction ensures the old component is gone before its successor is added.
    if (T* old = obj->GetComponent<T>()) engine::Object::DestroyImmediate(old);
    return obj->AddComponent<T>();
}
}  // namespace

VirtualList* AddScript::AddVirtualListScript(engine::GameObject* obj) {
    return Replace<VirtualList>(obj);
}

VirtualListFacade* AddScript::AddVirtualListFacadeScript(engine::GameObject* obj) {
    return Replace<VirtualListFacade>(obj);
}

ListItem* AddScript::AddItemScript(engine::GameObject* obj) {
    return Replace<ListItem>(obj);
}
