/*
 * Runs a timed effect: Awake fills the particle list and may start it, Play stores the callback,
 * and Update adds up the frame times until Duration is reached. The list is built only in Awake,
 * so it has to come before Play, Pause and GODestroy, which walk it and skip entries that no
 * longer resolve.
 */
#include "ui/anim/ParticleSystemController.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

void ParticleSystemController::CollectParticles() {
    m_ParticleList.clear();
    if (auto* own = GetComponent<engine::ParticleSystem>()) m_ParticleList.emplace_back(own);
    for (auto* ps : GetComponentsInChildren<engine::ParticleSystem>()) m_ParticleList.emplace_back(ps);
    m_ParticleListCount = static_cast<int>(m_ParticleList.size());
}

void ParticleSystemController::Awake() {
    CollectParticles();
    if (PlayOnAwake) {
        Play();
        return;
    }
    // Switching off each system's own flag as well as stopping it keeps it quiet until Play is
    // called.
    for (auto& ps : m_ParticleList)
        if (auto* p = ps.Get()) {
            p->playOnAwake = false;
            p->Stop();
        }
}

void ParticleSystemController::Play(DravikGame::ScriptAction<> function) {
    m_CallFunc = std::move(function);
    m_IsPlay = true;
    for (auto& ps : m_ParticleList)
        if (auto* p = ps.Get()) p->Play();
}

void ParticleSystemController::Pause() {
    for (auto& ps : m_ParticleList)
        if (auto* p = ps.Get()) p->Pause();
}

void ParticleSystemController::GODestroy() {
    for (auto& ps : m_ParticleList)
        if (auto* p = ps.Get()) p->Stop();
    engine::Object::Destroy(gameObject());
}

void ParticleSystemController::Update() {
    if (!m_IsPlay || Duration <= 0.0f) return;
    m_CurTime += engine::Time::deltaTime();
    if (m_CurTime < Duration) return;
    if (m_CallFunc) {
        // The callback is moved out before it runs, so it fires once, and a Play made from inside
        // it can store a new callback that is not wiped afterwards.
        const DravikGame::ScriptAction<> call = std::move(m_CallFunc);
        m_CallFunc.Reset();
        call();
    }
    if (!DestoryByHand) GODestroy();
}
