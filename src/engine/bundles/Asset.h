/*
 * Carries an asset as a type-erased shared pointer together with an AssetType tag. The AssetTypeOf
 * specializations map each C++ class to its tag at compile time, and As compares that tag with the
 * stored one before it casts. Whoever fills an Asset must therefore keep type and object in step.
 */
#pragma once
// A loaded asset of any type: its type, its name and the object. `As<T>()`
// gives the object when it is of type T, else null.

#include <memory>
#include <string>

#include "engine/bundles/AssetType.h"

namespace engine {

class TextAsset;
class Texture2D;
class Sprite;
class SpriteAtlas;
class AudioClip;
class Material;
class GameObjectTemplate;
class AssetBundleManifest;

// Left undefined on purpose of the check: calling As with a class that has no specialization fails
// to compile.
template <class T>
struct AssetTypeOf;
template <>
struct AssetTypeOf<TextAsset> {
    static constexpr AssetType value = AssetType::TextAsset;
};
template <>
struct AssetTypeOf<Texture2D> {
    static constexpr AssetType value = AssetType::Texture2D;
};
template <>
struct AssetTypeOf<Sprite> {
    static constexpr AssetType value = AssetType::Sprite;
};
template <>
struct AssetTypeOf<SpriteAtlas> {
    static constexpr AssetType value = AssetType::SpriteAtlas;
};
template <>
struct AssetTypeOf<AudioClip> {
    static constexpr AssetType value = AssetType::AudioClip;
};
template <>
struct AssetTypeOf<Material> {
    static constexpr AssetType value = AssetType::Material;
};
template <>
struct AssetTypeOf<GameObjectTemplate> {
    // The one mapping here where class and enumerator names differ.
    static constexpr AssetType value = AssetType::GameObject;
};
template <>
struct AssetTypeOf<AssetBundleManifest> {
    static constexpr AssetType value = AssetType::AssetBundleManifest;
};

struct Asset {
    AssetType type = AssetType::TextAsset;
    std::string name;
    std::shared_ptr<void> object;

    explicit operator bool() const { return object != nullptr; }
    template <class T>
    std::shared_ptr<T> As() const {
        if (!object || type != AssetTypeOf<T>::value) return nullptr;
        // The cast itself checks nothing and relies on the tag test above. The result shares
        // ownership with object.
        return std::static_pointer_cast<T>(object);
    }
};

}  // namespace engine
