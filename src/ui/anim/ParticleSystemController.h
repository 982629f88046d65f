#pragma once
// Plays the particle systems of an effect object, calls a Lua function once
// `Duration` seconds have passed since it was first played, and then destroys
// the object (stopping its systems first) unless `DestoryByHand` is set. A
// `Duration` of 0 or less plays without ever calling back or destroying.
//
// The particle list is the object's own system, if any, followed by every
// system of the object and its descendants, so the object's own system is
// listed twice.

#include <functional>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "ui/helpers/ScriptAction.h"

class ParticleSystemController : public engine::Behaviour {
public:
    bool PlayOnAwake = true;
    bool DestoryByHand = false;
    float Duration = 1.0f;
    DravikGame::ScriptAction<> m_CallFunc;
    bool m_IsPlay = false;
    float m_CurTime = 0.0f;
    std::vector<engine::Ref<engine::ParticleSystem>> m_ParticleList;
    int m_ParticleListCount = 0;

    void Play(DravikGame::ScriptAction<> function);
    void Play() { Play(DravikGame::ScriptAction<>()); }
    void Play(std::function<void()> function) { Play(DravikGame::ScriptAction<>(std::move(function))); }
    void Pause();
    void GODestroy();

protected:
    void Awake() override;
    void Update() override;
    void CollectParticles();
};
