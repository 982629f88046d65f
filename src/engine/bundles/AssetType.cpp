/*
 * Maps asset types to names and back through one table, searched from the front in both
 * directions, so the two functions agree.
 */
#include "engine/bundles/AssetType.h"

#include <array>
#include <utility>

namespace engine {

namespace {
// A new enum value needs a row here and a larger array size; without a row AssetTypeName gives
// "?", a name ParseAssetType turns down.
constexpr std::array<std::pair<AssetType, std::string_view>, 8> kNames = {{
    {AssetType::TextAsset, "TextAsset"},
    {AssetType::Texture2D, "Texture2D"},
    {AssetType::Sprite, "Sprite"},
    {AssetType::SpriteAtlas, "SpriteAtlas"},
    {AssetType::AudioClip, "AudioClip"},
    {AssetType::Material, "Material"},
    {AssetType::GameObject, "GameObject"},
    {AssetType::AssetBundleManifest, "AssetBundleManifest"},
}};
}  // namespace

std::string_view AssetTypeName(AssetType type) {
    for (const auto& [t, n] : kNames)
        if (t == type) return n;
    return "?";
}

std::optional<AssetType> ParseAssetType(std::string_view name) {
    for (const auto& [t, n] : kNames)
        if (n == name) return t;
    return std::nullopt;
}

}  // namespace engine
