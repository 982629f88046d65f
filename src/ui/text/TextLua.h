#pragma once
// Lua bindings of the text parts the scripts reach: UITextAdjustSize (maxWidth),
// the rich-text label RichTextLabel and RichTextLabel_Custom (m_IsRichText,
// m_RichText), and DravikGame.LinkImageText (SetVerticesDirty, OnPointerClick,
// the static funLoadSprite, onHrefClick). Needs the engine and its UI first.

namespace brevin {
class State;
}

void RegisterTextLua(brevin::State& state);
