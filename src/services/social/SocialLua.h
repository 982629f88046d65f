#pragma once

namespace brevin {
class State;
}

// FacebookManager and FacebookShareButton (and the engine's Sprite, for the
// profile photo, when no other area has bound it).
void RegisterSocialLua(brevin::State& state);
