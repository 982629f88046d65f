#pragma once
// A material: a shader name and named properties (colours, numbers, textures
// by name). Plain data; nothing is drawn.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

namespace engine {

class Texture2D;

// A material is state only: its shader name, properties and render queue are
// kept for the code that reads them; nothing is drawn. Copying one (the copy
// constructor, or `new Material(source)` in scripts) gives an independent
// material with the same properties.
class Material {
public:
    Material(std::string name, std::string shader);
    // From the JSON form {"shader": "...", "colors": {"_Color": [r,g,b,a]}, "floats": {...},
    // "textures": {"_MainTex": "name"}}; null (reason in error) for a damaged form.
    static std::shared_ptr<Material> FromJson(std::string name, const nlohmann::json& doc,
                                              std::string* error);

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    const std::string& shader() const { return shader_; }
    bool HasProperty(std::string_view property) const;
    Color GetColor(std::string_view property) const;
    void SetColor(std::string property, Color value) { colors_[std::move(property)] = value; }
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string property, float value) { floats_[std::move(property)] = value; }
    // The name of the texture set for the property, or "".
    std::string GetTextureName(std::string_view property) const;
    Color color() const { return GetColor("_Color"); }
    void SetInt(std::string property, int value) { SetFloat(std::move(property), static_cast<float>(value)); }
    Vector4 GetVector(std::string_view property) const;
    void SetVector(std::string property, Vector4 value) { vectors_[std::move(property)] = value; }
    // A texture object set at run time (SetTexture), or null.
    std::shared_ptr<Texture2D> GetTexture(std::string_view property) const;
    void SetTexture(std::string property, std::shared_ptr<Texture2D> texture);
    std::shared_ptr<Texture2D> mainTexture() const { return GetTexture("_MainTex"); }
    void set_mainTexture(std::shared_ptr<Texture2D> t) { SetTexture("_MainTex", std::move(t)); }
    // The shader's queue (2000, geometry) until set.
    int renderQueue() const { return renderQueue_; }
    void set_renderQueue(int queue) { renderQueue_ = queue; }
    // Hidden, unsaved materials made at run time.
    bool hideAndDontSave = false;

    // Activates a pass for immediate drawing (GL); true for the pass 0 of any
    // shader. The active material is what the next GL batch records.
    bool SetPass(int pass);
    static const std::shared_ptr<const Material>& activePass();
    static void ClearActivePass();

private:
    std::string name_;
    std::string shader_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, std::string, std::less<>> textures_;
    std::map<std::string, Vector4, std::less<>> vectors_;
    std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> textureObjects_;
    int renderQueue_ = 2000;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
