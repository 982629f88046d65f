/*
 * Plays an object's particle systems and then ends the object itself: Awake collects the systems,
 * Play sets m_IsPlay, and Update counts time only while it is set.
 */
#include "ui/anim/EffectController.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

void EffectController::Awake() {
    m_ParticleList.clear();
    if (auto* own = GetComponent<engine::ParticleSystem>()) m_ParticleList.emplace_back(own);
    for (auto* ps : GetComponentsInChildren<engine::ParticleSystem>()) m_ParticleList.emplace_back(ps);
    if (PlayOnAwake) {
        Play();
        return;
    }
    for (auto& ps : m_ParticleList)
        if (auto* p = ps.Get()) {
            p->playOnAwake = false;
            p->Stop();
        }
}

void EffectController::Play(DravikGame::ScriptAction<> function) {
    m_CallFunc = std::move(function);
    m_IsPlay = true;
    for (auto& ps : m_ParticleList)
        if (auto* p = ps.Get()) p->Play();
}

void EffectController::Pause() {
    for (auto& ps : m_ParticleList)
        if (auto* p = ps.Get()) p->Pause();
}

void EffectController::Update() {
    if (!m_IsPlay) return;
    m_CurTime += engine::Time::deltaTime();
    if (m_CurTime < Duration) return;
    if (m_CallFunc) {
        // The function is moved to a local and the member emptied before the call, so a callback
        // that calls Play again can store a new function without touching the one running.
        const DravikGame::ScriptAction<> call = std::move(m_CallFunc);
        m_CallFunc.Reset();
        call();
    }
    engine::Object::Destroy(gameObject());
}
