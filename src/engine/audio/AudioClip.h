#pragma once
// An audio clip: a name and a length in seconds. Nothing is decoded or played;
// channels use the length to end a play that is not looped.

#include <memory>
#include <string>

namespace engine {

class AudioClip {
public:
    // A negative or non-finite length is taken as 0.
    static std::shared_ptr<AudioClip> Create(std::string name, float length);

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    float length() const { return length_; }

private:
    std::string name_;
    float length_ = 0.0f;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
