/*
 * Makes the text components and mesh effects known to the engine by name and says how data fills
 * them. For each type, RegisterTextComponents first registers the class under a string, then
 * stores setter lambdas that convert a JSON value through FieldContext and write it to the
 * component. Field groups that several types share come from the templates above it, instantiated
 * for each concrete type. Nothing is converted while registering: the lambdas do that when they
 * are invoked. The same type string goes to Register and to the field calls, so renaming a type
 * means changing it in both.
 */
#include "ui/text/TextComponents.h"

#include <stdexcept>
#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SerializedFields.h"
#include "engine/ui/mesh/UIVertex.h"
#include "ui/text/LinkImageText.h"
#include "ui/text/RichTextLabel_Custom.h"
#include "ui/text/TextBestFitEx.h"
#include "ui/text/TextRoll.h"
#include "ui/text/TextSpacing.h"
#include "ui/text/UITextAdjustSize.h"
#include "ui/text/effects/CircleOutline.h"
#include "ui/text/effects/Gradient.h"
#include "ui/text/effects/ModifiedShadow.h"
#include "ui/text/effects/Outline8.h"
#include "ui/text/effects/TextVerticalGradientThreeColor.h"
#include "ui/text/effects/TextVerticalGradientTwoColor.h"
#include "ui/text/effects/ostrel/Gradient.h"
#include "ui/text/effects/ostrel/UICircle.h"
#include "ui/text/senmor/TextSpacing.h"

namespace {

using C = engine::FieldContext;

// Goes through the float colour first, so byte colours and float colours are written the same way
// in the JSON.
engine::Color32 Colour32(const nlohmann::json& v) {
    return engine::ToColor32(C::Colour(v));
}

// `last` is the number of the highest enumerator and is passed by hand: adding an enumerator means
// raising it at the call, or the new value is rejected. The enumerators must run from 0 without
// gaps.
template <class E>
E Enum(const nlohmann::json& v, int last) {
    const int n = C::Int(v);
    // Checked before the cast, which would accept any int and yield a value without a name. With
    // last = 5, 5 passes while 6 and -1 throw.
    if (n < 0 || n > last) throw std::invalid_argument("expected a number from 0 to " + std::to_string(last));
    return static_cast<E>(n);
}

// A subclass of the UI text takes the text's own fields under its name.
template <class T>
void TextFields(const char* type) {
    auto& f = engine::SerializedFields::Instance();
    // Text and colour go through their setters, so a subclass's override of set_text runs here
    // too; the sizes and flags are plain member writes.
    f.Field<T>(type, "text", [](T& t, auto& v, auto&) { t.set_text(C::Text(v)); });
    f.Field<T>(type, "fontSize", [](T& t, auto& v, auto&) { t.fontSize = C::Int(v); });
    f.Field<T>(type, "color", [](T& t, auto& v, auto&) { t.set_color(C::Colour(v)); });
    f.Field<T>(type, "supportRichText", [](T& t, auto& v, auto&) { t.supportRichText = C::Bool(v); });
    f.Field<T>(type, "resizeTextForBestFit",
               [](T& t, auto& v, auto&) { t.resizeTextForBestFit = C::Bool(v); });
    f.Field<T>(type, "resizeTextMinSize", [](T& t, auto& v, auto&) { t.resizeTextMinSize = C::Int(v); });
    f.Field<T>(type, "resizeTextMaxSize", [](T& t, auto& v, auto&) { t.resizeTextMaxSize = C::Int(v); });
}

template <class T>
void ShadowFields(const char* type) {
    // Plain member writes that do not mark the graphic dirty, unlike the CircleOutline setters
    // used further down.
    auto& f = engine::SerializedFields::Instance();
    f.Field<T>(type, "m_EffectColor", [](T& s, auto& v, auto&) { s.m_EffectColor = C::Colour(v); });
    f.Field<T>(type, "m_EffectDistance", [](T& s, auto& v, auto&) { s.m_EffectDistance = C::Vec2(v); });
    f.Field<T>(type, "m_UseGraphicAlpha", [](T& s, auto& v, auto&) { s.m_UseGraphicAlpha = C::Bool(v); });
}

// Needs only a `_textSpacing` member, so both TextSpacing classes can use it, each under its own
// type string.
template <class T>
void SpacingField(const char* type) {
    engine::SerializedFields::Instance().Field<T>(type, "_textSpacing",
                                                  [](T& s, auto& v, auto&) { s._textSpacing = C::Float(v); });
}

}  // namespace

