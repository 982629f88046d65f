#pragma once
// A UnitGo whose fields are bound to the wrapped object's descendants by name:
// a field named "ui_" + N receives the descendant named N (see
// GoUtil::SetGoReference). A subclass lists its bindable fields in a table:
//
//     class ShopView : public GoReference {
//     public:
//         engine::Ref<engine::GameObject> ui_Panel;
//         engine::Ref<engine::Camera> ui_Camera;
//         const Fields& GoFields() const override {
//             static const Fields fields{GOREFERENCE_FIELD(ShopView, ui_Panel),
//                                        GOREFERENCE_FIELD(ShopView, ui_Camera)};
//             return fields;
//         }
//     };
//
// A field of scene-object type receives the found object, any other field the
// found object's component of its type (or none).

#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/objects/UnitGo.h"

namespace Ostrel::Framework {

class GoReference : public UnitGo {
public:
    // One bindable field: its name, the type it takes, and how it is set from
    // the object found for it (null: set to none).
    struct Field {
        std::string name;
        std::type_index target;
        std::function<void(GoReference&, engine::GameObject*)> set;

        template <class Self, class U>
        static Field Of(std::string name, engine::Ref<U> Self::*member) {
            static_assert(std::is_base_of_v<GoReference, Self>, "fields of a GoReference class");
            static_assert(std::is_same_v<U, engine::GameObject> || std::is_base_of_v<engine::Component, U>,
                          "a field takes a scene object or a component");
            return Field{std::move(name), std::type_index(typeid(U)),
                         [member](GoReference& reference, engine::GameObject* found) {
                             Self& self = dynamic_cast<Self&>(reference);
                             if constexpr (std::is_same_v<U, engine::GameObject>)
                                 self.*member = found;
                             else
                                 self.*member = found != nullptr ? found->GetComponent<U>() : nullptr;
                         }};
        }
    };
    using Fields = std::vector<Field>;

    GoReference() = default;

    virtual std::string StartWithFlag() const { return start_with_flag; }
    // Wraps the object as UnitGo does, then binds the fields.
    virtual void M_reflect(engine::GameObject* _gameobject);
    // The class's bindable fields; none by default.
    virtual const Fields& GoFields() const;

protected:
    std::string start_with_flag = "ui_";
};

}  // namespace Ostrel::Framework

// A table entry named after the member itself.
#define GOREFERENCE_FIELD(Class, member) ::Ostrel::Framework::GoReference::Field::Of(#member, &Class::member)
