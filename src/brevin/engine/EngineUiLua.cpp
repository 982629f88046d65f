#include "brevin/engine/EngineUiLua.h"

#include "brevin/core/binder/Class.h"
#include "brevin/engine/EngineValues.h"
#include "engine/app/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"
#include "engine/ui/events/EventData.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"

namespace brevin {

namespace {
// A listener list: AddListener(f) calls f with the event's arguments.
template <class E, class... A>
void BindEvent(State& s, const char* name) {
    Class<E, engine::UIEventBase>(s, "", name)
        .Method("AddListener",
                [](E& e, LuaFunction f) {
                    if (f.IsValid()) e.AddListener([f](A... args) { f.Call(args...); });
                })
        .Method("Invoke", [](E& e, A... args) { e.Invoke(args...); });
}
}  // namespace

void RegisterEngineUi(State& s) {
    using namespace engine;
    Class<UIEventBase>(s, "", "UIEventBase")
        .Method("RemoveAllListeners", &UIEventBase::RemoveAllListeners)
        .Method("GetListenerCount", [](const UIEventBase& e) { return static_cast<int>(e.listenerCount()); });
    BindEvent<ClickEvent>(s, "ClickEvent");
    BindEvent<BoolEvent, bool>(s, "BoolEvent");
    BindEvent<FloatEvent, float>(s, "FloatEvent");
    BindEvent<TextEvent, std::string>(s, "TextEvent");
    BindEvent<Vector2Event, Vector2>(s, "Vector2Event");

    Class<Canvas, Behaviour>(s, "", "Canvas")
        .Property("sortingOrder", &Canvas::sortingOrder)
        .Property("overrideSorting", &Canvas::overrideSorting);
    Class<CanvasGroup, Behaviour>(s, "", "CanvasGroup")
        .Property("alpha", &CanvasGroup::alpha)
        .Property("interactable", &CanvasGroup::interactable)
        .Property("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    // vertexCount and Rebuild let headless scripts look at what would be drawn.
    Class<Graphic, Behaviour>(s, "", "Graphic")
        .Property("color", &Graphic::color, &Graphic::set_color)
        .Property("raycastTarget", &Graphic::raycastTarget)
        .Method("SetVerticesDirty", [](Graphic& g) { g.SetVerticesDirty(); })
        .Method("Rebuild", &Graphic::Rebuild)
        .Property("vertexCount", [](const Graphic& g) { return static_cast<int>(g.mesh().vertices.size()); });
    Class<Image, Graphic>(s, "", "Image")
        .Property("fillAmount", &Image::fillAmount, &Image::set_fillAmount)
        .Property("preserveAspect", &Image::preserveAspect)
        .Method("SetNativeSize", &Image::SetNativeSize);
    Class<RawImage, Graphic>(s, "", "RawImage");
    Class<Text, Graphic>(s, "", "Text")
        .Property("text", &Text::text, [](Text& t, std::string v) { t.set_text(std::move(v)); })
        .Property("fontSize", &Text::fontSize)
        .Property("preferredWidth", &Text::preferredWidth)
        .Property("preferredHeight", &Text::preferredHeight);

    Class<Selectable, Behaviour>(s, "", "Selectable")
        .Property("interactable", &Selectable::interactable, &Selectable::set_interactable)
        .Method("Select", &Selectable::Select);
    Class<Button, Selectable>(s, "", "Button").Property("onClick", [](Button& b) { return &b.onClick(); });
    Class<Toggle, Selectable>(s, "", "Toggle")
        .Property("isOn", &Toggle::isOn, &Toggle::set_isOn)
        .Property("onValueChanged", [](Toggle& t) { return &t.onValueChanged(); })
        .Method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);
    Class<Slider, Selectable>(s, "", "Slider")
        .Property("value", &Slider::value, &Slider::set_value)
        .Property("minValue", &Slider::minValue, &Slider::set_minValue)
        .Property("maxValue", &Slider::maxValue, &Slider::set_maxValue)
        .Property("wholeNumbers", &Slider::wholeNumbers, &Slider::set_wholeNumbers)
        .Property("normalizedValue", &Slider::normalizedValue, &Slider::set_normalizedValue)
        .Property("onValueChanged", [](Slider& t) { return &t.onValueChanged(); })
        .Method("SetValueWithoutNotify", &Slider::SetValueWithoutNotify);
    Class<InputField, Selectable>(s, "", "InputField")
        .Property("text", &InputField::text, [](InputField& f, std::string v) { f.set_text(std::move(v)); })
        .Property("characterLimit", &InputField::characterLimit)
        .Property("isFocused", &InputField::isFocused)
        .Property("onValueChanged", [](InputField& f) { return &f.onValueChanged(); })
        .Property("onEndEdit", [](InputField& f) { return &f.onEndEdit(); })
        .Method("ActivateInputField", &InputField::ActivateInputField)
        .Method("DeactivateInputField", &InputField::DeactivateInputField);
    Class<ScrollRect, Behaviour>(s, "", "ScrollRect")
        .Property("horizontal", &ScrollRect::horizontal)
        .Property("vertical", &ScrollRect::vertical)
        .Property("inertia", &ScrollRect::inertia)
        .Property("velocity", &ScrollRect::velocity, &ScrollRect::set_velocity)
        .Property("normalizedPosition", &ScrollRect::normalizedPosition, &ScrollRect::set_normalizedPosition)
        .Property("horizontalNormalizedPosition", &ScrollRect::horizontalNormalizedPosition,
                  &ScrollRect::set_horizontalNormalizedPosition)
        .Property("verticalNormalizedPosition", &ScrollRect::verticalNormalizedPosition,
                  &ScrollRect::set_verticalNormalizedPosition)
        .Property("onValueChanged", [](ScrollRect& r) { return &r.onValueChanged(); })
        .Method("StopMovement", &ScrollRect::StopMovement);
    // Pointer events for handlers that scripts call themselves (PointerEventData.New(), then position).
    Class<engine::BaseEventData>(s, "", "BaseEventData");
    Class<engine::PointerEventData, engine::BaseEventData>(s, "", "PointerEventData")
        .Ctor([] { return std::make_shared<engine::PointerEventData>(EventSystem::current()); })
        .Property(
            "position", [](const engine::PointerEventData& e) { return e.position; },
            [](engine::PointerEventData& e, engine::Vector2 p) { e.position = p; })
        .Property(
            "pressPosition", [](const engine::PointerEventData& e) { return e.pressPosition; },
            [](engine::PointerEventData& e, engine::Vector2 p) { e.pressPosition = p; })
        .Property(
            "pointerId", [](const engine::PointerEventData& e) { return e.pointerId; },
            [](engine::PointerEventData& e, int id) { e.pointerId = id; });
    Class<EventSystem, Behaviour>(s, "", "EventSystem")
        .StaticProperty("current", [] { return EventSystem::current(); })
        .Method("SetSelectedGameObject", &EventSystem::SetSelectedGameObject)
        .Property("currentSelectedGameObject", &EventSystem::currentSelectedGameObject)
        .Method("IsPointerOverGameObject", [](const EventSystem& e) { return e.IsPointerOverGameObject(); })
        .Method("InjectClick", [](EventSystem& e, Vector2 point) { e.InjectClick(point); });
    // The screen's size is a platform setting here; scripts of a headless run may choose it.
    Class<Screen>(s, "", "Screen")
        .StaticProperty("width", &Screen::width)
        .StaticProperty("height", &Screen::height)
        .StaticMethod("SetResolution", &Screen::SetResolution);

    // The eases by name, as the numbers tweens take from scripts (Ease.InOutCubic is 9).
    {
        Enum eases(s, "", "Ease");
        for (int i = 0; i < kEaseCount; ++i) eases.Value(EaseName(i), i);
    }
    Class<Tween>(s, "", "Tween")
        .Method("Kill", [](Tween& t, std::optional<bool> complete) { t.Kill(complete.value_or(false)); })
        .Method("Complete", &Tween::Complete)
        .Method("Pause", &Tween::Pause)
        .Method("Play", &Tween::Play)
        .Method("IsActive", &Tween::IsActive)
        .Method("IsPlaying", &Tween::IsPlaying);

    Class<PhysicsMaterial2D>(s, "", "PhysicsMaterial2D")
        .Ctor<>()
        .Ctor<std::string>()
        .Property("name", &PhysicsMaterial2D::name)
        .Property("friction", &PhysicsMaterial2D::friction)
        .Property("bounciness", &PhysicsMaterial2D::bounciness);
    Class<Collider2D, Behaviour>(s, "", "Collider2D")
        .Property("isTrigger", &Collider2D::isTrigger)
        .Property("sharedMaterial", &Collider2D::sharedMaterial);
    Class<Collider, Behaviour>(s, "", "Collider").Property("isTrigger", &Collider::isTrigger);
    Class<Rigidbody2D, Behaviour>(s, "", "Rigidbody2D")
        .Property("gravityScale", &Rigidbody2D::gravityScale)
        .Property("velocity", &Rigidbody2D::velocity)
        .Property("constraints", &Rigidbody2D::constraints);
}

}  // namespace brevin
