#pragma once
// A material: a shader name and named properties (colours, numbers, textures
// by name). Plain data; nothing is drawn.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Color.h"

namespace engine {

class Material {
public:
    Material(std::string name, std::string shader);
    // From the JSON form {"shader": "...", "colors": {"_Color": [r,g,b,a]}, "floats": {...},
    // "textures": {"_MainTex": "name"}}; null (reason in error) for a damaged form.
    static std::shared_ptr<Material> FromJson(std::string name, const nlohmann::json& doc,
                                              std::string* error);

    const std::string& name() const { return name_; }
    const std::string& shader() const { return shader_; }
    bool HasProperty(std::string_view property) const;
    Color GetColor(std::string_view property) const;
    void SetColor(std::string property, Color value) { colors_[std::move(property)] = value; }
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string property, float value) { floats_[std::move(property)] = value; }
    // The name of the texture set for the property, or "".
    std::string GetTextureName(std::string_view property) const;
    Color color() const { return GetColor("_Color"); }

private:
    std::string name_;
    std::string shader_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, std::string, std::less<>> textures_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
