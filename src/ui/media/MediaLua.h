#pragma once
// Bindings of the media area: DravikGame.SpriteManager with its public members
// (callbacks are Lua functions; TryGetDownloadedFilePath returns the flag and the
// path), and PlatformsUtils. Needs the engine graphics and UI, the manager bases
// and the bundles' GameObjectTemplate bound first.

namespace brevin {
class State;
}

void RegisterMediaLua(brevin::State& state);
