/*
 * Registers three marbles components under string names and adds a reader that turns the
 * obstacle's template list into physics materials.
 */
#include "games/marbles/MarblesComponents.h"

#include <memory>
#include <stdexcept>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SerializedFields.h"
#include "games/marbles/HappyMarbles.h"

void RegisterMarblesComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<HappyMarblesPanel>("HappyMarblesPanel");
    r.Register<HappyMarbles_Ball>("HappyMarbles_Ball");
    r.Register<HappyMarbles_Obstacle>("HappyMarbles_Obstacle");
    using C = engine::FieldContext;
    engine::SerializedFields::Instance().Field<HappyMarbles_Obstacle>(
        "HappyMarbles_Obstacle", "material2Ds", [](HappyMarbles_Obstacle& o, auto& v, auto&) {
            if (!v.is_array()) throw std::invalid_argument("material2Ds takes a list of materials");
            // The list is built aside and moved in at the end, so an entry that throws leaves the
            // obstacle's previous materials untouched; an empty list replaces them with none.
            std::vector<engine::PhysicsMaterial2DPtr> materials;
            for (const auto& m : v) {
                if (!m.is_object()) throw std::invalid_argument("a physics material is an object");
                auto material =
                    std::make_shared<engine::PhysicsMaterial2D>(m.contains("name") ? C::Text(m["name"]) : "");
                // A missing friction or bounciness keeps the value the material was constructed
                // with, so an entry with only "friction": 0 changes friction alone.
                if (m.contains("friction")) material->friction = C::Float(m["friction"]);
                if (m.contains("bounciness")) material->bounciness = C::Float(m["bounciness"]);
                materials.push_back(std::move(material));
            }
            o.material2Ds = std::move(materials);
        });
}
