#include "engine/scene/ComponentRegistry.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/EffectComponents.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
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
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/ui/widgets/ToggleGroup.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

ComponentRegistry::ComponentRegistry() {
    Register<Transform>("Transform");
    Register<RectTransform>("RectTransform");
    Register<Camera>("Camera");
    Register<CanvasScaler>("CanvasScaler");
    // UI
    Register<Canvas>("Canvas");
    Register<CanvasGroup>("CanvasGroup");
    Register<RectMask2D>("RectMask2D");
    Register<Image>("Image");
    Register<RawImage>("RawImage");
    Register<Text>("Text");
    Register<Button>("Button");
    Register<Toggle>("Toggle");
    Register<ToggleGroup>("ToggleGroup");
    Register<Slider>("Slider");
    Register<InputField>("InputField");
    Register<ScrollRect>("ScrollRect");
    Register<LayoutElement>("LayoutElement");
    Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    Register<GridLayoutGroup>("GridLayoutGroup");
    Register<ContentSizeFitter>("ContentSizeFitter");
    Register<SkeletonGraphic>("SkeletonGraphic");
    Register<EventSystem>("EventSystem");
    Register<EventTrigger>("EventTrigger");
    Register<UIEffect>("UIEffect");
    // Physics
    Register<Collider2D>("Collider2D");
    Register<BoxCollider2D>("BoxCollider2D");
    Register<CircleCollider2D>("CircleCollider2D");
    Register<Rigidbody2D>("Rigidbody2D");
    Register<Collider>("Collider");
    Register<BoxCollider>("BoxCollider");
    Register<SphereCollider>("SphereCollider");
    // Audio
    Register<AudioSource>("AudioSource");
    RegisterEffectComponents(*this);
}

bool ComponentRegistry::Contains(std::string_view name) const {
    return entries_.find(name) != entries_.end();
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
    auto it = entries_.find(name);
    return it != entries_.end() ? it->second.create() : nullptr;
}

bool ComponentRegistry::IsInstance(std::string_view name, const Component& c) const {
    auto it = entries_.find(name);
    return it != entries_.end() && it->second.isInstance(c);
}

}  // namespace engine
