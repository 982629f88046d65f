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

    // Whether the clip's audio data is resident. A clip is made with its data
    // loaded; unloading releases it (a channel still plays the clip by its
    // length), loading makes it resident again. Both return true.
    bool audioDataLoaded() const { return dataLoaded_; }
    bool LoadAudioData() {
        dataLoaded_ = true;
        return true;
    }
    bool UnloadAudioData() {
        dataLoaded_ = false;
        return true;
    }

private:
    std::string name_;
    float length_ = 0.0f;
    bool dataLoaded_ = true;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
