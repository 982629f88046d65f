/*
 * Stores a material's properties in one map per kind, with getters that answer a default for a
 * name they lack. Textures are held in two unconnected ways: as names read from JSON and as
 * objects given to SetTexture. SetPass puts a snapshot of the material in a process-wide slot,
 * from which GL::Begin takes the material of its batch.
 */
#include "engine/graphics/Material.h"

#include <nlohmann/json.hpp>

#include "engine/graphics/Texture2D.h"

namespace engine {

Material::Material(std::string name, std::string shader)
    : name_(std::move(name)), shader_(std::move(shader)) {}

// Each section may be missing, and a missing shader means "Standard". The first bad entry ends the
// reading with null, so a partly filled material does not reach the caller. Sections with other
// names are ignored.
std::shared_ptr<Material> Material::FromJson(std::string name, const nlohmann::json& doc,
                                             std::string* error) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<Material> {
        if (error) *error = "material " + name + ": " + why;
        return nullptr;
    };
    if (!doc.is_object()) return fail("not a JSON object");
    std::string shader = "Standard";
    if (doc.contains("shader")) {
        if (!doc["shader"].is_string()) return fail("shader is not a text");
        shader = doc["shader"].get<std::string>();
    }
    auto m = std::make_shared<Material>(std::move(name), std::move(shader));
    if (doc.contains("colors")) {
        if (!doc["colors"].is_object()) return fail("colors is not an object");
        for (const auto& [k, v] : doc["colors"].items()) {
            // Alpha is required: [1, 0, 0] is refused.
            if (!v.is_array() || v.size() != 4) return fail("colour " + k + " is not [r, g, b, a]");
            for (const auto& c : v)
                if (!c.is_number()) return fail("colour " + k + " is not [r, g, b, a]");
            m->colors_[k] = Color(v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>());
        }
    }
    if (doc.contains("floats")) {
        if (!doc["floats"].is_object()) return fail("floats is not an object");
        for (const auto& [k, v] : doc["floats"].items()) {
            if (!v.is_number()) return fail("number " + k + " is not a number");
            m->floats_[k] = v.get<float>();
        }
    }
    if (doc.contains("textures")) {
        if (!doc["textures"].is_object()) return fail("textures is not an object");
        for (const auto& [k, v] : doc["textures"].items()) {
            if (!v.is_string()) return fail("texture " + k + " is not a name");
            m->textures_[k] = v.get<std::string>();
        }
    }
    return m;
}

// Tells that the name is known but not as which kind: a texture known only by name counts here,
// yet GetTexture returns null for it.
bool Material::HasProperty(std::string_view p) const {
    return colors_.find(p) != colors_.end() || floats_.find(p) != floats_.end() ||
           textures_.find(p) != textures_.end() || vectors_.find(p) != vectors_.end() ||
           textureObjects_.find(p) != textureObjects_.end();
}

// A missing colour reads as opaque white, while a missing float reads as 0; HasProperty tells a
// default from a stored value.
Color Material::GetColor(std::string_view p) const {
    const auto it = colors_.find(p);
    return it == colors_.end() ? Color(1, 1, 1, 1) : it->second;
}

float Material::GetFloat(std::string_view p) const {
    const auto it = floats_.find(p);
    return it == floats_.end() ? 0.0f : it->second;
}

std::string Material::GetTextureName(std::string_view p) const {
    const auto it = textures_.find(p);
    return it == textures_.end() ? std::string() : it->second;
}

Vector4 Material::GetVector(std::string_view p) const {
    const auto it = vectors_.find(p);
    return it == vectors_.end() ? Vector4() : it->second;
}

std::shared_ptr<Texture2D> Material::GetTexture(std::string_view p) const {
    const auto it = textureObjects_.find(p);
    return it == textureObjects_.end() ? nullptr : it->second;
}

void Material::SetTexture(std::string property, std::shared_ptr<Texture2D> texture) {
    // Storing null keeps the key, so HasProperty still answers true.
    textureObjects_[std::move(property)] = std::move(texture);
}

namespace {
std::shared_ptr<const Material>& ActivePass() {
    static std::shared_ptr<const Material> active;
    return active;
}
}  // namespace

bool Material::SetPass(int pass) {
    // Only pass 0 exists; another number leaves the active pass as it was.
    if (pass != 0) return false;
    // Later changes to this material's own values do not reach batches already recorded, though
    // texture objects remain shared with the copy.
    ActivePass() = std::make_shared<const Material>(*this);  // what the pass draws with now
    return true;
}

// The reference follows later SetPass calls, so whoever needs the current pass must copy the
// pointer, as GL::Begin does.
const std::shared_ptr<const Material>& Material::activePass() {
    return ActivePass();
}

void Material::ClearActivePass() {
    // Batches that hold the pointer keep their material alive.
    ActivePass().reset();
}

}  // namespace engine
