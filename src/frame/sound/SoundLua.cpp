/*
 * Publishes the sound manager and its ducking entry to Lua. A single call registers both classes,
 * and after that script calls go straight to the C++ members or through small lambdas where a
 * signature needs adapting. The binding keeps no state of its own.
 */
#include "frame/sound/SoundLua.h"

#include <string>

#include "brevin/core/binder/Class.h"
#include "brevin/core/state/State.h"
#include "engine/audio/AudioSource.h"
#include "frame/mvc/managers/Manager.h"
#include "frame/sound/SoundManager.h"

void RegisterSoundLua(brevin::State& s) {
    using DravikGame::SoundManager;
    using Vo = SoundManager::VolumeVo;
    using S = const std::string&;
    // The source goes through a lambda because the field is a Ref, and scripts are to get the
    // audio source it points to. The manager counts endTime down in its physics step, so a script
    // that holds an entry reads the seconds left, not the clip's length.
    brevin::Class<Vo>(s, "DravikGame", "VolumeVo")
        .Property("source", [](const Vo& v) { return v.source.Get(); })
        .Property("volume", &Vo::volume)
        .Property("endTime", &Vo::endTime);
    // Default arguments are not part of a member pointer's type, so Play and PlaySound are bound
    // once per argument count, and the lambdas let C++ fill in the rest: no loop and a rate of 1.
    // A change of those defaults in the class therefore reaches scripts too. PlayEffect is
    // virtual, and its member pointer still calls an override.
    brevin::Class<SoundManager, DravikGame::Manager>(s, "DravikGame", "SoundManager")
        .Method("LoadAudioClip", &SoundManager::LoadAudioClip)
        .Method("GetBGMSoundVol", &SoundManager::GetBGMSoundVol)
        .Method("SetBGMVol", &SoundManager::SetBGMVol)
        .Method("GetSoundEffectVol", &SoundManager::GetSoundEffectVol)
        .Method("SetEffectVol", &SoundManager::SetEffectVol)
        .Method("GetMuteMusic", &SoundManager::GetMuteMusic)
        .Method("SetMuteMusic", &SoundManager::SetMuteMusic)
        .Method("GetMuteEffect", &SoundManager::GetMuteEffect)
        .Method("SetMuteEffect", &SoundManager::SetMuteEffect)
        .Method("PlayBacksound", &SoundManager::PlayBacksound)
        .Method("StopBackSound", &SoundManager::StopBackSound)
        .Method("UnPauseBackSound", &SoundManager::UnPauseBackSound)
        .Method("PauseBackSound", &SoundManager::PauseBackSound)
        .Method("ResetBackSoundVolume", &SoundManager::ResetBackSoundVolume)
        .Method("PauseBackSoundFade", &SoundManager::PauseBackSoundFade)
        .Method("ContinuePlayBackSound", &SoundManager::ContinuePlayBackSound)
        .Method("ContinuePlayBackSoundFade", &SoundManager::ContinuePlayBackSoundFade)
        .Method("IsPlaying", &SoundManager::IsPlaying)
        .Method("Play", [](SoundManager& m, S b, S c) { m.Play(b, c); })
        .Method("Play", [](SoundManager& m, S b, S c, bool loop) { m.Play(b, c, loop); })
        .Method("Play", [](SoundManager& m, S b, S c, bool loop, float rate) { m.Play(b, c, loop, rate); })
        .Method("PlaySound", [](SoundManager& m, S b, S c) { m.PlaySound(b, c); })
        .Method("PlaySound", [](SoundManager& m, S b, S c, bool loop) { m.PlaySound(b, c, loop); })
        .Method("PlaySound",
                [](SoundManager& m, S b, S c, bool loop, float rate) { m.PlaySound(b, c, loop, rate); })
        .Method("StopSound", &SoundManager::StopSound)
        .Method("PlayEffect", &SoundManager::PlayEffect)
        .Method("PlayWithChangeBG", &SoundManager::PlayWithChangeBG)
        .Method("RemoveVolumeVo", &SoundManager::RemoveVolumeVo)
        .Method("StartFade", &SoundManager::StartFade)
        .Method("StopFade", &SoundManager::StopFade)
        .Method("PlayFadeSound", &SoundManager::PlayFadeSound)
        .Method("StartFadeAudio", &SoundManager::StartFadeAudio)
        .Method("UnloadSoundData", &SoundManager::UnloadSoundData);
}
