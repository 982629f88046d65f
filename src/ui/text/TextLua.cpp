/*
 * Binds the text classes to Lua and adapts what does not map directly. A sprite loader assigned by
 * a script is wrapped in LuaSpriteLoader and kept in the static funLoadSprite, which all
 * LinkImageText objects share; GetLoader unwraps the same function when a script reads it back.
 * Clicks from scripts are turned into native event data by Click.
 */
#include "ui/text/TextLua.h"

#include <string>

#include "brevin/core/binder/Class.h"
#include "brevin/core/state/LuaFunction.h"
#include "brevin/engine/EngineValues.h"
#include "engine/ui/events/EventData.h"
#include "ui/text/LinkImageText.h"
#include "ui/text/RichTextLabel_Custom.h"
#include "ui/text/UITextAdjustSize.h"

namespace {

// The scripts' sprite loader as the native one: a Lua function of the sprite name, called only
// while its state is open (no sprite after that).
struct LuaSpriteLoader {
    brevin::LuaFunction function;
    engine::SpritePtr operator()(const std::string& name) const {
        return function.IsValid() ? function.Call<engine::SpritePtr>(name) : nullptr;
    }
};

brevin::LuaFunction GetLoader() {
    // Null when no loader is set or when it is not a LuaSpriteLoader; the script then reads an
    // invalid function.
    const auto* loader = DravikGame::LinkImageText::funLoadSprite.target<LuaSpriteLoader>();
    return loader != nullptr ? loader->function : brevin::LuaFunction();
}

void SetLoader(brevin::LuaFunction f) {
    // An invalid function empties the loader instead of being wrapped, so native code can tell
    // that none is set.
    if (f.IsValid())
        DravikGame::LinkImageText::funLoadSprite = LuaSpriteLoader{std::move(f)};
    else
        DravikGame::LinkImageText::funLoadSprite = nullptr;
}

// A click from the scripts: their event (or a table) with a screen `position`.
void Click(DravikGame::LinkImageText& text, brevin::VarArgs args) {
    engine::PointerEventData data;
    // Without a table, or without a position in it, the event keeps its default position and the
    // click is still delivered.
    if (args.size() > 0 && args.type(0) == LUA_TTABLE) {
        lua_State* L = args.state();
        lua_getfield(L, args.index(0), "position");
        if (!lua_isnil(L, -1)) data.position = brevin::Stack<engine::Vector2>::Get(L, -1);
        // Balances lua_getfield, which pushes a value even when the field is nil.
        lua_pop(L, 1);
    }
    text.OnPointerClick(data);
}

}  // namespace

void RegisterTextLua(brevin::State& s) {
    brevin::Class<UITextAdjustSize, engine::Behaviour>(s, "", "UITextAdjustSize")
        .Property("maxWidth", &UITextAdjustSize::maxWidth);
    // Bound before RichTextLabel_Custom, which names it as its base.
    brevin::Class<engine::RichTextLabel, engine::Text>(s, "", "RichTextLabel");
    brevin::Class<RichTextLabel_Custom, engine::RichTextLabel>(s, "", "RichTextLabel_Custom")
        .Property("m_IsRichText", &RichTextLabel_Custom::m_IsRichText)
        .Property("m_RichText", &RichTextLabel_Custom::m_RichText);
    using DravikGame::LinkImageText;
    brevin::Class<LinkImageText, engine::Text>(s, "DravikGame", "LinkImageText")
        .Method("SetVerticesDirty", [](LinkImageText& t) { t.SetVerticesDirty(); })
        .Method("OnPointerClick", &Click)
        .StaticProperty("funLoadSprite", &GetLoader, &SetLoader)
        .Property("onHrefClick", [](LinkImageText& t) { return &t.onHrefClick(); });
}
