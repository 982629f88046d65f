#pragma once
// A particle system as state: whether it plays, is paused or stopped, whether
// it starts by itself when its object is enabled (`playOnAwake`), and its
// start size. No particle is simulated or drawn.

#include "engine/scene/Behaviour.h"

namespace engine {

class ParticleSystem : public Behaviour {
public:
    bool playOnAwake = true;
    float startSize = 1.0f;

    void Play();
    void Pause();
    void Stop();
    bool isPlaying() const { return state_ == PlayState::Playing; }
    bool isPaused() const { return state_ == PlayState::Paused; }
    bool isStopped() const { return state_ == PlayState::Stopped; }
    // How often Play was called (tests read it).
    int playCount() const { return plays_; }

protected:
    void OnEnable() override;
    void OnDisable() override { state_ = PlayState::Stopped; }

private:
    enum class PlayState { Stopped, Playing, Paused };
    PlayState state_ = PlayState::Stopped;
    int plays_ = 0;
};

}  // namespace engine
