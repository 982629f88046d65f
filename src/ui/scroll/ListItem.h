#pragma once
// The cell component of the virtual list: the data index it shows, its
// object and the data entry. Data(entry) keeps the entry and hands the cell's
// transform and the entry's text to the Lua function
// "GameFriendCtrl.SetItemValue", which fills the cell.
//
// Disabling the component destroys it (scripts add a fresh one through
// AddScript); a cell the list hides for later use keeps its ListItem.

#include <string>

#include "brevin/core/state/LuaFunction.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class ListItem : public engine::Behaviour {
public:
    int itemIndex = 0;
    engine::Ref<engine::GameObject> itemObject;
    brevin::Value data;

    void UpdateItem(int index, engine::GameObject* item);
    virtual void Data(brevin::Value value);
    virtual brevin::Value GetData() const { return data; }
    virtual void SetSelected(bool /*selected*/) {}
    void SetItem(engine::Transform* trs, const std::string& text);

    // The text form of an entry: numbers shortest, booleans "True"/"False", nil empty.
    static std::string TextOf(const brevin::Value& value);

protected:
    void OnDisable() override;
};
