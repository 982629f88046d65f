#pragma once
// A sprite atlas: named sprites of one or more textures, found by name.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Sprite.h"

namespace engine {

class SpriteAtlas {
public:
    explicit SpriteAtlas(std::string name, std::vector<SpritePtr> sprites = {});

    const std::string& name() const { return name_; }
    int spriteCount() const { return static_cast<int>(sprites_.size()); }
    // The sprite of that name (the engine also accepts the name with "(Clone)"), or null.
    SpritePtr GetSprite(std::string_view name) const;
    const std::vector<SpritePtr>& GetSprites() const { return sprites_; }

private:
    std::string name_;
    std::vector<SpritePtr> sprites_;
};

using SpriteAtlasPtr = std::shared_ptr<SpriteAtlas>;

}  // namespace engine
