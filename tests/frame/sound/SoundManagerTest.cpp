// The sound manager: stored volumes, the pool of effect channels, ducking,
// fades, the music calls and the name walk of StopSound.

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/BundleFormat.h"
#include "engine/core/Debug.h"
#include "engine/io/Directory.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "frame/sound/SoundManager.h"
#include "frame/startup/GameLog.h"
#include "framework/log/Log.h"
#include "resources/bundles/ResManager.h"
#include "resources/bundles/cache/AssetBundleManager.h"
#include "resources/bundles/paths/ResAssetPathHelper.h"
#include "support/FrameworkTestAccess.h"
#include "support/QuietLog.h"
#include "support/SteppedPlayer.h"
#include "support/TempFolder.h"

namespace {

using DravikGame::SoundManager;
using Ostrel::Framework::SingleTestAccess;

// Each test gets a started manager with three cached clips: click lasts 0.5 s, coin 1 s and bgm 30
// s, and the step counts in the tests rest on these lengths. The go and sound members are plain
// pointers to objects the fixture does not delete.
class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        Ostrel::Framework::Log::M_config(std::make_shared<Ostrel::Game::GameLog>());
        go = engine::GameObject::Create("root");
        sound = go->AddComponent<SoundManager>();
        player.Step();  // Start
        // Clips in the cache are found by name before any bundle is asked.
        sound->Add("click", engine::AudioClip::Create("click", 0.5f));
        sound->Add("coin", engine::AudioClip::Create("coin", 1.0f));
        sound->Add("bgm", engine::AudioClip::Create("bgm", 30.0f));
    }
    // The log sink is taken off first, then the bundle and path singletons are dropped, and only
    // then are the bundles themselves unloaded, with true to take their loaded assets along.
    void TearDown() override {
        Ostrel::Framework::LogTestAccess::Reset();
        Reset();
        engine::AssetBundle::UnloadAllAssetBundles(true);
    }
    static void Reset() {
        SingleTestAccess::ResetDravikGame<Ostrel::Game::ResAssetPathHelper>();
        SingleTestAccess::ResetFramework<Ostrel::Game::AssetBundleManager>();
        SingleTestAccess::ResetFramework<Ostrel::Game::ResManager>();
    }
    // A physics step (0.02 s) per frame.
    void Steps(int n) { player.StepFrames(n, 0.02); }
    engine::AudioSource& Music() { return *sound->last_bgm(); }

    testsupport::QuietLog quiet;
    testsupport::AppFolders folders;
    testsupport::SteppedPlayer player;
    engine::LogCapture log;
    engine::GameObject* go = nullptr;
    SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, StartMakesTheFourChildrenAndReadsTheStoredVolumes) {
    for (const char* name : {"backgroundMusic", "sfxSound", "SoundSource", "FadeAudioSource"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(go->transform()->Find(name), nullptr);
    }
    EXPECT_TRUE(sound->Sources().empty());
    sound->SetBGMVol(0.5f);
    sound->SetEffectVol(0.25f);
    sound->SetMuteMusic(true);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("DravikGame_BackSound"), 0.5f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("DravikGame_SoundEffect"), 0.25f);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("DravikGame_BackSoundMute"), 1);
    EXPECT_TRUE(Music().mute());

    // A second manager, started later, has to take its volumes from PlayerPrefs. The mute is read
    // lazily: the field still says 0 until GetMuteMusic fetches the stored 1.
    engine::GameObject* other = engine::GameObject::Create("other");
    auto* second = other->AddComponent<SoundManager>();
    player.Step();
    EXPECT_FLOAT_EQ(second->BGM_Vol, 0.5f);
    EXPECT_FLOAT_EQ(second->EffectVol, 0.25f);
    EXPECT_EQ(second->BGM_Mute, 0);  // stored mutes apply only when read
    EXPECT_EQ(second->GetMuteMusic(), 1);
}

