#pragma once
// The legacy animation component: named clips (AddClip), one playing at a
// time. A clip plays from Play until its length has passed on game time
// (scaled time, frozen while the game is paused); a looped clip plays until
// stopped. Disabling stops it. Nothing is sampled or drawn.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Animation : public Behaviour {
public:
    // The default clip, played by Play().
    AnimationClipPtr clip;
    bool playAutomatically = true;

    void AddClip(AnimationClipPtr clip, std::string name);
    AnimationClipPtr GetClip(std::string_view name) const;
    int GetClipCount() const { return static_cast<int>(clips_.size()); }
    const std::vector<std::pair<std::string, AnimationClipPtr>>& clips() const { return clips_; }

    // False when there is no clip of that name (nothing plays then).
    bool Play();
    bool Play(std::string_view name);
    void Stop();
    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;

protected:
    void OnDisable() override { Stop(); }

private:
    std::vector<std::pair<std::string, AnimationClipPtr>> clips_;
    std::string playing_;
    AnimationClipPtr playingClip_;
    double started_ = 0.0;
};

}  // namespace engine
