/*
 * Turns JSON values into component fields through a table keyed by class name and field name. The
 * readers check a value's form before converting it, so a setter here that gets a malformed value
 * throws before it touches the component. The table fills itself with the engine's own setters on
 * first use, and a lookup hands back the stored setter for the caller to run.
 */
#include "engine/scene/SerializedFields.h"

#include <stdexcept>

#include "engine/scene/EngineAreas.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
float Number(const nlohmann::json& v) {
    if (!v.is_number()) throw std::invalid_argument("expected a number");
    return v.get<float>();
}
void CheckArray(const nlohmann::json& v, std::size_t n) {
    if (!v.is_array() || v.size() != n)
        throw std::invalid_argument("expected a list of " + std::to_string(n) + " numbers");
}
}  // namespace

GameObject* FieldContext::ResolveGameObject(const nlohmann::json& value) const {
    Object* o = Resolve(value);
    // A cast of null gives null, so an unresolved reference fails both tests and null is returned.
    if (auto* go = dynamic_cast<GameObject*>(o)) return go;
    if (auto* c = dynamic_cast<Component*>(o)) return c->gameObject();
    return nullptr;
}

float FieldContext::Float(const nlohmann::json& v) {
    return Number(v);
}
int FieldContext::Int(const nlohmann::json& v) {
    // Stricter than Number: 3 passes, but 3.0 throws because the JSON library holds it as floating
    // point.
    if (!v.is_number_integer()) throw std::invalid_argument("expected an integer");
    return v.get<int>();
}
bool FieldContext::Bool(const nlohmann::json& v) {
    if (!v.is_boolean()) throw std::invalid_argument("expected true or false");
    return v.get<bool>();
}
std::string FieldContext::Text(const nlohmann::json& v) {
    if (!v.is_string()) throw std::invalid_argument("expected a text");
    return v.get<std::string>();
}
Vector2 FieldContext::Vec2(const nlohmann::json& v) {
    CheckArray(v, 2);
    return {Number(v[0]), Number(v[1])};
}
Vector3 FieldContext::Vec3(const nlohmann::json& v) {
    CheckArray(v, 3);
    return {Number(v[0]), Number(v[1]), Number(v[2])};
}
Color FieldContext::Colour(const nlohmann::json& v) {
    CheckArray(v, 4);
    return {Number(v[0]), Number(v[1]), Number(v[2]), Number(v[3])};
}

SerializedFields& SerializedFields::Instance() {
    static SerializedFields table;
    return table;
}

// Runs while the static in Instance() is still being initialised, so code called from here must
// use the table passed to it and not call Instance().
SerializedFields::SerializedFields() {
    using C = FieldContext;
    // Find matches the exact class name without trying base classes, so the inherited fields are
    // entered under both names.
    for (const char* type : {"Transform", "RectTransform"}) {
        // On a RectTransform this virtual call stores anchoredPosition, computed from the anchors
        // and pivot set so far, so the order of setting fields matters.
        Field<Transform>(type, "localPosition",
                         [](Transform& t, auto& v, auto&) { t.set_localPosition(C::Vec3(v)); });
        Field<Transform>(type, "localEulerAngles",
                         [](Transform& t, auto& v, auto&) { t.set_localEulerAngles(C::Vec3(v)); });
        Field<Transform>(type, "localScale",
                         [](Transform& t, auto& v, auto&) { t.set_localScale(C::Vec3(v)); });
    }
    Field<RectTransform>("RectTransform", "anchorMin",
                         [](RectTransform& t, auto& v, auto&) { t.set_anchorMin(C::Vec2(v)); });
    Field<RectTransform>("RectTransform", "anchorMax",
                         [](RectTransform& t, auto& v, auto&) { t.set_anchorMax(C::Vec2(v)); });
    Field<RectTransform>("RectTransform", "pivot",
                         [](RectTransform& t, auto& v, auto&) { t.set_pivot(C::Vec2(v)); });
    Field<RectTransform>("RectTransform", "anchoredPosition",
                         [](RectTransform& t, auto& v, auto&) { t.set_anchoredPosition(C::Vec2(v)); });
    Field<RectTransform>("RectTransform", "sizeDelta",
                         [](RectTransform& t, auto& v, auto&) { t.set_sizeDelta(C::Vec2(v)); });
    // The engine's other areas (the camera and the UI components).
    RegisterEngineAreaFields(*this);
}

void SerializedFields::Register(std::string typeName, std::string field, Setter setter) {
    // Registering the same pair again replaces the earlier setter.
    table_[std::move(typeName)][std::move(field)] = std::move(setter);
}

const SerializedFields::Setter* SerializedFields::Find(std::string_view typeName,
                                                       std::string_view field) const {
    const auto t = table_.find(typeName);
    if (t == table_.end()) return nullptr;
    const auto f = t->second.find(field);
    // Map entries stay in place when others are added, so the pointer remains valid across later
    // registrations.
    return f == t->second.end() ? nullptr : &f->second;
}

}  // namespace engine
