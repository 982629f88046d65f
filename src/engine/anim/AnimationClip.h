#pragma once
// A legacy animation clip: a name and a length in seconds, looped or not.
// Nothing is sampled.

#include <memory>
#include <string>

namespace engine {

class AnimationClip {
public:
    AnimationClip(std::string name, float length, bool loop = false)
        : name_(std::move(name)), length_(length), loop_(loop) {}

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool isLooping() const { return loop_; }

private:
    std::string name_;
    float length_;
    bool loop_;
};

using AnimationClipPtr = std::shared_ptr<AnimationClip>;

}  // namespace engine
