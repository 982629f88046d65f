#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "brevin/LuaTestSupport.h"
#include "brevin/engine/EngineAudioLua.h"
#include "brevin/engine/EngineLua.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "framework/audio/AudioLua.h"
#include "framework/audio/AudioMulti.h"
#include "framework/audio/AudioMulti_Player.h"
#include "framework/audio/AudioPlayer_Bg.h"
#include "framework/audio/AudioPlayer_Eft.h"
#include "framework/audio/AudioSingle.h"
#include "support/SteppedPlayer.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::GameObject;
using namespace Ostrel::Framework;

constexpr double kFrame = 0.125;  // exact in binary: fades end on a frame

class AudioPlayers : public ::testing::Test {
protected:
    void Seconds(double s) { player.StepFrames(static_cast<int>(s / kFrame + 0.5), kFrame); }
    testsupport::SteppedPlayer player;
};

TEST_F(AudioPlayers, AudioMultiPoolsOverlappingPlaysAndReusesFinishedChannels) {
    AudioMulti multi(AudioClip::Create("coin", 1.0f));
    EXPECT_EQ(multi.gameObject->name(), "audio_multi_coin");
    multi.M_mute(true);
    multi.M_play();
    player.Step(kFrame);
    multi.M_play();
    player.Step(kFrame);
    multi.M_play();
    ASSERT_EQ(multi.cache_source().size(), 3u);
    AudioSource* first = multi.cache_source().sources[0].Get();
    EXPECT_TRUE(first->mute());
    EXPECT_FALSE(first->loop());
    Seconds(1.0);  // all three have finished
    multi.M_play();
    EXPECT_EQ(multi.cache_source().size(), 3u);
    EXPECT_TRUE(first->isPlaying());
    EXPECT_FALSE(multi.cache_source().sources[1]->isPlaying());
    multi.M_mute(false);
    EXPECT_FALSE(multi.cache_source().sources[2]->mute());

    engine::Ref<GameObject> go = multi.gameObject;
    multi.M_dispose();
    EXPECT_FALSE(go);
    EXPECT_THROW(multi.M_play(), engine::MissingReferenceError);  // a clear error, not a crash
}

TEST_F(AudioPlayers, AudioSingleFadesInOnEveryPlayAndLoopsOnlyByItsSetting) {
    AudioSingle single(AudioClip::Create("theme", 4.0f));
    EXPECT_EQ(single.gameObject->name(), "audio_single_theme");
    single.set_volume(0.5f);
    single.set_loop(false);
    single.M_play(true);  // the argument is not used
    AudioSource* s = single.audio_source();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->volume(), 0.0f);
    float last = 0.0f;
    for (int i = 0; i < 24; ++i) {  // 3 s
        player.Step(kFrame);
        EXPECT_GT(s->volume(), last);  // rises on every frame
        EXPECT_EQ(single.gameObject->transform()->position().x, s->volume());
        last = s->volume();
    }
    EXPECT_FLOAT_EQ(s->volume(), 0.5f);
    Seconds(1.0);
    EXPECT_FALSE(s->isPlaying());  // played once

    single.set_loop(true);
    single.M_play(false);
    EXPECT_EQ(single.audio_source(), s);  // the same channel, from the start
    Seconds(8.0);
    EXPECT_TRUE(s->isPlaying());
    single.Pause();
    EXPECT_FALSE(s->isPlaying());
    single.M_mute(true);
    EXPECT_TRUE(s->mute());
}

TEST_F(AudioPlayers, DisposingAPlayingAudioSingleFadesOutForThreeSecondsThenDestroysIt) {
    AudioSingle single(AudioClip::Create("theme", 100.0f));
    single.M_play(false);
    Seconds(3.0);
    AudioSource* s = single.audio_source();
    ASSERT_FLOAT_EQ(s->volume(), 1.0f);
    engine::Ref<GameObject> go = single.gameObject;
    single.M_dispose();
    float last = 1.0f;
    for (int i = 0; i < 23; ++i) {
        player.Step(kFrame);
        ASSERT_TRUE(go);
        EXPECT_TRUE(s->isPlaying());
        EXPECT_LT(s->volume(), last);
        last = s->volume();
    }
    player.Step(kFrame);
    EXPECT_FALSE(go);
}

TEST_F(AudioPlayers, BeforeTheFirstPlayAnAudioSingleIsNotPlaying) {
    AudioSingle single(AudioClip::Create("theme", 1.0f));
    engine::Ref<GameObject> go = single.gameObject;
    single.Pause();
    single.Stop();
    EXPECT_EQ(single.audio_source(), nullptr);
    single.M_dispose();  // not playing: gone at once
    EXPECT_FALSE(go);
    single.M_dispose();  // already gone: nothing
    EXPECT_THROW(AudioSingle(nullptr), std::invalid_argument);
    EXPECT_THROW(AudioMulti(nullptr), std::invalid_argument);
}

TEST_F(AudioPlayers, AFadeEndsWithItsObjectOrItsChannel) {
    {
        AudioSingle single(AudioClip::Create("theme", 100.0f));
        single.M_play(false);
        Seconds(1.0);
        ASSERT_EQ(engine::TweenManager::ActiveCount(), 1u);
        engine::Object::DestroyImmediate(single.gameObject.Get());
        player.Step(kFrame);
        EXPECT_EQ(engine::TweenManager::ActiveCount(), 0u);  // the fade in ended with its object
        Seconds(3.0);                                        // nothing left to step, nothing breaks
        single.M_dispose();
    }
    auto* go = GameObject::Create("bg");
    auto* bg = go->AddComponent<AudioPlayer_Bg>();
    bg->set_audio_clip(AudioClip::Create("bgm", 100.0f));
    bg->Play();
    bg->StopAndDispose();
    engine::Ref<GameObject> ref(go);
    Seconds(1.0);
    engine::Object::DestroyImmediate(bg->audio_source());  // the channel goes: the fade sets nothing
    Seconds(2.0);
    EXPECT_FALSE(ref);  // and still ends on time
    EXPECT_EQ(engine::TweenManager::ActiveCount(), 0u);
}

