#pragma once
// The kinds of asset a bundle carries, and their names in a bundle's header.

#include <optional>
#include <string_view>

namespace engine {

enum class AssetType {
    TextAsset,            // text and bytes
    Texture2D,            // PNG
    Sprite,               // a rectangle of a texture of the same bundle
    SpriteAtlas,          // named sprites, GetSprite(name)
    AudioClip,            // name and length
    Material,             // shader name and properties
    GameObject,           // a template (prefab)
    AssetBundleManifest,  // bundle names and their dependencies
};

std::string_view AssetTypeName(AssetType type);
std::optional<AssetType> ParseAssetType(std::string_view name);

}  // namespace engine
