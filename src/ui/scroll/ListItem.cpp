/*
 * Keeps a list entry in the cell and passes it on to Lua as text. UpdateItem only records index
 * and object; Data is the call that fills the cell.
 */
#include "ui/scroll/ListItem.h"

#include "brevin/core/state/State.h"
#include "engine/scene/Transform.h"
#include "frame/util/Util.h"
#include "framework/values/ValueText.h"

void ListItem::UpdateItem(int index, engine::GameObject* item) {
    itemIndex = index;
    itemObject = item;
}

void ListItem::Data(brevin::Value value) {
    data = std::move(value);
    SetItem(transform(), TextOf(data));
}

void ListItem::SetItem(engine::Transform* trs, const std::string& text) {
    brevin::State* state = Util::LuaState();
    // The entry is already stored in data, so without a Lua state only the filling is skipped.
    if (state == nullptr) return;
    Util::CallMethod("GameFriendCtrl", "SetItemValue",
                     {brevin::Value::Of(state->L(), trs), brevin::Value(text)});
}

std::string ListItem::TextOf(const brevin::Value& value) {
    using Ostrel::Framework::ValueText;
    if (value.IsNumber()) return ValueText::Of(value.AsNumber());
    if (value.IsBool()) return ValueText::Of(value.AsBool());
    if (value.IsString()) return value.AsString();
    // A reference reads as this fixed word; its contents are not looked at.
    if (value.IsRef()) return "table";
    return {};
}

void ListItem::OnDisable() {
    // Only the component's own disabling; a hidden cell waits in the pool.
    if (gameObject()->activeInHierarchy()) engine::Object::Destroy(this);
}
