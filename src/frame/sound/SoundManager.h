#pragma once
// The sound manager (registered by the facade as "SoundManager"): one looping
// music channel, one channel for overlapping one-shot effects, a growing pool
// of effect channels that can loop or be stopped by name, and one channel for
// a separately faded sound, made as children of the manager's object when the
// component starts. Clips come from bundles through the bundle resource
// manager and are cached by name alone. The music and effect volumes (0..1)
// and the two mute flags are kept in player preferences. Marked effects lower
// the music while they play (ducking); two timed fades step once per physics
// step, the pause and continue fades of the music once per frame.
//
// Before the component has started there are no channels: every call that
// would use one does nothing. Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "frame/mvc/managers/Manager.h"

namespace DravikGame {

class SoundManager : public Manager {
public:
    // One ducking: the effect channel, the lowered music volume, seconds left.
    class VolumeVo {
    public:
        engine::Ref<engine::AudioSource> source;
        float volume = 0.0f;
        float endTime = 0.0f;
    };
    using VolumeVoPtr = std::shared_ptr<VolumeVo>;
    using FadeDone = std::function<void()>;

    SoundManager() = default;

    // Preference keys.
    std::string BackKey = "DravikGame_BackSound";
    std::string SoundKey = "DravikGame_SoundEffect";
    std::string BGM_MuteKey = "DravikGame_BackSoundMute";
    std::string Sound_MuteKey = "DravikGame_SoundEffectMute";

    float BGM_Vol = 1.0f;
    float EffectVol = 1.0f;
    int BGM_Mute = 0;
    int Effect_Mute = 0;

    // The channels (null before the component starts).
    engine::AudioSource* last_bgm() const { return last_bgm_.Get(); }
    engine::AudioSource* SFXAudioSource() const { return sfx_.Get(); }
    engine::AudioSource* FadeAudioSource() const { return fade_.Get(); }
    engine::GameObject* SoundSource() const { return soundSource_.Get(); }
    const std::vector<engine::Ref<engine::AudioSource>>& Sources() const { return Sources_; }
    const std::vector<VolumeVoPtr>& volumePlayList() const { return volumePlayList_; }

    // Volumes and mutes.
    float GetBGMSoundVol();
    float GetSoundEffectVol();
    void SetBGMVol(float v);
    void SetEffectVol(float v);
    int GetMuteMusic();
    int GetMuteEffect();
    void SetMuteMusic(bool mute);
    void SetMuteEffect(bool mute);
    void SaveVol();

    // Clips.
    engine::AudioClipPtr LoadAudioClip(const std::string& BundleName, const std::string& name);
    void Add(const std::string& key, engine::AudioClipPtr clip);
    engine::AudioClipPtr Get(const std::string& key) const;
    void UnloadSoundData();

    // Music.
    void PlayBacksound(const std::string& BundleName, const std::string& name, bool canPlay);
    void StopBackSound();
    void PauseBackSound();
    void UnPauseBackSound();
    void ResetBackSoundVolume();
    bool IsPlaying() const;
    void PauseBackSoundFade(float speed);
    // Full volume 1 (not BGM_Vol), then play.
    void ContinuePlayBackSound();
    void ContinuePlayBackSoundFade(float speed);
    void StartFade(float duration, float volume, FadeDone onFadeDone);
    void StopFade(float volume);

    // Effects.
    void PlaySound(const std::string& BundleName, const std::string& clipName, bool isLoop = false,
                   float clipVolumeRate = 1.0f);
    void Play(const std::string& BundleName, const std::string& clipName, bool isLoop = false,
              float clipVolumeRate = 1.0f) {
        PlaySound(BundleName, clipName, isLoop, clipVolumeRate);
    }
    void StopSound(const std::string& clipName);
    // Plays the effect `name` from the bundle once on the one-shot channel.
    virtual void PlayEffect(const std::string& BundleName, const std::string& name);
    VolumeVoPtr PlayWithChangeBG(const std::string& BundleName, const std::string& clipName, float clipRate,
                                 float bgVolumeRate);
    bool RemoveVolumeVo(const VolumeVoPtr& vo);
    void PlayFadeSound(const std::string& BundleName, const std::string& name, float volume);
    void StartFadeAudio(float duration, float startvolume, float volume, FadeDone onFadeDone);

    // The first pooled channel that is not playing, else a new one.
    engine::AudioSource* GetSoundSource();

    // Where clips come from: the bundle resource manager.
    static engine::AudioClipPtr LoadClipFromBundle(const std::string& bundle, const std::string& name);

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    struct Fade {
        bool running = false;
        float duration = 0.0f;
        float elapsed = 0.0f;
        float startVolume = 0.0f;
        float volume = 0.0f;
        FadeDone done;
    };
    static void StepFade(Fade& fade, engine::AudioSource* channel, float dt);
    engine::Routine CoPauseBackSound();
    engine::Routine CoContinuePlayBackSound();
    bool started() const { return started_; }

    engine::Ref<engine::AudioSource> last_bgm_;
    engine::Ref<engine::AudioSource> sfx_;
    engine::Ref<engine::AudioSource> fade_;
    engine::Ref<engine::GameObject> soundSource_;
    std::vector<engine::Ref<engine::AudioSource>> Sources_;
    std::map<std::string, engine::AudioClipPtr> sounds;
    std::vector<VolumeVoPtr> volumePlayList_;
    bool needUpdateVolume = false;
    float speed = 0.0f;
    Fade fading_;
    Fade audioFading_;
    bool started_ = false;
};

}  // namespace DravikGame
