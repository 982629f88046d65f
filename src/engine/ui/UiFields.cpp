/*
 * Fills two tables for the UI components and the camera. RegisterUiFields ties a type name and a
 * field name to a function that converts a JSON value and stores it in a component;
 * RegisterUiCopies ties a component class to a function that carries its settings over to another
 * instance. References to other components are resolved through the context in the first table and
 * mapped through it in the second. The tables are separate lists, so an entry in one adds nothing
 * to the other. The helpers at the top hold what several classes have in common.
 */
#include "engine/ui/UiFields.h"

#include <stdexcept>
#include <string>

#include "engine/graphics/Camera.h"
#include "engine/scene/ComponentCopies.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SerializedFields.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/EventTrigger.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/graphics/CanvasScaler.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/RectMask2D.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/graphics/UIEffect.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/ui/widgets/ToggleGroup.h"

namespace engine {

namespace {

using C = FieldContext;

// Reads an enum stored as its number. `last` is the highest value allowed, itself included: with
// 3, the number 3 passes and 4 throws. The cast alone would accept any number, so the range is
// checked first. Since the data holds numbers, reordering the enumerators changes what existing
// data means, and adding one at the end means raising `last` at the call.
template <class E>
E Enum(const nlohmann::json& v, int last) {
    const int n = C::Int(v);
    if (n < 0 || n > last) throw std::invalid_argument("expected a number from 0 to " + std::to_string(last));
    return static_cast<E>(n);
}

// Fields are filed under the name of the concrete class, so the shared graphic fields are
// registered again for Image, RawImage and Text, with T as that class.
template <class T>
void GraphicFields(SerializedFields& t, const char* type) {
    t.Field<T>(type, "color", [](T& g, auto& v, auto&) { g.set_color(C::Colour(v)); });
    t.Field<T>(type, "raycastTarget", [](T& g, auto& v, auto&) { g.raycastTarget = C::Bool(v); });
}

// Does the same for the widgets with an interactable state: Button, Toggle and Slider.
template <class T>
void SelectableFields(SerializedFields& t, const char* type) {
    t.Field<T>(type, "interactable", [](T& s, auto& v, auto&) { s.set_interactable(C::Bool(v)); });
    t.Field<T>(type, "targetGraphic", [](T& s, auto& v, auto& ctx) {
        // Asking for the base class Graphic lets the reference name an image or a text alike. The
        // `template` keyword is required because ctx has a deduced type, and without it the `<`
        // would be parsed as less-than.
        s.set_targetGraphic(ctx.template ResolveComponent<Graphic>(v));
    });
}

// Works on the base class, so the copy functions of Image, RawImage and Text can call it first and
// then add what is their own.
void CopyGraphic(const Graphic& from, Graphic& to) {
    to.set_color(from.color());
    to.raycastTarget = from.raycastTarget;
}

void CopySelectable(const Selectable& from, Selectable& to, const CopyContext& ctx) {
    to.set_interactable(from.interactable());
    // The reference goes through ctx.Map; assigning from's pointer directly would leave the copy
    // tied to the graphic of the component it was copied from.
    to.set_targetGraphic(ctx.Map(from.targetGraphic()));
}

// Holds only what the line and grid layouts have in common. Spacing is left out because it is one
// number in a line layout and a pair in a grid.
void CopyLayoutGroup(const LayoutGroup& from, LayoutGroup& to) {
    to.padding = from.padding;
    to.childAlignment = from.childAlignment;
}

// T must be a concrete line layout, since the copy function is registered for exactly that class.
// The body is the same for both directions.
template <class T>
void CopyLine(ComponentCopies& t) {
    t.Register<T>([](const T& from, T& to, const CopyContext&) {
        CopyLayoutGroup(from, to);
        to.spacing = from.spacing;
        to.childForceExpandWidth = from.childForceExpandWidth;
        to.childForceExpandHeight = from.childForceExpandHeight;
        to.reverseArrangement = from.reverseArrangement;
    });
}

// padding: [left, right, top, bottom]
template <class T>
void LayoutGroupFields(SerializedFields& t, const char* type) {
    t.Field<T>(type, "padding", [](T& g, auto& v, auto&) {
        // The shape is checked before indexing, because operator[] on a JSON array does not report
        // a missing element. For example, [10, 20, 5, 0] gives left 10, right 20, top 5 and bottom
        // 0.
        if (!v.is_array() || v.size() != 4)
            throw std::invalid_argument("expected [left, right, top, bottom]");
        g.padding = RectOffset{C::Int(v[0]), C::Int(v[1]), C::Int(v[2]), C::Int(v[3])};
    });
}

}  // namespace

// The strings are the keys that serialised data uses, so a member can be renamed freely while its
// string has to stay. Where a class offers a setter the entry calls it, so that whatever the
// setter does besides storing still happens; plain members are assigned directly. The lambdas
// capture nothing and work only on the component, value and context they are given.
void RegisterUiFields(SerializedFields& t) {
    t.Field<Camera>("Camera", "backgroundColor",
                    [](Camera& c, auto& v, auto&) { c.backgroundColor = C::Colour(v); });
    t.Field<Camera>("Camera", "orthographic", [](Camera& c, auto& v, auto&) { c.orthographic = C::Bool(v); });
    t.Field<Camera>("Camera", "orthographicSize",
                    [](Camera& c, auto& v, auto&) { c.orthographicSize = C::Float(v); });
    t.Field<Camera>("Camera", "fieldOfView", [](Camera& c, auto& v, auto&) { c.fieldOfView = C::Float(v); });

    // Stored as a number from 0 to 2; anything else makes Enum throw and leaves the canvas's mode
    // as it was.
    t.Field<Canvas>("Canvas", "renderMode",
                    [](Canvas& c, auto& v, auto&) { c.renderMode = Enum<Canvas::RenderMode>(v, 2); });
    t.Field<Canvas>("Canvas", "sortingOrder", [](Canvas& c, auto& v, auto&) { c.sortingOrder = C::Int(v); });
    t.Field<Canvas>("Canvas", "overrideSorting",
                    [](Canvas& c, auto& v, auto&) { c.overrideSorting = C::Bool(v); });
    t.Field<Canvas>("Canvas", "planeDistance",
                    [](Canvas& c, auto& v, auto&) { c.planeDistance = C::Float(v); });
    // The value stands for a component elsewhere, so it is the context that turns it into a Camera
    // pointer; the conversion helpers in C only handle plain values.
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

    // Adds color and raycastTarget under "Image"; the entries below cover only what Image has
    // beyond a graphic.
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
        // The colour reader is borrowed because it takes four numbers: r, g, b and a become x, y,
        // width and height. So [0, 0.5, 1, 0.5] is a rectangle at (0, 0.5) that is 1 wide and 0.5
        // high.
        const Color r = C::Colour(v);  // four numbers: x, y, width, height
        i.uvRect = Rect{r.r, r.g, r.b, r.a};
    });

    GraphicFields<Text>(t, "Text");
    t.Field<Text>("Text", "text", [](Text& x, auto& v, auto&) { x.set_text(C::Text(v)); });
    t.Field<Text>("Text", "fontSize", [](Text& x, auto& v, auto&) { x.fontSize = C::Int(v); });
    // The font style runs from 0 to 3 and the alignment below from 0 to 8, the latter one number
    // for all nine anchors.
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
    // Membership is stored on the toggle's side: it is the toggle that names its group, and
    // ToggleGroup has no entry listing its members.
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
    // Uses SetValueWithoutNotify, where the bounds and wholeNumbers go through their ordinary
    // setters.
    t.Field<Slider>("Slider", "value",
                    [](Slider& s, auto& v, auto&) { s.SetValueWithoutNotify(C::Float(v)); });
    // The fill and the handle are given as references and resolved to their RectTransform, the
    // component that the slider's setters take.
    t.Field<Slider>("Slider", "fillRect", [](Slider& s, auto& v, auto& ctx) {
        s.set_fillRect(ctx.template ResolveComponent<RectTransform>(v));
    });
    t.Field<Slider>("Slider", "handleRect", [](Slider& s, auto& v, auto& ctx) {
        s.set_handleRect(ctx.template ResolveComponent<RectTransform>(v));
    });

    // Content and viewport are references like the slider's rectangles; the remaining ScrollRect
    // entries are plain settings assigned directly.
    t.Field<ScrollRect>("ScrollRect", "content", [](ScrollRect& s, auto& v, auto& ctx) {
        s.set_content(ctx.template ResolveComponent<RectTransform>(v));
    });
    t.Field<ScrollRect>("ScrollRect", "viewport", [](ScrollRect& s, auto& v, auto& ctx) {
        s.set_viewport(ctx.template ResolveComponent<RectTransform>(v));
    });
    t.Field<ScrollRect>("ScrollRect", "horizontal",
                        [](ScrollRect& s, auto& v, auto&) { s.horizontal = C::Bool(v); });
    t.Field<ScrollRect>("ScrollRect", "vertical",
                        [](ScrollRect& s, auto& v, auto&) { s.vertical = C::Bool(v); });
    t.Field<ScrollRect>("ScrollRect", "movementType", [](ScrollRect& s, auto& v, auto&) {
        s.movementType = Enum<ScrollRect::MovementType>(v, 2);
    });
    t.Field<ScrollRect>("ScrollRect", "elasticity",
                        [](ScrollRect& s, auto& v, auto&) { s.elasticity = C::Float(v); });
    t.Field<ScrollRect>("ScrollRect", "inertia",
                        [](ScrollRect& s, auto& v, auto&) { s.inertia = C::Bool(v); });
    t.Field<ScrollRect>("ScrollRect", "decelerationRate",
                        [](ScrollRect& s, auto& v, auto&) { s.decelerationRate = C::Float(v); });

    t.Field<LayoutElement>("LayoutElement", "preferredWidth",
                           [](LayoutElement& e, auto& v, auto&) { e.preferredWidth = C::Float(v); });
    t.Field<LayoutElement>("LayoutElement", "preferredHeight",
                           [](LayoutElement& e, auto& v, auto&) { e.preferredHeight = C::Float(v); });
    t.Field<LayoutElement>("LayoutElement", "ignoreLayout",
                           [](LayoutElement& e, auto& v, auto&) { e.ignoreLayout = C::Bool(v); });
    // Padding is registered for all three layouts by one helper, so the order left, right, top,
    // bottom is the same in each.
    LayoutGroupFields<HorizontalLayoutGroup>(t, "HorizontalLayoutGroup");
    LayoutGroupFields<VerticalLayoutGroup>(t, "VerticalLayoutGroup");
    LayoutGroupFields<GridLayoutGroup>(t, "GridLayoutGroup");
    // One function serves both names by working on the class the two layouts share, so a name
    // added to this list must belong to a class derived from HorizontalOrVerticalLayoutGroup. The
    // spacing here is a single number.
    for (const char* type : {"HorizontalLayoutGroup", "VerticalLayoutGroup"})
        t.Field<HorizontalOrVerticalLayoutGroup>(
            type, "spacing",
            [](HorizontalOrVerticalLayoutGroup& g, auto& v, auto&) { g.spacing = C::Float(v); });
    t.Field<GridLayoutGroup>("GridLayoutGroup", "cellSize",
                             [](GridLayoutGroup& g, auto& v, auto&) { g.cellSize = C::Vec2(v); });
    // Same key as for the line layouts but another form: a grid expects two numbers, such as [8,
    // 4], where a line layout expects just 8.
    t.Field<GridLayoutGroup>("GridLayoutGroup", "spacing",
                             [](GridLayoutGroup& g, auto& v, auto&) { g.spacing = C::Vec2(v); });
    // The constraint is a number from 0 to 2. The count is an entry of its own below, so setting
    // one leaves the other unchanged.
    t.Field<GridLayoutGroup>("GridLayoutGroup", "constraint", [](GridLayoutGroup& g, auto& v, auto&) {
        g.constraint = Enum<GridLayoutGroup::Constraint>(v, 2);
    });
    t.Field<GridLayoutGroup>("GridLayoutGroup", "constraintCount",
                             [](GridLayoutGroup& g, auto& v, auto&) { g.constraintCount = C::Int(v); });
}

