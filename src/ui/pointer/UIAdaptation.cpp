/*
 * Awake fills in a missing rectangle and passes the screen size to Adapt, which stores the target
 * size and applies it.
 */
#include "ui/pointer/UIAdaptation.h"

#include "engine/app/Screen.h"
#include "engine/math/Convert.h"

void UIAdaptation::Awake() {
    if (rectTransform == nullptr) rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    Adapt(engine::Screen::width(), engine::Screen::height());
}

void UIAdaptation::Adapt(int screenWidth, int screenHeight) {
    const float c = static_cast<float>(Design_Width) / static_cast<float>(Design_Height);
    const float s = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    // A zero size gives infinity or NaN here, which reach the integers saturated (NaN as 0).
    if (c > s) {
        // Screen narrower than the design: the width stays near the design's and the height grows,
        // or both grow. A 1000 x 1000 screen has s = 1, giving height 1280 and width 2275.
        Target_Height = engine::convert::ToInt(static_cast<float>(Design_Width) / s);
        Target_Width = engine::convert::ToInt(c * static_cast<float>(Target_Height));
    } else {
        // Equal or wider screen: 2000 x 1000 has s = 2, giving width 1440 and height 810.
        Target_Width = engine::convert::ToInt(s * static_cast<float>(Design_Height));
        Target_Height = engine::convert::ToInt(static_cast<float>(Target_Width) / c);
    }
    if (engine::RectTransform* rt = rectTransform.Get())
        rt->set_sizeDelta({static_cast<float>(Target_Width), static_cast<float>(Target_Height)});
}
