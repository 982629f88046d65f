/*
 * Runs the scene-change fade from the per-frame Update, where one flag says whether a fade is
 * running and another gives its direction. Show creates the overlay, Init stores the callbacks,
 * and Reverse starts the way back, which ends with the object being destroyed.
 */
#include "frame/panels/SceneLoadingPanel.h"

#include <utility>

#include "engine/time/Time.h"
#include "frame/mvc/facade/AppFacade.h"
#include "frame/panels/PanelManager.h"

namespace DravikGame {

SceneLoadingPanel* SceneLoadingPanel::Show() {
    const engine::GameObjectTemplatePtr prefab =
        PanelManager::LoadPanelTemplate("SceneLoading", "SceneLoadingPanel");
    if (!prefab) return nullptr;
    engine::GameObject* go = prefab->Instantiate();
    if (go == nullptr) return nullptr;
    go->set_name("SceneLoadingPanel");
    // Without a registered manager the overlay is not moved to a layer, but it is still returned.
    if (auto* panels = SingleT<AppFacade>::Instance().GetManager<PanelManager>("PanelManager"))
        panels->SetLayer(go->transform(), 4);
    return go->GetComponent<SceneLoadingPanel>();
}

void SceneLoadingPanel::ShowBackground(bool shown) {
    if (engine::GameObject* bg = loadingBg.Get()) bg->SetActive(shown);
}

void SceneLoadingPanel::Init(Action show, Action hide) {
    m_IsShow = true;
    ShowBackground(false);
    m_ShowCallback = std::move(show);
    m_HideCallback = std::move(hide);
}

void SceneLoadingPanel::Reverse() {
    ShowBackground(false);
    m_IsBegin = true;
    m_IsShow = !m_IsShow;
}

void SceneLoadingPanel::IOSLoadingBgHandle() {
    ShowBackground(false);
}

void SceneLoadingPanel::Update() {
    engine::Image* img = Img.Get();
    if (!m_IsBegin || img == nullptr) return;
    // At speed 2 a frame of 0.1 s moves alpha by 0.2, so a full fade takes half a second.
    const float step = m_SmoothSpeed * engine::Time::deltaTime();
    float a = img->alpha() + (m_IsShow ? step : -step);
    if (m_IsShow) {
        if (a >= 0.9f && m_ShowCallback) ShowBackground(true);
        if (a >= 1.0f) {
            // The flag and alpha are settled before the callback, and nothing is written after it,
            // so a Reverse called from inside the callback keeps its effect.
            m_IsBegin = false;
            a = 1.0f;
            img->set_alpha(a);
            if (m_ShowCallback) m_ShowCallback();
            return;
        }
    } else if (a <= 0.0f) {
        m_IsBegin = false;
        a = 0.0f;
        img->set_alpha(a);
        if (m_HideCallback) m_HideCallback();
        engine::Object::Destroy(gameObject());
        return;
    }
    img->set_alpha(a);
}

}  // namespace DravikGame
