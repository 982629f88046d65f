/*
 * Registers the two movers by name and says how each of their template fields is read from JSON.
 * Each setter converts one value and stores it in the component; enum numbers and sample lists are
 * checked first, and a bad one throws std::invalid_argument before the field is changed. Values
 * that a launch works out, such as the drawn radius, have no template field.
 */
#include "ui/paths/PathsComponents.h"

#include <stdexcept>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SerializedFields.h"
#include "ui/paths/MoveAround.h"
#include "ui/paths/MoveCurve.h"

namespace {
using C = engine::FieldContext;
using DravikGame::AroundAxis;
using DravikGame::BetweenSample;
using DravikGame::MoveAround;
using DravikGame::MoveCurve;

// Turns a number into an enum value. The caller passes the highest enumerator as last, and the
// enum must run from 0 without gaps: with last 4, the numbers 0 to 4 are accepted, while -1 and 5
// throw. Adding an enumerator means raising last at the call.
template <class E>
E EnumIn(const nlohmann::json& v, int last) {
    const int n = C::Int(v);
    if (n < 0 || n > last) throw std::invalid_argument("expected a number from 0 to " + std::to_string(last));
    return static_cast<E>(n);
}

// [{"x_percent": 0.5, "y_percent": 0.2}, ...]
std::vector<BetweenSample> Samples(const nlohmann::json& v) {
    if (!v.is_array()) throw std::invalid_argument("expected an array of samples");
    std::vector<BetweenSample> out;
    for (const auto& e : v) {
        if (!e.is_object()) throw std::invalid_argument("expected {\"x_percent\", \"y_percent\"}");
        // A missing key counts as 0, so {"x_percent": 0.5} is a point halfway along the line and
        // not raised. An element that is not an object throws, which rejects the whole list.
        out.push_back({C::Float(e.value("x_percent", nlohmann::json(0))),
                       C::Float(e.value("y_percent", nlohmann::json(0)))});
    }
    return out;
}
}  // namespace

void RegisterPathsComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    auto& f = engine::SerializedFields::Instance();

    const char* curve = "MoveCurve";
    r.Register<MoveCurve>(curve);
    f.Field<MoveCurve>(curve, "style",
                       [](MoveCurve& m, auto& v, auto&) { m.style = EnumIn<MoveCurve::LineStyle>(v, 1); });
    f.Field<MoveCurve>(curve, "time", [](MoveCurve& m, auto& v, auto&) { m.time = C::Float(v); });
    f.Field<MoveCurve>(curve, "sample_points", [](MoveCurve& m, auto& v, auto&) {
        // Makes a new list instead of refilling the old one, so a mover that shares the old list
        // through CopyTo is not affected.
        m.sample_points = std::make_shared<std::vector<BetweenSample>>(Samples(v));
    });
    f.Field<MoveCurve>(curve, "use_bezier_mode",
                       [](MoveCurve& m, auto& v, auto&) { m.use_bezier_mode = C::Bool(v); });
    f.Field<MoveCurve>(curve, "bezier_sample_count",
                       [](MoveCurve& m, auto& v, auto&) { m.bezier_sample_count = C::Int(v); });

    const char* around = "MoveAround";
    r.Register<MoveAround>(around);
    f.Field<MoveAround>(around, "style",
                        [](MoveAround& m, auto& v, auto&) { m.style = EnumIn<AroundAxis>(v, 4); });
    f.Field<MoveAround>(around, "time", [](MoveAround& m, auto& v, auto&) { m.time = C::Float(v); });
    f.Field<MoveAround>(around, "radius_min",
                        [](MoveAround& m, auto& v, auto&) { m.radius_min = C::Float(v); });
    f.Field<MoveAround>(around, "radius_max",
                        [](MoveAround& m, auto& v, auto&) { m.radius_max = C::Float(v); });
    f.Field<MoveAround>(around, "orbit_percent",
                        [](MoveAround& m, auto& v, auto&) { m.orbit_percent = C::Float(v); });
    // Counts the full turns or swings in the wobble part of a flight; 0 makes the flight straight.
    f.Field<MoveAround>(around, "cycle", [](MoveAround& m, auto& v, auto&) { m.cycle = C::Int(v); });
    f.Field<MoveAround>(around, "radius_weaken",
                        [](MoveAround& m, auto& v, auto&) { m.radius_weaken = C::Bool(v); });
    // A share of time, used only by Rotation: 0 or less skips the lead-in, and the orbit starts at
    // once.
    f.Field<MoveAround>(around, "around_init_percent",
                        [](MoveAround& m, auto& v, auto&) { m.around_init_percent = C::Float(v); });
}
