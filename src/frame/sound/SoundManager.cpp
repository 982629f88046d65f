/*
 * Plays music and effects through audio sources that Start creates, and keeps the volume and mute
 * settings in player preferences. Play requests take their clip from the name cache or load it
 * from a bundle, then set up a channel and start it. Ducking entries and timed fades are only
 * recorded by the calls that request them; FixedUpdate advances them and writes the resulting
 * volumes. Pause and continue fades run as coroutines instead, and they write to the same music
 * channel.
 */
#include "frame/sound/SoundManager.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "frame/util/Util.h"
#include "framework/extend/ExtendGameObject.h"
#include "framework/log/Log.h"
#include "resources/bundles/ResourceManager.h"

namespace DravikGame {

namespace {

bool InUnitRange(float v) {
    // Both ends are allowed, and NaN fails both comparisons, so it is refused as well.
    return v >= 0.0f && v <= 1.0f;
}

std::string LoadErrorText(const std::string& bundle, const std::string& name) {
    return "Audio load is error: BundleName: " + bundle + ", name: " + name;
}

}  // namespace

engine::AudioClipPtr SoundManager::LoadClipFromBundle(const std::string& bundle, const std::string& name) {
    return ResourceManager::Instance().LoadAsset<engine::AudioClip>(bundle, name);
}

void SoundManager::Awake() {
    // The two frame-stepped music fades, started and stopped by name.
    RegisterRoutine("CoPauseBackSound", [this] { return CoPauseBackSound(); });
    RegisterRoutine("CoContinuePlayBackSound", [this] { return CoContinuePlayBackSound(); });
}

void SoundManager::Start() {
    engine::GameObject* self = gameObject();
    const auto channel = [self](const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetParent(self->transform(), true);
        return go->AddComponent<engine::AudioSource>();
    };
    last_bgm_ = channel("backgroundMusic");
    sfx_ = channel("sfxSound");
    engine::GameObject* pool = engine::GameObject::Create("SoundSource");
    Ostrel::Framework::ExtendGameObject::M_addChild(self, pool, true);
    soundSource_ = pool;
    fade_ = channel("FadeAudioSource");
    // Set after the channels exist, because several methods that test started() go on to use
    // last_bgm_ or sfx_ without a null check.
    started_ = true;
    BGM_Vol = engine::PlayerPrefs::GetFloat(BackKey, 1.0f);
    EffectVol = engine::PlayerPrefs::GetFloat(SoundKey, 1.0f);
}

void SoundManager::OnDestroy() {
    SaveVol();
}

// --- Volumes and mutes --------------------------------------------------------------

float SoundManager::GetBGMSoundVol() {
    // The stored value replaces the field, so a volume assigned directly to BGM_Vol without
    // SaveVol is lost here.
    BGM_Vol = engine::PlayerPrefs::GetFloat(BackKey, 1.0f);
    return BGM_Vol;
}

float SoundManager::GetSoundEffectVol() {
    EffectVol = engine::PlayerPrefs::GetFloat(SoundKey, 1.0f);
    return EffectVol;
}

void SoundManager::SetBGMVol(float v) {
    // A value out of range is ignored, not clamped: 1.2 leaves the volume, the channel and the
    // preferences as they were.
    if (!InUnitRange(v)) return;
    BGM_Vol = v;
    if (engine::AudioSource* music = last_bgm_.Get()) music->set_volume(v);
    SaveVol();
}

void SoundManager::SetEffectVol(float v) {
    if (!InUnitRange(v)) return;
    EffectVol = v;
    if (engine::AudioSource* sfx = sfx_.Get()) sfx->set_volume(v);
    SaveVol();
    // Pooled channels get their volume when a sound starts on them, so silence has to be forced by
    // stopping them, loops included. Any other new volume reaches a pooled channel with its next
    // sound.
    if (v == 0.0f) {
        for (const auto& source : Sources_)
            if (engine::AudioSource* s = source.Get()) s->Stop();
    }
}

int SoundManager::GetMuteMusic() {
    // The current field serves as the default, so a missing preference leaves the flag unchanged.
    BGM_Mute = engine::PlayerPrefs::GetInt(BGM_MuteKey, BGM_Mute);
    return BGM_Mute;
}

int SoundManager::GetMuteEffect() {
    Effect_Mute = engine::PlayerPrefs::GetInt(Sound_MuteKey, Effect_Mute);
    return Effect_Mute;
}

void SoundManager::SetMuteMusic(bool mute) {
    if (engine::AudioSource* music = last_bgm_.Get()) music->set_mute(mute);
    BGM_Mute = mute ? 1 : 0;
    SaveVol();
}

void SoundManager::SetMuteEffect(bool mute) {
    if (engine::AudioSource* sfx = sfx_.Get()) sfx->set_mute(mute);
    Effect_Mute = mute ? 1 : 0;
    SaveVol();
}

void SoundManager::SaveVol() {
    // All four settings are written from the fields, whichever one changed.
    engine::PlayerPrefs::SetFloat(SoundKey, EffectVol);
    engine::PlayerPrefs::SetFloat(BackKey, BGM_Vol);
    engine::PlayerPrefs::SetInt(Sound_MuteKey, Effect_Mute);
    engine::PlayerPrefs::SetInt(BGM_MuteKey, BGM_Mute);
}

// --- Clips ---------------------------------------------------------------------------

engine::AudioClipPtr SoundManager::LoadAudioClip(const std::string& BundleName, const std::string& name) {
    // The bundle plays no part in the lookup: once "click" is loaded from one bundle, asking for
    // "click" in another returns the first clip.
    if (engine::AudioClipPtr cached = Get(name)) return cached;
    engine::AudioClipPtr clip = LoadClipFromBundle(BundleName, name);
    // Add drops a null clip, so a failed load is not remembered and the next request tries again.
    Add(name, clip);
    return clip;
}

void SoundManager::Add(const std::string& key, engine::AudioClipPtr clip) {
    // The first clip stored under a key stays; a later one with the same key is ignored.
    if (clip && sounds.find(key) == sounds.end()) sounds.emplace(key, std::move(clip));
}

engine::AudioClipPtr SoundManager::Get(const std::string& key) const {
    const auto it = sounds.find(key);
    return it == sounds.end() ? nullptr : it->second;
}

void SoundManager::UnloadSoundData() {
    // Releases the audio data of clips held by pooled channels. The clip objects stay on their
    // channels and in the cache.
    for (const auto& source : Sources_)
        if (engine::AudioSource* s = source.Get(); s && s->clip()) s->clip()->UnloadAudioData();
}

// --- Music ---------------------------------------------------------------------------

void SoundManager::PlayBacksound(const std::string& BundleName, const std::string& name, bool canPlay) {
    engine::AudioSource* music = last_bgm_.Get();
    if (music == nullptr) return;
    const engine::AudioClipPtr& current = music->clip();
    // Matches when the requested name contains the current clip's name, so a request for
    // "music/theme" finds the clip "theme" already in place and no load is needed.
    if (current && name.find(current->name()) != std::string::npos) {
        if (canPlay) {
            music->Play();
        } else {
            music->Stop();
            // The unload has to come before the clip is cleared, since current may refer to the
            // channel's own pointer.
            current->UnloadAudioData();
            music->set_clip(nullptr);
        }
        return;
    }
    if (canPlay) {
        music->set_loop(true);
        music->set_volume(BGM_Vol);
        engine::AudioClipPtr clip = LoadAudioClip(BundleName, name);
        // The old clip is still on the channel at this point, so a failed load does not stop music
        // that is already playing.
        if (!clip) {
            Ostrel::Framework::Log::M_error(LoadErrorText(BundleName, name));
            return;
        }
        music->set_clip(clip);
        clip->LoadAudioData();
        music->Play();
        return;
    }
    // Reached when the music is to stop but the name does not match the current clip: whatever is
    // playing stops and its clip is let go.
    music->Stop();
    if (music->clip()) {
        music->clip()->UnloadAudioData();
        music->set_clip(nullptr);
    }
}

void SoundManager::StopBackSound() {
    if (engine::AudioSource* music = last_bgm_.Get()) music->Stop();
}

void SoundManager::PauseBackSound() {
    if (engine::AudioSource* music = last_bgm_.Get()) music->Pause();
}

void SoundManager::UnPauseBackSound() {
    if (engine::AudioSource* music = last_bgm_.Get()) music->UnPause();
}

void SoundManager::ResetBackSoundVolume() {
    if (engine::AudioSource* music = last_bgm_.Get()) music->set_volume(BGM_Vol);
}

bool SoundManager::IsPlaying() const {
    const engine::AudioSource* music = last_bgm_.Get();
    return music != nullptr && music->isPlaying();
}

void SoundManager::PauseBackSoundFade(float rate) {
    if (!started()) return;
    // The rate is volume per second, so 0.4 takes music at 0.8 down to silence in about two
    // seconds. Both coroutine fades read this one field, and starting either changes the rate of
    // the other if it is still running.
    speed = rate;
    StartCoroutine("CoPauseBackSound");
}

void SoundManager::ContinuePlayBackSound() {
    if (!started()) return;
    // Without this a running pause fade would go on lowering the volume and pause the music again.
    StopCoroutine("CoPauseBackSound");
    last_bgm_->set_volume(1.0f);
    last_bgm_->Play();
}

void SoundManager::ContinuePlayBackSoundFade(float rate) {
    if (!started()) return;
    speed = rate;
    StartCoroutine("CoContinuePlayBackSound");
}

engine::Routine SoundManager::CoPauseBackSound() {
    // The reference is tested again after each yield, because the channel can be destroyed between
    // frames. The loop needs a positive rate to end.
    while (last_bgm_ && last_bgm_->volume() > 0.0f) {
        last_bgm_->set_volume(last_bgm_->volume() - engine::Time::deltaTime() * speed);
        co_yield nullptr;
    }
    if (last_bgm_) last_bgm_->Pause();
}

engine::Routine SoundManager::CoContinuePlayBackSound() {
    while (last_bgm_ && last_bgm_->volume() < 1.0f) {
        last_bgm_->set_volume(last_bgm_->volume() + engine::Time::deltaTime() * speed);
        co_yield nullptr;
    }
    if (last_bgm_) last_bgm_->Play();
}

void SoundManager::StartFade(float duration, float volume, FadeDone onFadeDone) {
    if (!started()) return;
    // Starts from the volume the music has now. A fade still in progress is replaced, and its
    // completion is not called.
    fading_ = Fade{true, duration, 0.0f, last_bgm_->volume(), volume, std::move(onFadeDone)};
}

void SoundManager::StopFade(float volume) {
    // Ends the stepping without calling the completion.
    fading_.running = false;
    if (engine::AudioSource* music = last_bgm_.Get()) music->set_volume(volume);
}

// --- Effects -------------------------------------------------------------------------

engine::AudioSource* SoundManager::GetSoundSource() {
    engine::GameObject* pool = soundSource_.Get();
    if (pool == nullptr) return nullptr;
    // Nothing reserves the channel that is returned: it counts as free until Play is called on it.
    // References to destroyed sources are skipped, and the list itself only grows.
    for (const auto& source : Sources_)
        if (engine::AudioSource* s = source.Get(); s && !s->isPlaying()) return s;
    engine::AudioSource* added = pool->AddComponent<engine::AudioSource>();
    if (added != nullptr) Sources_.emplace_back(added);
    return added;
}

void SoundManager::PlaySound(const std::string& BundleName, const std::string& clipName, bool isLoop,
                             float clipVolumeRate) {
    if (!started() || EffectVol == 0.0f || clipName.empty()) return;
    // Loading comes before a channel is taken, so a missing clip cannot enlarge the pool.
    engine::AudioClipPtr clip = LoadAudioClip(BundleName, clipName);
    if (!clip) {
        Util::Log(LoadErrorText(BundleName, clipName));
        return;
    }
    engine::AudioSource* channel = GetSoundSource();
    if (channel == nullptr) return;
    // A reused channel still carries the loop flag, volume and clip of its last sound, so all
    // three are set again. An effect volume of 0.5 with a rate of 0.8 plays at 0.4.
    channel->set_loop(isLoop);
    channel->set_volume(EffectVol * clipVolumeRate);
    channel->set_clip(clip);
    channel->Play();
}

void SoundManager::StopSound(const std::string& clipName) {
    // A channel without a clip is reported and the walk goes on, so every
    // channel with that clip stops.
    for (const auto& source : Sources_) {
        engine::AudioSource* s = source.Get();
        if (s == nullptr) continue;
        if (!s->clip()) {
            engine::Debug::Log("停止音效异常 the channel has no clip");
            continue;
        }
        // Compares the clip's own name, not the name it was requested by.
        if (s->clip()->name() == clipName) s->Stop();
    }
}

void SoundManager::PlayEffect(const std::string& BundleName, const std::string& name) {
    if (!started() || EffectVol == 0.0f || name.empty()) return;
    engine::AudioClipPtr clip = LoadAudioClip(BundleName, name);
    if (!clip) return;
    // One-shots overlap on this channel and do not become its clip. StopSound walks only the pool,
    // so it does not reach them.
    sfx_->PlayOneShot(clip, EffectVol);
}

SoundManager::VolumeVoPtr SoundManager::PlayWithChangeBG(const std::string& BundleName,
                                                         const std::string& clipName, float clipRate,
                                                         float bgVolumeRate) {
    if (!started() || EffectVol == 0.0f) return nullptr;
    engine::AudioSource* channel = GetSoundSource();
    engine::AudioClipPtr clip = LoadAudioClip(BundleName, clipName);
    // Both are checked before the music is touched, so it is lowered only when the effect can
    // play.
    if (channel == nullptr || !clip) return nullptr;
    channel->set_clip(clip);
    auto vo = std::make_shared<VolumeVo>();
    vo->source = channel;
    // Music at 0.8 with a rate of 0.25 drops to 0.2. When duckings overlap, the latest one sets
    // the volume.
    vo->volume = BGM_Vol * bgVolumeRate;
    vo->endTime = clip->length();
    volumePlayList_.push_back(vo);
    last_bgm_->set_volume(vo->volume);
    channel->set_volume(EffectVol * clipRate);
    channel->Play();
    return vo;
}

bool SoundManager::RemoveVolumeVo(const VolumeVoPtr& vo) {
    // Entries are compared by pointer, so the caller must pass the one PlayWithChangeBG returned.
    // Null or an entry that has already run out gives false.
    const auto it = std::find(volumePlayList_.begin(), volumePlayList_.end(), vo);
    if (it == volumePlayList_.end()) return false;
    volumePlayList_.erase(it);
    // The music returns to its volume in the next physics step, and only once no other ducking is
    // left. The effect itself plays on.
    if (volumePlayList_.empty()) needUpdateVolume = true;
    return true;
}

void SoundManager::PlayFadeSound(const std::string& BundleName, const std::string& name, float volume) {
    engine::AudioSource* channel = fade_.Get();
    if (channel == nullptr) return;
    // The old sound is stopped and released before the new clip is loaded, so a failed load leaves
    // this channel silent.
    channel->Stop();
    if (channel->clip()) {
        channel->clip()->UnloadAudioData();
        channel->set_clip(nullptr);
    }
    engine::AudioClipPtr clip = LoadAudioClip(BundleName, name);
    if (!clip) {
        Util::Log(LoadErrorText(BundleName, name));
        return;
    }
    channel->set_volume(volume);
    channel->set_clip(clip);
    clip->LoadAudioData();
    channel->set_loop(false);
    channel->Play();
}

void SoundManager::StartFadeAudio(float duration, float startvolume, float volume, FadeDone onFadeDone) {
    if (!started()) return;
    // Unlike StartFade, the start volume comes from the caller and not from the channel.
    audioFading_ = Fade{true, duration, 0.0f, startvolume, volume, std::move(onFadeDone)};
}

// --- Physics step ---------------------------------------------------------------------

void SoundManager::StepFade(Fade& fade, engine::AudioSource* channel, float dt) {
    if (!fade.running) return;
    fade.elapsed += dt;
    // With a duration of 0, the first step of positive length ends the fade here, before the
    // division below.
    if (fade.elapsed > fade.duration) {
        fade.running = false;
        // The completion may start the next fade.
        FadeDone done = std::move(fade.done);
        // Must come before the call: a completion that starts a new fade writes its own callback
        // into this slot, and clearing it afterwards would lose that callback. The local copy also
        // keeps the running function alive meanwhile.
        fade.done = nullptr;
        if (done) done();
        return;
    }
    const float t = std::clamp(fade.elapsed / fade.duration, 0.0f, 1.0f);
    // A fade from 1 to 0.2 that is 0.5 s into 2 s has t = 0.25 and sets 0.8.
    if (channel != nullptr) channel->set_volume(fade.startVolume + (fade.volume - fade.startVolume) * t);
}

void SoundManager::FixedUpdate() {
    if (!started()) return;
    const float dt = engine::Time::fixedDeltaTime();
    if (!volumePlayList_.empty()) {
        // Cancels a restore still pending from RemoveVolumeVo when a new ducking has started
        // since, which would otherwise raise the music under that effect.
        needUpdateVolume = false;
        // Walks backwards so that an erase moves only entries already handled. The test comes
        // before the decrement, which keeps the unsigned index from wrapping.
        for (auto i = volumePlayList_.size(); i-- > 0;) {
            volumePlayList_[i]->endTime -= dt;
            if (volumePlayList_[i]->endTime <= 0.0f)
                volumePlayList_.erase(volumePlayList_.begin() + static_cast<long>(i));
        }
        if (volumePlayList_.empty()) needUpdateVolume = true;
    }
    if (needUpdateVolume) {
        needUpdateVolume = false;
        last_bgm_->set_volume(BGM_Vol);
    }
    // Runs after the restore above, so a music fade in progress has the last word on the volume in
    // this step.
    StepFade(fading_, last_bgm_.Get(), dt);
    StepFade(audioFading_, fade_.Get(), dt);
}

}  // namespace DravikGame
