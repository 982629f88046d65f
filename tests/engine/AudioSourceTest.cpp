/*
 * Plays clips on an AudioSource and moves time by hand through a stepped player, checking after
 * chosen steps what is still sounding. The tests cover the clip's own play, looping, pausing,
 * one-shots laid over it, and the settings that can end a play. Position and end of play change as
 * frames are stepped, so the expected values are sums of the step lengths. The clip and the
 * one-shots are tracked apart, though Pause and Stop act on both.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "support/SteppedPlayer.h"

namespace engine {
namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    // Hangs a new source on an object of its own, so a test gets one that has a clip but is not
    // yet playing.
    AudioSource* Source(float clipLength) {
        auto* a = GameObject::Create("audio")->AddComponent<AudioSource>();
        a->set_clip(AudioClip::Create("bgm", clipLength));
        return a;
    }
    testsupport::SteppedPlayer player;
};

TEST_F(AudioSourceTest, APlayThatIsNotLoopedEndsAfterTheClipsLength) {
    AudioSource* a = Source(0.5f);
    EXPECT_FALSE(a->isPlaying());
    a->Play();
    EXPECT_TRUE(a->isPlaying());
    player.StepFrames(4, 0.1);
    EXPECT_TRUE(a->isPlaying());
    // Four steps of 0.1 s reach 0.4 s of the 0.5 s clip; the fifth step below reaches the end.
    EXPECT_NEAR(a->time(), 0.4f, 1e-5f);
    player.Step(0.1);
    EXPECT_FALSE(a->isPlaying());
    // The end of a play also rewinds, which is why the position is exactly zero here.
    EXPECT_EQ(a->time(), 0.0f);

    a->set_loop(true);
    a->Play();
    player.StepFrames(12, 0.1);  // 1.2 s: in its third round
    EXPECT_TRUE(a->isPlaying());
    // The position counts within the current round: 1.2 s less two rounds of 0.5 s leaves 0.2 s.
    EXPECT_NEAR(a->time(), 0.2f, 1e-5f);
    a->set_loop(false);  // the current round finishes
    // From 0.2 s two steps give 0.4 s, still inside the round, and the third completes it.
    player.StepFrames(2, 0.1);
    EXPECT_TRUE(a->isPlaying());
    player.Step(0.1);
    EXPECT_FALSE(a->isPlaying());
}

TEST_F(AudioSourceTest, TheEngineClockIsUnscaledGameTime) {
    AudioSource* a = Source(0.5f);
    Time::set_timeScale(0.0f);  // a paused game does not hold the sound
    a->Play();
    player.StepFrames(5, 0.1);
    EXPECT_FALSE(a->isPlaying());
    // The scale is static and would carry over into later tests.
    Time::set_timeScale(1.0f);
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndUnPauseGoesOn) {
    AudioSource* a = Source(1.0f);
    a->Play();
    a->PlayOneShot(AudioClip::Create("click", 0.3f), 0.5f);
    // This leaves the clip at 0.2 s and the click with 0.1 s to go.
    player.StepFrames(2, 0.1);
    a->Pause();
    EXPECT_FALSE(a->isPlaying());
    player.StepFrames(20, 0.1);  // paused: nothing runs out
    EXPECT_NEAR(a->time(), 0.2f, 1e-5f);
    a->UnPause();
    EXPECT_TRUE(a->isPlaying());
    ASSERT_EQ(a->oneShots().size(), 1u);
    player.Step(0.1);
    EXPECT_EQ(a->oneShots().size(), 0u);  // its 0.3 s are over
    // The clip has now run 0.2 + 0.1 + 0.6 = 0.9 s, and the last step takes it to 1.0 s.
    player.StepFrames(6, 0.1);
    EXPECT_TRUE(a->isPlaying());
    player.Step(0.1);
    EXPECT_FALSE(a->isPlaying());

    a->Pause();  // nothing playing: nothing to hold
    a->UnPause();
    EXPECT_FALSE(a->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapWithTheirVolumeScaleAndLeaveTheClip) {
    AudioSource* a = Source(2.0f);
    // 0.25 and the 0.125 steps are exact in binary floating point, so a click ends right on a
    // step.
    auto click = AudioClip::Create("click", 0.25f);
    a->PlayOneShot(click, 0.5f);
    player.Step(0.125);
    a->PlayOneShot(click);
    // A null clip adds no entry, hence two shots below and not three.
    a->PlayOneShot(nullptr);
    EXPECT_TRUE(a->isPlaying());
    EXPECT_EQ(a->clip()->name(), "bgm");
    EXPECT_EQ(a->time(), 0.0f);  // the clip itself never started
    auto shots = a->oneShots();
    ASSERT_EQ(shots.size(), 2u);
    // The shots are listed oldest first, and one started without a scale gets 1.
    EXPECT_EQ(shots[0].volumeScale, 0.5f);
    EXPECT_EQ(shots[1].volumeScale, 1.0f);
    player.Step(0.125);
    // The first click has had its 0.25 s; the second began a step later and has 0.125 s left.
    EXPECT_EQ(a->oneShots().size(), 1u);
    player.Step(0.125);
    EXPECT_FALSE(a->isPlaying());

    a->Play();
    a->PlayOneShot(click);
    a->Stop();  // stops the one-shots too
    EXPECT_FALSE(a->isPlaying());
    EXPECT_TRUE(a->oneShots().empty());
}

TEST_F(AudioSourceTest, SettingsClipChangesDisablingAndSeveralPerObject) {
    AudioSource* a = Source(1.0f);
    // Volume is clamped to the range 0 to 1, while muting leaves the stored value as it is.
    a->set_volume(1.5f);
    EXPECT_EQ(a->volume(), 1.0f);
    a->set_volume(-1.0f);
    EXPECT_EQ(a->volume(), 0.0f);
    a->set_volume(0.25f);
    a->set_mute(true);
    EXPECT_TRUE(a->mute());
    EXPECT_EQ(a->volume(), 0.25f);

    a->Play();
    a->set_clip(AudioClip::Create("other", 1.0f));  // a new clip stops the play
    EXPECT_FALSE(a->isPlaying());
    a->Play();
    auto* b = a->gameObject()->AddComponent<AudioSource>();
    EXPECT_EQ(a->gameObject()->GetComponents<AudioSource>().size(), 2u);
    EXPECT_FALSE(b->isPlaying());
    b->Play();  // no clip: nothing
    EXPECT_FALSE(b->isPlaying());
    // The source was started above and no time has passed, so it is the deactivation that ends the
    // play.
    a->gameObject()->SetActive(false);
    EXPECT_FALSE(a->isPlaying());

    EXPECT_TRUE(ComponentRegistry::Instance().Contains("AudioSource"));
    EXPECT_FALSE(AudioClip::Create("empty", 0.0f) == nullptr);
    // The object has to be active again, or the last check would pass for the wrong reason.
    a->gameObject()->SetActive(true);
    a->set_clip(AudioClip::Create("empty", 0.0f));
    a->Play();  // a clip of no length is over at once
    EXPECT_FALSE(a->isPlaying());
}

}  // namespace
}  // namespace engine
