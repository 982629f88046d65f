#pragma once
// A video player as state; no file is opened or decoded. The source is an
// address (`url`) or the player's own clip. Prepare makes the player ready on
// the next frame and raises `prepareCompleted` then; Play starts at once when
// prepared (otherwise it prepares first and starts when ready). A playing
// movie reaches its end once `length` seconds of game time have passed: it
// raises `loopPointReached`, and stops unless `isLooping`. Tests set `length`
// (the clip's own length for a clip source).

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/ui/events/UIEvent.h"

namespace engine {

enum class VideoSource { VideoClip = 0, Url = 1 };

struct VideoClip {
    std::string name;
    float length = 0.0f;
};

class VideoPlayer : public Behaviour {
public:
    using Event = UIEvent<VideoPlayer*>;

    VideoSource source = VideoSource::VideoClip;
    std::string url;
    std::shared_ptr<VideoClip> clip;
    bool isLooping = false;
    bool playOnAwake = false;
    // The movie's length in seconds; a clip source uses the clip's length.
    float length = 0.0f;

    Event prepareCompleted;
    Event loopPointReached;

    void Prepare();
    void Play();
    void Pause() { playing_ = false; }
    void Stop();
    bool isPrepared() const { return prepared_; }
    bool isPlaying() const { return playing_; }
    // Seconds played since the last start.
    double time() const;
    // The address or clip name a Play or Prepare last used (tests read it).
    const std::string& openedSource() const { return opened_; }

protected:
    void Update() override;
    void OnDisable() override { Stop(); }

private:
    float MovieLength() const;
    bool preparing_ = false;
    bool prepared_ = false;
    bool playing_ = false;
    bool playWhenPrepared_ = false;
    int prepareFrame_ = 0;
    double started_ = 0.0;
    std::string opened_;
};

}  // namespace engine
