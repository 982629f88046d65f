/*
 * Converts an engine::Asset to a Lua value by reading its type tag and handing the matching
 * shared_ptr to that type's own Stack specialisation. The conversion is one-way: Push produces
 * real objects, while Is and Get accept nil and yield an empty asset.
 */
#pragma once
// A loaded asset reaches Lua as its typed object (TextAsset, Texture2D,
// Sprite, SpriteAtlas, AudioClip, Material, GameObjectTemplate,
// AssetBundleManifest), or nil.

#include "brevin/core/binder/Stack.h"
#include "engine/audio/AudioClip.h"
#include "engine/bundles/Asset.h"
#include "engine/bundles/AssetBundleManifest.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteAtlas.h"
#include "engine/graphics/Texture2D.h"
#include "engine/resources/TextAsset.h"
#include "engine/scene/GameObjectTemplate.h"

namespace brevin {

template <>
struct Stack<engine::Asset> {
    static constexpr bool kIsValue = true;
    // Nothing but nil matches, so a script cannot hand a loaded object back where a C++ function
    // takes an engine::Asset.
    static bool Is(lua_State* L, int idx) { return lua_isnil(L, idx); }
    static engine::Asset Get(lua_State*, int) { return {}; }
    static void Push(lua_State* L, const engine::Asset& a) {
        using engine::AssetType;
        // The empty test comes before the type is read, so an empty asset reaches Lua as nil
        // whatever its tag says.
        if (!a) {
            lua_pushnil(L);
            return;
        }
        switch (a.type) {
            case AssetType::TextAsset:
                Stack<std::shared_ptr<engine::TextAsset>>::Push(L, a.As<engine::TextAsset>());
                return;
            case AssetType::Texture2D:
                Stack<std::shared_ptr<engine::Texture2D>>::Push(L, a.As<engine::Texture2D>());
                return;
            case AssetType::Sprite:
                Stack<std::shared_ptr<engine::Sprite>>::Push(L, a.As<engine::Sprite>());
                return;
            case AssetType::SpriteAtlas:
                Stack<std::shared_ptr<engine::SpriteAtlas>>::Push(L, a.As<engine::SpriteAtlas>());
                return;
            case AssetType::AudioClip:
                Stack<std::shared_ptr<engine::AudioClip>>::Push(L, a.As<engine::AudioClip>());
                return;
            case AssetType::Material:
                Stack<std::shared_ptr<engine::Material>>::Push(L, a.As<engine::Material>());
                return;
            case AssetType::GameObject:
                Stack<std::shared_ptr<engine::GameObjectTemplate>>::Push(L,
                                                                         a.As<engine::GameObjectTemplate>());
                return;
            case AssetType::AssetBundleManifest:
                Stack<std::shared_ptr<engine::AssetBundleManifest>>::Push(
                    L, a.As<engine::AssetBundleManifest>());
                return;
        }
        // Reached when the type has no case above. Something must still go on the stack, because
        // the caller expects one value, so a new asset type needs its own case or scripts will see
        // nil.
        lua_pushnil(L);
    }
};

}  // namespace brevin
