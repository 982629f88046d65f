#pragma once
// Plays the particle systems of an effect object and, `Duration` seconds
// after playing, calls its function and destroys the object. Unlike the
// particle controllers it has no hand-kept mode and no check of the duration:
// with `Duration` 0 it calls back and destroys on the first frame after
// playing.

#include <functional>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "ui/helpers/ScriptAction.h"

class EffectController : public engine::Behaviour {
public:
    bool PlayOnAwake = true;
    float Duration = 0.0f;
    DravikGame::ScriptAction<> m_CallFunc;
    bool m_IsPlay = false;
    float m_CurTime = 0.0f;
    std::vector<engine::Ref<engine::ParticleSystem>> m_ParticleList;

    void Play(DravikGame::ScriptAction<> function);
    void Play() { Play(DravikGame::ScriptAction<>()); }
    void Play(std::function<void()> function) { Play(DravikGame::ScriptAction<>(std::move(function))); }
    void Pause();

protected:
    void Awake() override;
    void Update() override;
};