TEST_F(AudioPlayers, BackgroundPlayerPlaysAndStopsPlainlyOrGradually) {
    auto* go = GameObject::Create("bg");
    go->SetActive(false);
    auto* bg = go->AddComponent<AudioPlayer_Bg>();
    bg->set_audio_clip(AudioClip::Create("bgm", 100.0f));  // before it wakes: kept for its channel
    bg->set_volume(0.75f);
    bg->set_loop(true);
    bg->Play();  // no channel yet: nothing
    go->SetActive(true);
    AudioSource* s = bg->audio_source();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(s->loop());
    EXPECT_EQ(s->clip()->name(), "bgm");

    bg->PlayGradual();
    EXPECT_EQ(s->volume(), 0.0f);
    Seconds(2.0);
    const float halfway = s->volume();
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 0.75f);
    bg->PlayGradual();  // already playing: changes nothing
    player.Step(kFrame);
    EXPECT_GT(s->volume(), halfway);
    Seconds(2.0);
    EXPECT_FLOAT_EQ(s->volume(), 0.75f);

    bg->StopGradual();
    Seconds(2.875);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_LT(s->volume(), 0.1f);
    player.Step(kFrame);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->volume(), 0.75f);  // heard again at its volume by a later Play
    bg->Play();
    EXPECT_TRUE(s->isPlaying());
    bg->Pause();
    EXPECT_FALSE(s->isPlaying());
    bg->Play();
    bg->Stop();
    EXPECT_FALSE(s->isPlaying());

    engine::Ref<GameObject> ref(go);
    bg->Play();
    bg->StopAndDispose();
    Seconds(2.875);
    EXPECT_TRUE(ref);
    player.Step(kFrame);
    EXPECT_FALSE(ref);

    auto* quiet = GameObject::Create("quiet")->AddComponent<AudioPlayer_Bg>();
    engine::Ref<GameObject> quietRef(quiet->gameObject());
    quiet->StopAndDispose();  // not playing: at once
    EXPECT_FALSE(quietRef);
}

template <class P>
void PooledPlayerPlaysBeforeItStarts(testsupport::SteppedPlayer& player) {
    auto* go = GameObject::Create("fx");
    go->SetActive(false);  // it has neither woken nor started
    auto* fx = go->AddComponent<P>();
    fx->audio_clip = AudioClip::Create("hit", 0.5f);
    fx->set_volume(0.5f);
    fx->Play();
    fx->Play();
    ASSERT_EQ(fx->cache_audio_source().size(), 2u);
    EXPECT_EQ(fx->cache_audio_source().sources[1]->volume(), 0.5f);
    go->SetActive(true);
    player.StepFrames(4, kFrame);
    fx->Play();  // both finished: the first is played again
    EXPECT_EQ(fx->cache_audio_source().size(), 2u);
    EXPECT_TRUE(fx->cache_audio_source().sources[0]->isPlaying());
    fx->set_volume(0.25f);
    EXPECT_EQ(fx->cache_audio_source().sources[1]->volume(), 0.25f);
    engine::Ref<GameObject> ref(go);
    fx->Dispose();
    EXPECT_FALSE(ref);
}

TEST_F(AudioPlayers, PooledEffectPlayersPlayBeforeTheyStart) {
    {
        SCOPED_TRACE("AudioPlayer_Eft");
        PooledPlayerPlaysBeforeItStarts<AudioPlayer_Eft>(player);
    }
    {
        SCOPED_TRACE("AudioMulti_Player");
        PooledPlayerPlaysBeforeItStarts<AudioMulti_Player>(player);
    }
}

TEST_F(AudioPlayers, ScriptsMakeAndDriveThePlayers) {
    auto state = brevin::test::StateWith(nullptr);
    brevin::RegisterEngine(*state);
    brevin::RegisterEngineAudio(*state);
    RegisterAudioLua(*state);
    state->DoString(R"(
        local clip = AudioClip.Create("theme", 2)
        Single = Ostrel.Framework.AudioSingle.New(clip)
        assert(Single.gameObject.name == "audio_single_theme")
        Single.loop = false
        Single.volume = 0.5
        assert(not pcall(function() return Single.loop end), "loop is write-only")
        Single:M_mute(true)
        Single:M_play(true)
        Multi = Ostrel.Framework.AudioMulti.New(clip)
        Multi:M_play()
        Multi:M_play()
        assert(Multi.gameObject:GetComponent("AudioSource").isPlaying)
        Multi:M_mute(false)
    )");
    Seconds(3.0);
    auto* source = GameObject::Find("audio_single_theme")->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
    EXPECT_TRUE(source->mute());
    EXPECT_EQ(GameObject::Find("audio_multi_theme")->GetComponents<AudioSource>().size(), 2u);
    state->DoString("Single:Stop() Single:M_dispose() Multi:M_dispose()");
    EXPECT_EQ(GameObject::Find("audio_single_theme"), nullptr);
    EXPECT_EQ(GameObject::Find("audio_multi_theme"), nullptr);
}

}  // namespace
