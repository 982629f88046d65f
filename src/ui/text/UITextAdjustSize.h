#pragma once
// Scales a text down so that it never appears wider than maxWidth: each late
// frame in which the text's preferred width has changed by 1 or more, the
// scale becomes the initial one (fits) or maxWidth / preferred width of it on
// x and y with z 1 (too wide). Without a text on its object it disables itself
// and raises "m_text is null! Path : " with the object's path.

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/ui/graphics/Text.h"

class UITextAdjustSize : public engine::Behaviour {
public:
    float maxWidth = 0.0f;
    engine::Ref<engine::RectTransform> m_rectTrans;
    engine::Ref<engine::Text> m_text;
    engine::Vector3 m_initScale = engine::Vector3::one();
    float ratio = 1.0f;
    float m_width = 0.0f;

    // The editor's reset: maxWidth becomes the rectangle's width.
    void Reset();

protected:
    void Awake() override;
    void LateUpdate() override;
};
