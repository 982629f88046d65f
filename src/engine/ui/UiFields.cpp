#include "engine/ui/UiFields.h"

#include <stdexcept>
#include <string>

#include "engine/graphics/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SerializedFields.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/graphics/CanvasScaler.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/graphics/UIEffect.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/ui/widgets/ToggleGroup.h"

namespace engine {

namespace {

using C = FieldContext;

template <class E>
E Enum(const nlohmann::json& v, int last) {
    const int n = C::Int(v);
    if (n < 0 || n > last) throw std::invalid_argument("expected a number from 0 to " + std::to_string(last));
    return static_cast<E>(n);
}

template <class T>
void GraphicFields(SerializedFields& t, const char* type) {
    t.Field<T>(type, "color", [](T& g, auto& v, auto&) { g.set_color(C::Colour(v)); });
    t.Field<T>(type, "raycastTarget", [](T& g, auto& v, auto&) { g.raycastTarget = C::Bool(v); });
}

template <class T>
void SelectableFields(SerializedFields& t, const char* type) {
    t.Field<T>(type, "interactable", [](T& s, auto& v, auto&) { s.set_interactable(C::Bool(v)); });
    t.Field<T>(type, "targetGraphic", [](T& s, auto& v, auto& ctx) {
        s.set_targetGraphic(ctx.template ResolveComponent<Graphic>(v));
    });
}

}  // namespace

void RegisterUiFields(SerializedFields& t) {
    t.Field<Camera>("Camera", "backgroundColor",
                    [](Camera& c, auto& v, auto&) { c.backgroundColor = C::Colour(v); });
    t.Field<Camera>("Camera", "orthographic", [](Camera& c, auto& v, auto&) { c.orthographic = C::Bool(v); });
    t.Field<Camera>("Camera", "orthographicSize",
                    [](Camera& c, auto& v, auto&) { c.orthographicSize = C::Float(v); });
    t.Field<Camera>("Camera", "fieldOfView", [](Camera& c, auto& v, auto&) { c.fieldOfView = C::Float(v); });

    t.Field<Canvas>("Canvas", "renderMode",
                    [](Canvas& c, auto& v, auto&) { c.renderMode = Enum<Canvas::RenderMode>(v, 2); });
    t.Field<Canvas>("Canvas", "sortingOrder", [](Canvas& c, auto& v, auto&) { c.sortingOrder = C::Int(v); });
    t.Field<Canvas>("Canvas", "overrideSorting",
                    [](Canvas& c, auto& v, auto&) { c.overrideSorting = C::Bool(v); });
    t.Field<Canvas>("Canvas", "planeDistance",
                    [](Canvas& c, auto& v, auto&) { c.planeDistance = C::Float(v); });
    t.Field<Canvas>("Canvas", "worldCamera", [](Canvas& c, auto& v, auto& ctx) {
        c.set_worldCamera(ctx.template ResolveComponent<Camera>(v));
    });

    t.Field<CanvasScaler>("CanvasScaler", "screenMatchMode", [](CanvasScaler& s, auto& v, auto&) {
        s.screenMatchMode = Enum<CanvasScaler::ScreenMatchMode>(v, 2);
    });
    t.Field<CanvasScaler>("CanvasScaler", "referenceResolution",
                          [](CanvasScaler& s, auto& v, auto&) { s.referenceResolution = C::Vec2(v); });
    t.Field<CanvasScaler>("CanvasScaler", "matchWidthOrHeight",
                          [](CanvasScaler& s, auto& v, auto&) { s.matchWidthOrHeight = C::Float(v); });

    t.Field<CanvasGroup>("CanvasGroup", "alpha",
                         [](CanvasGroup& g, auto& v, auto&) { g.alpha = C::Float(v); });
    t.Field<CanvasGroup>("CanvasGroup", "interactable",
                         [](CanvasGroup& g, auto& v, auto&) { g.interactable = C::Bool(v); });
    t.Field<CanvasGroup>("CanvasGroup", "blocksRaycasts",
                         [](CanvasGroup& g, auto& v, auto&) { g.blocksRaycasts = C::Bool(v); });

    GraphicFields<Image>(t, "Image");
    t.Field<Image>("Image", "type", [](Image& i, auto& v, auto&) { i.type = Enum<Image::Type>(v, 3); });
    t.Field<Image>("Image", "fillMethod",
                   [](Image& i, auto& v, auto&) { i.fillMethod = Enum<Image::FillMethod>(v, 4); });
    t.Field<Image>("Image", "fillAmount", [](Image& i, auto& v, auto&) { i.set_fillAmount(C::Float(v)); });
    t.Field<Image>("Image", "fillClockwise", [](Image& i, auto& v, auto&) { i.fillClockwise = C::Bool(v); });
    t.Field<Image>("Image", "fillOrigin", [](Image& i, auto& v, auto&) { i.fillOrigin = C::Int(v); });
    t.Field<Image>("Image", "preserveAspect",
                   [](Image& i, auto& v, auto&) { i.preserveAspect = C::Bool(v); });

    GraphicFields<RawImage>(t, "RawImage");
    t.Field<RawImage>("RawImage", "uvRect", [](RawImage& i, auto& v, auto&) {
        const Color r = C::Colour(v);  // four numbers: x, y, width, height
        i.uvRect = Rect{r.r, r.g, r.b, r.a};
    });

    GraphicFields<Text>(t, "Text");
    t.Field<Text>("Text", "text", [](Text& x, auto& v, auto&) { x.set_text(C::Text(v)); });
    t.Field<Text>("Text", "fontSize", [](Text& x, auto& v, auto&) { x.fontSize = C::Int(v); });
    t.Field<Text>("Text", "fontStyle", [](Text& x, auto& v, auto&) { x.fontStyle = Enum<FontStyle>(v, 3); });
    t.Field<Text>("Text", "alignment", [](Text& x, auto& v, auto&) { x.alignment = Enum<TextAnchor>(v, 8); });
    t.Field<Text>("Text", "supportRichText", [](Text& x, auto& v, auto&) { x.supportRichText = C::Bool(v); });
    t.Field<Text>("Text", "lineSpacing", [](Text& x, auto& v, auto&) { x.lineSpacing = C::Float(v); });
    t.Field<UIEffect>("UIEffect", "effectFactor",
                      [](UIEffect& e, auto& v, auto&) { e.set_effectFactor(C::Float(v)); });
    t.Field<UIEffect>("UIEffect", "colorFactor",
                      [](UIEffect& e, auto& v, auto&) { e.set_colorFactor(C::Float(v)); });

    SelectableFields<Button>(t, "Button");

    SelectableFields<Toggle>(t, "Toggle");
    t.Field<Toggle>("Toggle", "isOn", [](Toggle& x, auto& v, auto&) { x.set_isOn(C::Bool(v)); });
    t.Field<Toggle>("Toggle", "group", [](Toggle& x, auto& v, auto& ctx) {
        x.set_group(ctx.template ResolveComponent<ToggleGroup>(v));
    });

    SelectableFields<Slider>(t, "Slider");
    t.Field<Slider>("Slider", "minValue", [](Slider& s, auto& v, auto&) { s.set_minValue(C::Float(v)); });
    t.Field<Slider>("Slider", "maxValue", [](Slider& s, auto& v, auto&) { s.set_maxValue(C::Float(v)); });
    t.Field<Slider>("Slider", "wholeNumbers",
                    [](Slider& s, auto& v, auto&) { s.set_wholeNumbers(C::Bool(v)); });
    t.Field<Slider>("Slider", "direction",
                    [](Slider& s, auto& v, auto&) { s.direction = Enum<Slider::Direction>(v, 3); });
    t.Field<Slider>("Slider", "value",
                    [](Slider& s, auto& v, auto&) { s.SetValueWithoutNotify(C::Float(v)); });
    t.Field<Slider>("Slider", "fillRect", [](Slider& s, auto& v, auto& ctx) {
        s.set_fillRect(ctx.template ResolveComponent<RectTransform>(v));
    });
    t.Field<Slider>("Slider", "handleRect", [](Slider& s, auto& v, auto& ctx) {
        s.set_handleRect(ctx.template ResolveComponent<RectTransform>(v));
    });
}

}  // namespace engine
