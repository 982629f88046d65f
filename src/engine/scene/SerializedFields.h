#pragma once
// The one table of serialised fields: for each component class (by its
// registered name), the fields a template may set, by name. A template entry
// {"type": "RectTransform", "fields": {"sizeDelta": [200, 80]}} sets each
// listed field through its setter; a field that is not in the table is
// reported and skipped. Component classes register their fields explicitly at
// start-up, next to their ComponentRegistry line; the engine registers its own
// in the table's constructor.
//
// A field value that names another object of the same template is written
// {"ref": id}; the setter resolves it through FieldContext, so an instance's
// fields point into the instance, not into the template.

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/bundles/Asset.h"
#include "engine/bundles/AssetType.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {

class GameObject;
class Object;

// What a setter may ask while an instance is built. Readers throw
// std::invalid_argument on a value of the wrong form; the template reports it
// with the class and field name and goes on.
class FieldContext {
public:
    virtual ~FieldContext() = default;
    // The instance's object (game object or component) of a {"ref": id} value;
    // null for null, an unknown id or another form.
    virtual Object* Resolve(const nlohmann::json& value) const = 0;
    GameObject* ResolveGameObject(const nlohmann::json& value) const;
    // The asset of type T a value {"asset": name} names among the assets of the
    // bundle the template came from; null for null. A name the bundle does not
    // hold as a T is std::invalid_argument.
    template <class T>
    std::shared_ptr<T> ResolveAsset(const nlohmann::json& value) const {
        if (value.is_null()) return nullptr;
        if (!value.is_object() || !value.contains("asset") || !value["asset"].is_string())
            throw std::invalid_argument("expected {\"asset\": name}");
        const std::string name = value["asset"].get<std::string>();
        auto found = FindAsset(name, AssetTypeOf<T>::value).template As<T>();
        if (!found && AssetsKnown())
            throw std::invalid_argument("the template's bundle has no " +
                                        std::string(AssetTypeName(AssetTypeOf<T>::value)) + " " + name);
        return found;
    }
    // The bundle's asset of that name and type (empty when none, or when the
    // template does not come from a bundle).
    virtual Asset FindAsset(std::string_view /*name*/, AssetType /*type*/) const { return {}; }
    // False while a template is only checked, before its bundle exists: a missing asset is then
    // no problem of the template.
    virtual bool AssetsKnown() const { return true; }
    // The component of type T a value names: the component itself, or the
    // named object's own component of that type; null for null. A value that
    // names nothing of that type is std::invalid_argument.
    template <class T>
    T* ResolveComponent(const nlohmann::json& value) const {
        if (value.is_null()) return nullptr;
        Object* o = Resolve(value);
        if (auto* t = dynamic_cast<T*>(o)) return t;
        if (auto* go = dynamic_cast<GameObject*>(o))
            if (auto* t = go->GetComponent<T>()) return t;
        throw std::invalid_argument("the reference names nothing of the needed type");
    }
    // A list of such references, [{"ref": 1}, {"ref": 2}, null]; nulls stay as nulls.
    template <class T>
    std::vector<Ref<T>> ResolveComponents(const nlohmann::json& value) const {
        if (!value.is_array()) throw std::invalid_argument("expected an array of references");
        std::vector<Ref<T>> out;
        out.reserve(value.size());
        for (const nlohmann::json& item : value) out.emplace_back(ResolveComponent<T>(item));
        return out;
    }

    static float Float(const nlohmann::json& v);
    static int Int(const nlohmann::json& v);
    static bool Bool(const nlohmann::json& v);
    static std::string Text(const nlohmann::json& v);
    static Vector2 Vec2(const nlohmann::json& v);
    static Vector3 Vec3(const nlohmann::json& v);
    static Color Colour(const nlohmann::json& v);
};

class SerializedFields {
public:
    using Setter = std::function<void(Component&, const nlohmann::json& value, const FieldContext&)>;

    static SerializedFields& Instance();

    void Register(std::string typeName, std::string field, Setter setter);
    // A typed form: the component is cast to T before the setter runs.
    template <class T, class F>
    void Field(std::string typeName, std::string field, F set) {
        Register(std::move(typeName), std::move(field),
                 [set](Component& c, const nlohmann::json& v, const FieldContext& ctx) {
                     set(static_cast<T&>(c), v, ctx);
                 });
    }

    // A member that names an object or component of the same template
    // ({"ref": id}; an object stands for its component of the needed type).
    template <class C, class T>
    void Reference(std::string typeName, std::string field, Ref<T> C::*member) {
        Field<C>(std::move(typeName), std::move(field),
                 [member](C& c, const nlohmann::json& v, const FieldContext& ctx) {
                     c.*member = Resolve<T>(v, ctx);
                 });
    }
    // A list of such references ([{"ref": id}, ...]).
    template <class C, class T>
    void ReferenceList(std::string typeName, std::string field, std::vector<Ref<T>> C::*member) {
        Field<C>(std::move(typeName), std::move(field),
                 [member](C& c, const nlohmann::json& v, const FieldContext& ctx) {
                     if (!v.is_array()) throw std::invalid_argument("expected a list of references");
                     std::vector<Ref<T>> refs;
                     for (const auto& item : v) refs.emplace_back(Resolve<T>(item, ctx));
                     c.*member = std::move(refs);
                 });
    }
    // A plain member: bool, int, float or text.
    template <class C, class V>
    void Value(std::string typeName, std::string field, V C::*member) {
        Field<C>(std::move(typeName), std::move(field),
                 [member](C& c, const nlohmann::json& v, const FieldContext&) {
                     if constexpr (std::is_same_v<V, bool>)
                         c.*member = FieldContext::Bool(v);
                     else if constexpr (std::is_same_v<V, int>)
                         c.*member = FieldContext::Int(v);
                     else if constexpr (std::is_same_v<V, float>)
                         c.*member = FieldContext::Float(v);
                     else
                         c.*member = FieldContext::Text(v);
                 });
    }

    // The setter of a class's field, or null.
    const Setter* Find(std::string_view typeName, std::string_view field) const;

private:
    template <class T>
    static T* Resolve(const nlohmann::json& v, const FieldContext& ctx) {
        if constexpr (std::is_same_v<T, GameObject>)
            return ctx.ResolveGameObject(v);
        else
            return ctx.template ResolveComponent<T>(v);
    }
    SerializedFields();
    std::map<std::string, std::map<std::string, Setter, std::less<>>, std::less<>> table_;
};

}  // namespace engine