TEST_F(SoundManagerTest, VolumesOutsideZeroToOneChangeAndWriteNothing) {
    // NaN compares false with every bound, so a check written as v < 0 || v > 1 would let it
    // through; the range test has to refuse it as well.
    for (float v : {1.5f, -0.1f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(v);
        sound->SetBGMVol(v);
        sound->SetEffectVol(v);
        EXPECT_FALSE(engine::PlayerPrefs::HasKey("DravikGame_BackSound"));
        EXPECT_FLOAT_EQ(sound->BGM_Vol, 1.0f);
        EXPECT_FLOAT_EQ(sound->EffectVol, 1.0f);
    }
    // Both ends of the range are valid. Going to 0 first makes the 1 a real change, and the
    // fallback of -1 would show if nothing had been stored.
    sound->SetBGMVol(0.0f);
    sound->SetBGMVol(1.0f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("DravikGame_BackSound", -1.0f), 1.0f);
}

TEST_F(SoundManagerTest, ThePoolGrowsForOverlappingEffectsAndReusesFreeChannels) {
    sound->PlaySound("common/sounds", "click");
    sound->PlaySound("common/sounds", "coin", false, 0.5f);
    ASSERT_EQ(sound->Sources().size(), 2u);
    engine::AudioSource* first = sound->Sources()[0].Get();
    EXPECT_FLOAT_EQ(sound->Sources()[1]->volume(), 0.5f);
    // 60 steps of 0.02 s make 1.2 s, longer than either clip, so both channels are free again and
    // the first in pool order is taken next.
    Steps(60);  // both have ended
    sound->PlaySound("common/sounds", "coin");
    EXPECT_EQ(sound->Sources().size(), 2u);
    EXPECT_EQ(first->clip()->name(), "coin");
    EXPECT_TRUE(first->isPlaying());
    // A missing clip is an info line and takes no channel.
    sound->PlaySound("common/sounds", "missing");
    EXPECT_EQ(sound->Sources().size(), 2u);
}

TEST_F(SoundManagerTest, AZeroEffectVolumePlaysNothingAndStopsThePooledChannels) {
    // Looping, so this channel falls silent only because the volume call stops it.
    sound->PlaySound("b", "coin", true);
    sound->PlayEffect("b", "click");
    sound->SetEffectVol(0.0f);
    EXPECT_FALSE(sound->Sources()[0]->isPlaying());
    EXPECT_EQ(sound->SFXAudioSource()->oneShots().size(), 1u);  // not the one-shot channel
    sound->PlaySound("b", "coin");
    sound->PlayEffect("b", "click");
    // No ducking record is made at zero volume, so callers must expect a null pointer.
    EXPECT_EQ(sound->PlayWithChangeBG("b", "coin", 1.0f, 0.5f), nullptr);
    EXPECT_EQ(sound->Sources().size(), 1u);
    EXPECT_EQ(sound->SFXAudioSource()->oneShots().size(), 1u);
}

TEST_F(SoundManagerTest, PlayEffectIsAOneShotScaledByTheEffectVolume) {
    sound->SetEffectVol(0.4f);
    sound->PlayEffect("b", "click");
    sound->PlayEffect("b", "click");
    sound->PlayEffect("b", "");
    sound->PlayEffect("b", "missing");
    const auto shots = sound->SFXAudioSource()->oneShots();
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_FLOAT_EQ(shots[0].volumeScale, 0.4f);
    EXPECT_TRUE(sound->Sources().empty());
}

TEST_F(SoundManagerTest, DuckingLowersTheMusicForTheClipAndRestoresItTheStepAfter) {
    sound->SetBGMVol(0.8f);
    sound->PlayBacksound("b", "bgm", true);
    auto vo = sound->PlayWithChangeBG("b", "coin", 0.5f, 0.3f);  // coin lasts 1 s
    ASSERT_NE(vo, nullptr);
    // The factor scales the music volume: 0.8 * 0.3 = 0.24. The clip's own 0.5 goes to its
    // channel.
    EXPECT_FLOAT_EQ(Music().volume(), 0.24f);
    EXPECT_FLOAT_EQ(vo->source->volume(), 0.5f);
    // 49 steps are 0.98 s, just short of the 1 s clip, so the music must still be low.
    Steps(49);
    EXPECT_FLOAT_EQ(Music().volume(), 0.24f);
    Steps(2);  // the step that ends it, then the one that restores
    EXPECT_FLOAT_EQ(Music().volume(), 0.8f);
    EXPECT_TRUE(sound->volumePlayList().empty());

    // Overlapping duckings keep the newest one's volume until the last ends.
    auto a = sound->PlayWithChangeBG("b", "coin", 1.0f, 0.5f);
    auto b = sound->PlayWithChangeBG("b", "coin", 1.0f, 0.25f);
    // Removing the newer record does not bring back the older one's 0.8 * 0.5 = 0.4; the music
    // stays at 0.8 * 0.25 = 0.2 while a record is left. A record can be removed once, and a second
    // try answers false.
    EXPECT_TRUE(sound->RemoveVolumeVo(b));
    EXPECT_FALSE(sound->RemoveVolumeVo(b));
    Steps(1);
    EXPECT_FLOAT_EQ(Music().volume(), 0.2f);
    EXPECT_TRUE(sound->RemoveVolumeVo(a));
    Steps(1);
    EXPECT_FLOAT_EQ(Music().volume(), 0.8f);
}

TEST_F(SoundManagerTest, TimedFadesStepOncePerPhysicsStep) {
    sound->PlayBacksound("b", "bgm", true);
    int done = 0;
    // A duration of zero does not jump to the target of 0.2. The callback still waits for the next
    // physics step and does not run inside StartFade.
    sound->StartFade(0.0f, 0.2f, [&done] { ++done; });
    EXPECT_EQ(done, 0);
    Steps(1);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(Music().volume(), 1.0f);  // a zero fade leaves the volume

    // Over 1 s each step takes 0.02 off the volume, so 25 steps leave about 0.5; the tolerance
    // allows for one step more or less.
    sound->StartFade(1.0f, 0.0f, [&done] { ++done; });
    Steps(25);
    EXPECT_NEAR(Music().volume(), 0.5f, 0.021f);
    // Sets the given volume and drops the fade. The 40 steps that follow are 0.8 s, more than the
    // 0.5 s the fade had left, so one still running would show.
    sound->StopFade(0.7f);
    Steps(40);
    EXPECT_FLOAT_EQ(Music().volume(), 0.7f);
    EXPECT_EQ(done, 1);  // a stopped fade does not complete

    sound->PlayFadeSound("b", "coin", 0.9f);
    EXPECT_TRUE(sound->FadeAudioSource()->isPlaying());
    // Rises from 0 to 1 in 0.5 s, 0.04 a step: about 0.4 after ten steps, whatever volume
    // PlayFadeSound set. Thirty steps pass the end, and the callback has run once more.
    sound->StartFadeAudio(0.5f, 0.0f, 1.0f, [&done] { ++done; });
    Steps(10);
    EXPECT_NEAR(sound->FadeAudioSource()->volume(), 0.4f, 0.041f);
    Steps(20);
    EXPECT_EQ(done, 2);
}

TEST_F(SoundManagerTest, FrameFadesPauseAndContinueTheMusic) {
    sound->PlayBacksound("b", "bgm", true);
    // Zero is reached after 25 steps, and the source is then paused, not just silent.
    sound->PauseBackSoundFade(2.0f);  // 2 per second: half a second
    Steps(30);
    EXPECT_FLOAT_EQ(Music().volume(), 0.0f);
    EXPECT_FALSE(Music().isPlaying());
    sound->ContinuePlayBackSoundFade(4.0f);
    Steps(20);
    EXPECT_FLOAT_EQ(Music().volume(), 1.0f);
    EXPECT_TRUE(Music().isPlaying());
    // The plain continue goes to full volume 1, not to the music volume.
    sound->SetBGMVol(0.3f);
    sound->ContinuePlayBackSound();
    EXPECT_FLOAT_EQ(Music().volume(), 1.0f);
    sound->ResetBackSoundVolume();
    EXPECT_FLOAT_EQ(Music().volume(), 0.3f);
}

TEST_F(SoundManagerTest, MusicWhoseNameContainsTheCurrentClipOnlyPlaysIt) {
    sound->PlayBacksound("b", "bgm", true);
    // A marker value: finding it unchanged shows that the next call did not set up the source
    // again.
    Music().set_volume(0.1f);
    sound->PlayBacksound("b", "bgm_main", true);  // contains "bgm": keep the clip, only play
    EXPECT_EQ(Music().clip()->name(), "bgm");
    EXPECT_FLOAT_EQ(Music().volume(), 0.1f);
    EXPECT_TRUE(sound->IsPlaying());
    // False stops the music: the clip is taken off the source and its audio data released, while
    // the clip object stays in the cache, where Get still finds it.
    sound->PlayBacksound("b", "bgm", false);
    EXPECT_EQ(Music().clip(), nullptr);
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_FALSE(sound->Get("bgm")->audioDataLoaded());
    sound->PlayBacksound("b", "missing", true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Audio load is error: BundleName: b, name: missing"));
}

TEST_F(SoundManagerTest, StopSoundStopsEveryChannelWithTheClipPastOneWithout) {
    // Looping keeps the channels busy, so each call takes a new one: coin at 0 to 2, click at 3.
    for (int i = 0; i < 3; ++i) sound->PlaySound("b", "coin", true);
    sound->PlaySound("b", "click", true);
    ASSERT_EQ(sound->Sources().size(), 4u);
    sound->Sources()[1]->set_clip(nullptr);  // a channel without a clip before the last "coin"
    // The walk meets the empty channel at 1, logs it and goes on, so the coin at 2 is stopped too
    // while the click at 3 plays on.
    sound->StopSound("coin");
    EXPECT_FALSE(sound->Sources()[0]->isPlaying());
    EXPECT_FALSE(sound->Sources()[2]->isPlaying());
    EXPECT_TRUE(sound->Sources()[3]->isPlaying());
    EXPECT_TRUE(log.Contains("停止音效异常"));
}

TEST_F(SoundManagerTest, CallsBeforeStartDoNothing) {
    engine::GameObject* other = engine::GameObject::Create("early");
    auto* early = other->AddComponent<SoundManager>();
    // No step follows AddComponent, so Start has not run. The clip is cached all the same, so the
    // silence below does not come from a missing clip.
    early->Add("coin", engine::AudioClip::Create("coin", 1.0f));
    early->PlaySound("b", "coin");
    early->PlayEffect("b", "coin");
    EXPECT_EQ(early->PlayWithChangeBG("b", "coin", 1.0f, 1.0f), nullptr);
    early->PlayBacksound("b", "coin", true);
    early->PlayFadeSound("b", "coin", 1.0f);
    early->StopSound("coin");
    early->PauseBackSoundFade(1.0f);
    early->ContinuePlayBackSound();
    early->ContinuePlayBackSoundFade(1.0f);
    early->StartFade(1.0f, 0.0f, nullptr);
    early->StartFadeAudio(1.0f, 0.0f, 1.0f, nullptr);
    early->SetBGMVol(0.5f);
    EXPECT_FALSE(early->IsPlaying());
    EXPECT_TRUE(early->Sources().empty());
}

TEST_F(SoundManagerTest, ClipsLoadFromBundlesOnceAndAreSharedByName) {
    const auto writeBundle = [&](const std::string& name, float length) {
        engine::BundleWriter w;
        w.AddAsset("jingle", engine::AssetType::AudioClip, std::string_view(), {{"length", length}});
        const std::string path = folders.persistent() + "/" + name;
        engine::Directory::CreateDirectory(path.substr(0, path.rfind('/')));
        // ASSERT_TRUE leaves only this lambda, not the test, and needs it to return void.
        ASSERT_TRUE(w.WriteToFile(path));
        Ostrel::Game::ResAssetPathHelper::Instance().AddPath(name, path);
    };
    Ostrel::Game::ResManager::Instance().SetResModel(Ostrel::Game::E_ResModel::persistentpath,
                                                     Ostrel::Game::E_ResModel::persistentpath);
    writeBundle("common/one.lo", 2.0f);
    writeBundle("common/two.lo", 3.0f);
    // The short name finds common/one.lo: the folder and the suffix are added on the way.
    const auto a = sound->LoadAudioClip("one", "jingle");
    ASSERT_NE(a, nullptr);
    EXPECT_FLOAT_EQ(a->length(), 2.0f);
    // The cache goes by clip name alone. Both bundles have a jingle, and the 2 s one loaded first
    // also answers for the second bundle, so two different clips must not share a name.
    EXPECT_EQ(sound->LoadAudioClip("two", "jingle"), a);  // the second bundle is never asked
    EXPECT_FALSE(Ostrel::Game::AssetBundleManager::Instance().CheckCacheItem("common/two.lo"));
}

}  // namespace
