#pragma once
// Lua bindings of the resource system: the bundle asset types (TextAsset,
// Sprite, SpriteAtlas, Material, GameObjectTemplate, AssetBundleManifest),
// Ostrel.Game.ResAssetPathHelper and Ostrel.Game.ResManager with their SingleT_*
// classes. Needs the engine bindings in the same state (AudioClip comes with
// the engine audio's).

#include "brevin/core/state/State.h"

void RegisterBundlesLua(brevin::State& state);
