/*
 * Finds sprites by a linear search that skips null entries; the first of several equal names wins.
 */
#include "engine/graphics/SpriteAtlas.h"

namespace engine {

SpriteAtlas::SpriteAtlas(std::string name, std::vector<SpritePtr> sprites)
    : name_(std::move(name)), sprites_(std::move(sprites)) {}

SpritePtr SpriteAtlas::GetSprite(std::string_view name) const {
    constexpr std::string_view kClone = "(Clone)";
    std::string_view bare = name;
    // A name that is only "(Clone)" is kept whole, since stripping it would leave nothing to
    // search for.
    if (bare.size() > kClone.size() && bare.substr(bare.size() - kClone.size()) == kClone)
        bare.remove_suffix(kClone.size());
    for (const auto& s : sprites_)
        if (s && s->name() == bare) return s;
    return nullptr;
}

}  // namespace engine
