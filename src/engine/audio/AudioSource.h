#pragma once
// An audio channel on a game object: a clip, loop, volume, mute and playing
// state; Play, Stop, Pause, UnPause, and overlapping one-shot plays with a
// volume scale. An object may carry several. Nothing is output: a play is
// only tracked on the engine clock (unscaled game time, so a paused or slowed
// game does not stretch it), and a play that is not looped ends once the
// clip's length has passed. What would sound can be read back (isPlaying,
// time, oneShots).
//
// Disabling the channel (or deactivating its object) stops it. Main thread only.

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    struct OneShot {
        AudioClipPtr clip;
        float volumeScale = 1.0f;
    };

    const AudioClipPtr& clip() const { return clip_; }
    // A new clip stops the clip's play (not the one-shots).
    void set_clip(AudioClipPtr clip);
    bool loop() const { return loop_; }
    // Turning looping off lets the current round of a looped play finish.
    void set_loop(bool loop);
    float volume() const { return volume_; }
    // Clamped to 0..1 (a non-finite value is ignored).
    void set_volume(float volume);
    bool mute() const { return mute_; }
    void set_mute(bool mute) { mute_ = mute; }

    // The clip or any one-shot is playing (a paused play is not).
    bool isPlaying() const;
    // Seconds into the clip's play (0 when stopped; kept while paused).
    float time() const;
    // The one-shot plays still sounding, oldest first.
    std::vector<OneShot> oneShots() const;

    // Plays the clip from its start (nothing without a clip).
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    // Holds the clip and the one-shots where they are; UnPause goes on from there.
    void Pause();
    void UnPause();
    // Plays a clip once over whatever plays, at volume times the scale, leaving
    // the channel's clip alone. Null clips are ignored.
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1.0f);

protected:
    void OnDisable() override;

private:
    struct Voice {
        AudioClipPtr clip;
        float volumeScale;
        double end;        // engine time at which it ends (while not paused)
        double remaining;  // seconds left (while paused)
    };
    static double Now();
    // The clip's play has ended (a play that is not looped, past its length).
    bool ClipEnded(double now) const;
    void Prune(double now) const;

    AudioClipPtr clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    bool mute_ = false;

    bool clipPlaying_ = false;  // a play was started and not stopped
    bool paused_ = false;
    double started_ = 0.0;   // engine time of the clip's position 0
    double pausedAt_ = 0.0;  // position held while paused
    mutable std::vector<Voice> voices_;
};

}  // namespace engine
