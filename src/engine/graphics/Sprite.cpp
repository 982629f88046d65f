/*
 * Builds sprites from a texture, a rectangle and a relative pivot. Loading from a file decodes the
 * PNG, reads the optional pivot file and passes both to Create with a rectangle covering the whole
 * texture. A damaged pivot file fails the load, while an absent one means the centre.
 */
#include "engine/graphics/Sprite.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/io/File.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(Texture2DPtr texture, Rect rect, Vector2 pivot) {
    if (!texture) throw std::invalid_argument("Sprite.Create: no texture");
    auto sprite = std::make_shared<Sprite>();
    sprite->texture_ = std::move(texture);
    sprite->rect_ = rect;
    sprite->pivot_ = pivot;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::LoadFromFile(std::string name, const std::string& filePath) {
    std::string error;
    auto bytes = File::ReadAllBytes(filePath, &error);
    if (!bytes) {
        Debug::LogError("Resources: " + error);
        return nullptr;
    }
    auto texture = Texture2D::FromPNG(*bytes);
    if (!texture) {
        Debug::LogError("Resources: " + filePath + " is not a PNG image");
        return nullptr;
    }
    // The name is copied here because the sprite takes it by move at the end.
    texture->set_name(name);
    texture->MakeNoLongerReadable();
    Vector2 pivot{0.5f, 0.5f};
    // Replaces a four-character extension: "ui/icon.png" gives "ui/icon.sprite.json".
    const std::string pivotFile = filePath.substr(0, filePath.size() - 4) + ".sprite.json";
    if (File::Exists(pivotFile)) {
        auto text = File::ReadAllText(pivotFile, &error);
        // Parsing runs with exceptions off, so bad JSON gives a discarded value and a failed read
        // gives null. Neither is an object, so both reach the error below.
        const auto json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
        const auto* p = json.is_object() && json.contains("pivot") ? &json["pivot"] : nullptr;
        if (p == nullptr || !p->is_array() || p->size() != 2 || !(*p)[0].is_number() ||
            !(*p)[1].is_number()) {
            Debug::LogError("Resources: " + pivotFile + " holds no pivot [x, y]");
            return nullptr;
        }
        pivot = {(*p)[0].get<float>(), (*p)[1].get<float>()};
    }
    auto sprite = Create(
        texture, Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
        pivot);
    sprite->set_name(std::move(name));
    return sprite;
}

}  // namespace engine
