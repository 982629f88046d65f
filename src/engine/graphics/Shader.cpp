/*
 * Matches a name exactly against a fixed list. Each hit builds a new Shader, so compare names, not
 * pointers, to tell shaders apart.
 */
#include "engine/graphics/Shader.h"

#include <array>

namespace engine {

std::shared_ptr<const Shader> Shader::Find(std::string_view name) {
    static constexpr std::array<std::string_view, 5> kBuiltin = {kInternalColored, "Standard", "UI/Default",
                                                                 "Sprites/Default", "Unlit/Texture"};
    for (std::string_view b : kBuiltin)
        if (b == name) return std::make_shared<const Shader>(std::string(b));
    return nullptr;
}

}  // namespace engine
