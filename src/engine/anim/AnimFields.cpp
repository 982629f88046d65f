/*
 * Tells the engine how to set a SkeletonGraphic's fields from serialised values and how to copy
 * one graphic to another. Both functions cover the same six fields, so a field added to one list
 * belongs in the other too; otherwise a copy would not take over the value that was set on its
 * source.
 */
#include "engine/anim/AnimFields.h"

#include <stdexcept>
#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/scene/ComponentCopies.h"
#include "engine/scene/SerializedFields.h"

namespace engine {

void RegisterAnimFields(SerializedFields& t) {
    using C = FieldContext;
    t.Field<SkeletonGraphic>("SkeletonGraphic", "color",
                             [](SkeletonGraphic& g, auto& v, auto&) { g.set_color(C::Colour(v)); });
    t.Field<SkeletonGraphic>("SkeletonGraphic", "raycastTarget",
                             [](SkeletonGraphic& g, auto& v, auto&) { g.raycastTarget = C::Bool(v); });
    t.Field<SkeletonGraphic>("SkeletonGraphic", "skeletonData", [](SkeletonGraphic& g, auto& v, auto&) {
        std::string error;
        auto data = SkeletonData::FromJson(v, &error);
        // A description that cannot be read is thrown with its error text before the setter runs,
        // so the graphic keeps the data it had.
        if (!data) throw std::invalid_argument(error);
        g.set_skeletonData(std::move(data));
    });
    t.Field<SkeletonGraphic>("SkeletonGraphic", "startingAnimation",
                             [](SkeletonGraphic& g, auto& v, auto&) { g.startingAnimation = C::Text(v); });
    t.Field<SkeletonGraphic>("SkeletonGraphic", "startingLoop",
                             [](SkeletonGraphic& g, auto& v, auto&) { g.startingLoop = C::Bool(v); });
    t.Field<SkeletonGraphic>("SkeletonGraphic", "timeScale",
                             [](SkeletonGraphic& g, auto& v, auto&) { g.timeScale = C::Float(v); });
}

void RegisterAnimCopies(ComponentCopies& t) {
    // A copy starts from its starting animation, as a fresh instance does.
    t.Register<SkeletonGraphic>([](const SkeletonGraphic& from, SkeletonGraphic& to, const CopyContext&) {
        to.set_color(from.color());
        to.raycastTarget = from.raycastTarget;
        // Only the data and settings are carried over; the tracks that the source is playing are
        // not touched here.
        to.set_skeletonData(from.skeletonData());
        to.startingAnimation = from.startingAnimation;
        to.startingLoop = from.startingLoop;
        to.timeScale = from.timeScale;
    });
}

}  // namespace engine
