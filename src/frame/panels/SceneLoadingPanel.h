#pragma once
// The fade overlay for scene changes (template "SceneLoadingPanel" of the
// bundle "SceneLoading", on UI layer 4): fades its image in, shows a loading
// background near the end of the fade-in when a show callback is set, and on
// Reverse fades out and destroys itself. Not bound to Lua. Main thread only.

#include <functional>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/graphics/Image.h"
#include "frame/mvc/managers/View.h"

namespace DravikGame {

class SceneLoadingPanel : public View {
public:
    using Action = std::function<void()>;

    SceneLoadingPanel() = default;

    engine::Ref<engine::Image> Img;
    engine::Ref<engine::GameObject> loadingBg;
    float m_SmoothSpeed = 2.0f;  // alpha per second
    bool m_IsBegin = true;       // fading
    bool m_IsShow = true;        // fading in

    // The overlay made from its template and placed on layer 4; null without a template.
    static SceneLoadingPanel* Show();
    void Init(Action show, Action hide);
    void Reverse();
    void IOSLoadingBgHandle();

protected:
    void Update() override;

private:
    void ShowBackground(bool shown);
    Action m_ShowCallback;
    Action m_HideCallback;
};

}  // namespace DravikGame
