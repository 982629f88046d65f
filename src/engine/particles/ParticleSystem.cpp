/*
 * Moves one state field between stopped, playing and paused; pausing works only from playing, and
 * enabling may start play.
 */
#include "engine/particles/ParticleSystem.h"

namespace engine {

void ParticleSystem::Play() {
    state_ = PlayState::Playing;
    ++plays_;
}

void ParticleSystem::Pause() {
    if (state_ == PlayState::Playing) state_ = PlayState::Paused;
}

void ParticleSystem::Stop() {
    state_ = PlayState::Stopped;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

}  // namespace engine
