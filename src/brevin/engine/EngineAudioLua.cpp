/*
 * Exposes audio clips and the sources that play them to Lua. Clips are made through the static
 * Create and travel as shared pointers, so a source and a script can hold the same clip. The
 * source is registered with Behaviour as its base, which ties this step to the scene classes being
 * there already.
 */
#include "brevin/engine/EngineAudioLua.h"

#include <memory>
#include <string>

#include "brevin/core/binder/Class.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"

namespace brevin {

void RegisterEngineAudio(State& s) {
    using engine::AudioClip;
    // No constructor is bound, so Create is the way for a script to make a clip.
    Class<AudioClip>(s, "", "AudioClip")
        .StaticMethod("Create", [](std::string name,
                                   float length) { return AudioClip::Create(std::move(name), length); })
        .Property(
            "name", [](const AudioClip& c) { return c.name(); }, &AudioClip::set_name)
        .Property("length", &AudioClip::length);

    using engine::AudioSource;
    Class<AudioSource, engine::Behaviour>(s, "", "AudioSource")
        .Property(
            "clip", [](const AudioSource& a) { return a.clip(); }, &AudioSource::set_clip)
        .Property("loop", &AudioSource::loop, &AudioSource::set_loop)
        .Property("volume", &AudioSource::volume, &AudioSource::set_volume)
        .Property("mute", &AudioSource::mute, &AudioSource::set_mute)
        .Property("isPlaying", &AudioSource::isPlaying)
        .Property("time", &AudioSource::time)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause)
        .Method("PlayOneShot",
                [](AudioSource& a, std::shared_ptr<AudioClip> clip) { a.PlayOneShot(std::move(clip)); })
        .Method("PlayOneShot", [](AudioSource& a, std::shared_ptr<AudioClip> clip, float volumeScale) {
            // A member pointer carries no default argument, so the forms with and without a volume
            // scale each get their own lambda.
            a.PlayOneShot(std::move(clip), volumeScale);
        });
}

}  // namespace brevin