// Fills two shared registries, one block per type. State that the components work out for
// themselves while running, such as the counters of TextRoll, gets no field here.
void RegisterTextComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    auto& f = engine::SerializedFields::Instance();

    r.Register<TextBestFitEx>("TextBestFitEx");
    TextFields<TextBestFitEx>("TextBestFitEx");
    f.Field<TextBestFitEx>("TextBestFitEx", "limit", [](auto& t, auto& v, auto&) { t.limit = C::Float(v); });
    // Setting the text allows growing again, so a false stored here lasts only until the next
    // set_text.
    f.Field<TextBestFitEx>("TextBestFitEx", "canUpFontSize",
                           [](auto& t, auto& v, auto&) { t.canUpFontSize = C::Bool(v); });

    r.Register<UITextAdjustSize>("UITextAdjustSize");
    // The one value taken from data: the text reference and the initial scale are captured in
    // Awake, and the ratio is worked out in LateUpdate.
    f.Field<UITextAdjustSize>("UITextAdjustSize", "maxWidth",
                              [](auto& t, auto& v, auto&) { t.maxWidth = C::Float(v); });

    r.Register<TextRoll>("TextRoll");
    // Only the inherited text fields: a count is started from code through ChangeText.
    TextFields<TextRoll>("TextRoll");

    r.Register<TextSpacing>("TextSpacing");
    SpacingField<TextSpacing>("TextSpacing");
    // Same class name as the one above, so the namespace in the string keeps the two entries
    // apart.
    r.Register<senmor::TextSpacing>("senmor.TextSpacing");
    SpacingField<senmor::TextSpacing>("senmor.TextSpacing");

    r.Register<RichTextLabel_Custom>("RichTextLabel_Custom");
    TextFields<RichTextLabel_Custom>("RichTextLabel_Custom");
    f.Field<RichTextLabel_Custom>("RichTextLabel_Custom", "m_IsRichText",
                                  [](auto& t, auto& v, auto&) { t.m_IsRichText = C::Bool(v); });
    f.Field<RichTextLabel_Custom>("RichTextLabel_Custom", "m_RichText",
                                  [](auto& t, auto& v, auto&) { t.m_RichText = C::Text(v); });

    using DravikGame::LinkImageText;
    r.Register<LinkImageText>("LinkImageText");
    TextFields<LinkImageText>("LinkImageText");

    r.Register<Gradient>("Gradient");
    // Colour32 is needed because this effect stores byte colours; the vertical gradients below
    // store float colours and convert them when they modify the mesh.
    f.Field<Gradient>("Gradient", "OneColor", [](auto& g, auto& v, auto&) { g.OneColor = Colour32(v); });
    f.Field<Gradient>("Gradient", "TwoColor", [](auto& g, auto& v, auto&) { g.TwoColor = Colour32(v); });
    // 0 colours per group and 1 over the whole graphic; 2 or more throws.
    f.Field<Gradient>("Gradient", "m_Whole", [](auto& g, auto& v, auto&) { g.m_Whole = Enum<Whole>(v, 1); });
    // 5 is RightSlope, the last direction.
    f.Field<Gradient>("Gradient", "m_GradientType",
                      [](auto& g, auto& v, auto&) { g.m_GradientType = Enum<GradientType>(v, 5); });
    // Taken without a range check, because ModifyMesh leaves the mesh alone for a count below 1.
    f.Field<Gradient>("Gradient", "m_Everyword", [](auto& g, auto& v, auto&) { g.m_Everyword = C::Int(v); });

    using FrameworkGradient = Ostrel::Framework::Gradient;
    // A different class from the global Gradient, with its own field names, hence the alias and
    // the full name in the string.
    r.Register<FrameworkGradient>("Ostrel.Framework.Gradient");
    f.Field<FrameworkGradient>("Ostrel.Framework.Gradient", "topColor",
                               [](auto& g, auto& v, auto&) { g.topColor = Colour32(v); });
    f.Field<FrameworkGradient>("Ostrel.Framework.Gradient", "bottomColor",
                               [](auto& g, auto& v, auto&) { g.bottomColor = Colour32(v); });

    r.Register<TextVerticalGradientTwoColor>("TextVerticalGradientTwoColor");
    f.Field<TextVerticalGradientTwoColor>("TextVerticalGradientTwoColor", "colorTop",
                                          [](auto& g, auto& v, auto&) { g.colorTop = C::Colour(v); });
    f.Field<TextVerticalGradientTwoColor>("TextVerticalGradientTwoColor", "colorBottom",
                                          [](auto& g, auto& v, auto&) { g.colorBottom = C::Colour(v); });

    using ThreeColor = UI::Extension::TextVerticalGradientThreeColor;
    // Registered without its namespace, unlike the framework gradient above, so data must use the
    // short name.
    r.Register<ThreeColor>("TextVerticalGradientThreeColor");
    f.Field<ThreeColor>("TextVerticalGradientThreeColor", "colorTop",
                        [](auto& g, auto& v, auto&) { g.colorTop = C::Colour(v); });
    f.Field<ThreeColor>("TextVerticalGradientThreeColor", "colorCenter",
                        [](auto& g, auto& v, auto&) { g.colorCenter = C::Colour(v); });
    f.Field<ThreeColor>("TextVerticalGradientThreeColor", "colorBottom",
                        [](auto& g, auto& v, auto&) { g.colorBottom = C::Colour(v); });
    f.Field<ThreeColor>("TextVerticalGradientThreeColor", "MultiplyTextColor",
                        [](auto& g, auto& v, auto&) { g.MultiplyTextColor = C::Bool(v); });

    r.Register<ModifiedShadow>("ModifiedShadow");
    // The subclasses below repeat this call under their own names, as each type string gets its
    // own set of setters.
    ShadowFields<ModifiedShadow>("ModifiedShadow");
    r.Register<Outline8>("Outline8");
    ShadowFields<Outline8>("Outline8");
    r.Register<CircleOutline>("CircleOutline");
    ShadowFields<CircleOutline>("CircleOutline");
    // These three go through setters that raise low values to their minimum, so a count of 0
    // becomes 1 and a first sample of 1 becomes 2.
    f.Field<CircleOutline>("CircleOutline", "m_circleCount",
                           [](auto& c, auto& v, auto&) { c.set_circleCount(C::Int(v)); });
    f.Field<CircleOutline>("CircleOutline", "m_firstSample",
                           [](auto& c, auto& v, auto&) { c.set_firstSample(C::Int(v)); });
    f.Field<CircleOutline>("CircleOutline", "m_sampleIncrement",
                           [](auto& c, auto& v, auto&) { c.set_sampleIncrement(C::Int(v)); });

    using Ostrel::Framework::UICircle;
    r.Register<UICircle>("UICircle");
    f.Field<UICircle>("UICircle", "color", [](auto& c, auto& v, auto&) { c.set_color(C::Colour(v)); });
    // Stored as given; UICircle::LateUpdate clamps it to half the width when it sees a new
    // rectangle size.
    f.Field<UICircle>("UICircle", "thickness", [](auto& c, auto& v, auto&) { c.thickness = C::Float(v); });
    // A value below 1 is accepted here, and the circle then draws nothing.
    f.Field<UICircle>("UICircle", "_segments", [](auto& c, auto& v, auto&) { c.set_segments(C::Int(v)); });
}