// Each function writes into a component that already exists, so whatever it does not assign keeps
// the value the target had. A new setting on one of these classes therefore needs a line here to
// reach the copies. Functions that have no component reference to carry over leave the context
// parameter unnamed.
void RegisterUiCopies(ComponentCopies& t) {
    using X = const CopyContext&;
    t.Register<Camera>([](const Camera& from, Camera& to, X) {
        to.backgroundColor = from.backgroundColor;
        to.orthographic = from.orthographic;
        to.orthographicSize = from.orthographicSize;
        to.fieldOfView = from.fieldOfView;
        // The target texture is passed on as it is, without Map, as are the sprite, texture and
        // font further down. Map is used here for references to other components.
        to.set_targetTexture(from.targetTexture());
    });
    // Carries over the two input thresholds only; nothing about pointers, selection or events in
    // progress is passed on.
    t.Register<EventSystem>([](const EventSystem& from, EventSystem& to, X) {
        to.pixelDragThreshold = from.pixelDragThreshold;
        to.multiClickTime = from.multiClickTime;
    });

    t.Register<Canvas>([](const Canvas& from, Canvas& to, X ctx) {
        to.renderMode = from.renderMode;
        to.sortingOrder = from.sortingOrder;
        to.overrideSorting = from.overrideSorting;
        to.planeDistance = from.planeDistance;
        // Mapped like other component references, so that the context decides which camera the
        // copied canvas uses.
        to.set_worldCamera(ctx.Map(from.worldCamera()));
    });
    t.Register<CanvasScaler>([](const CanvasScaler& from, CanvasScaler& to, X) {
        to.screenMatchMode = from.screenMatchMode;
        to.referenceResolution = from.referenceResolution;
        to.matchWidthOrHeight = from.matchWidthOrHeight;
    });
    t.Register<CanvasGroup>([](const CanvasGroup& from, CanvasGroup& to, X) {
        to.alpha = from.alpha;
        to.interactable = from.interactable;
        to.blocksRaycasts = from.blocksRaycasts;
        to.ignoreParentGroups = from.ignoreParentGroups;
    });
    // There is no setting to carry over, but the empty function still gives the class an entry in
    // the table.
    t.Register<RectMask2D>([](const RectMask2D&, RectMask2D&, X) {});

    t.Register<Image>([](const Image& from, Image& to, X) {
        CopyGraphic(from, to);
        to.set_sprite(from.sprite());
        to.type = from.type;
        to.fillMethod = from.fillMethod;
        // The amount goes through its setter, while the fill settings around it are plain members.
        to.set_fillAmount(from.fillAmount());
        to.fillClockwise = from.fillClockwise;
        to.fillOrigin = from.fillOrigin;
        to.preserveAspect = from.preserveAspect;
    });
    t.Register<RawImage>([](const RawImage& from, RawImage& to, X) {
        CopyGraphic(from, to);
        to.set_texture(from.texture());
        to.uvRect = from.uvRect;
    });
    // The shared graphic part comes first, then the text's own settings. Text and font go through
    // setters, and the remaining members are assigned directly.
    t.Register<Text>([](const Text& from, Text& to, X) {
        CopyGraphic(from, to);
        to.set_text(from.text());
        to.set_font(from.font());
        to.fontSize = from.fontSize;
        to.fontStyle = from.fontStyle;
        to.alignment = from.alignment;
        to.supportRichText = from.supportRichText;
        to.lineSpacing = from.lineSpacing;
    });

    t.Register<Button>([](const Button& from, Button& to, X ctx) { CopySelectable(from, to, ctx); });
    // Only the group's own setting is copied. Its members are not, because each copied toggle
    // joins its mapped group in the Toggle function below.
    t.Register<ToggleGroup>(
        [](const ToggleGroup& from, ToggleGroup& to, X) { to.allowSwitchOff = from.allowSwitchOff; });
    t.Register<Toggle>([](const Toggle& from, Toggle& to, X ctx) {
        CopySelectable(from, to, ctx);
        to.set_graphic(ctx.Map(from.graphic()));
        to.toggleTransition = from.toggleTransition;
        // Set through the WithoutNotify variant, and before set_group, so at this point the copy
        // has not yet been put into the mapped group.
        to.SetIsOnWithoutNotify(from.isOn());
        to.set_group(ctx.Map(from.group()));
    });
    t.Register<Slider>([](const Slider& from, Slider& to, X ctx) {
        CopySelectable(from, to, ctx);
        to.set_minValue(from.minValue());
        to.set_maxValue(from.maxValue());
        to.set_wholeNumbers(from.wholeNumbers());
        to.direction = from.direction;
        to.set_fillRect(ctx.Map(from.fillRect()));
        to.set_handleRect(ctx.Map(from.handleRect()));
        // The value comes last so that it meets the copied bounds, whole-number setting and
        // rectangles. Written earlier, a value of 50 from a slider running from 0 to 100 would
        // meet whatever range the target had before, for instance 0 to 1.
        to.SetValueWithoutNotify(from.value());
    });
    t.Register<InputField>([](const InputField& from, InputField& to, X ctx) {
        CopySelectable(from, to, ctx);
        to.characterLimit = from.characterLimit;
        to.contentType = from.contentType;
        to.lineType = from.lineType;
        to.readOnly = from.readOnly;
        to.set_textComponent(ctx.Map(from.textComponent()));
        to.set_placeholder(ctx.Map(from.placeholder()));
        // The text follows the character limit, content type, line type and text component, so it
        // is set on a field that is already configured like the source.
        to.SetTextWithoutNotify(from.text());
    });
    // Copies the two references and the settings for moving. No scroll offset or speed is carried
    // over explicitly.
    t.Register<ScrollRect>([](const ScrollRect& from, ScrollRect& to, X ctx) {
        to.set_content(ctx.Map(from.content()));
        to.set_viewport(ctx.Map(from.viewport()));
        to.horizontal = from.horizontal;
        to.vertical = from.vertical;
        to.movementType = from.movementType;
        to.elasticity = from.elasticity;
        to.inertia = from.inertia;
        to.decelerationRate = from.decelerationRate;
    });

    t.Register<LayoutElement>([](const LayoutElement& from, LayoutElement& to, X) {
        to.ignoreLayout = from.ignoreLayout;
        to.preferredWidth = from.preferredWidth;
        to.preferredHeight = from.preferredHeight;
    });
    t.Register<ContentSizeFitter>([](const ContentSizeFitter& from, ContentSizeFitter& to, X) {
        to.horizontalFit = from.horizontalFit;
        to.verticalFit = from.verticalFit;
    });
    // Registered once per concrete class, as the copy table is keyed by class and not by name.
    CopyLine<HorizontalLayoutGroup>(t);
    CopyLine<VerticalLayoutGroup>(t);
    t.Register<UIEffect>([](const UIEffect& from, UIEffect& to, X) {
        to.set_effectFactor(from.effectFactor());
        to.set_colorFactor(from.colorFactor());
    });
    // Its entries are listeners of whoever added them.
    t.Register<EventTrigger>([](const EventTrigger&, EventTrigger&, X) {});
    // Shares only padding and alignment with the line layouts. CopyLine does not fit here, because
    // it also copies the force-expand and reverse settings, which belong to line layouts.
    t.Register<GridLayoutGroup>([](const GridLayoutGroup& from, GridLayoutGroup& to, X) {
        CopyLayoutGroup(from, to);
        to.cellSize = from.cellSize;
        to.spacing = from.spacing;
        to.startCorner = from.startCorner;
        to.startAxis = from.startAxis;
        to.constraint = from.constraint;
        to.constraintCount = from.constraintCount;
    });
}

}  // namespace engine
