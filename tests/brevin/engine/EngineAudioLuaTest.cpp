/*
 * Plays clips through the script bindings, then checks the same audio source from native code,
 * found by the object name the script gave it. Time moves only when the player is stepped, so the
 * end of a clip is reached without waiting.
 */
#include <gtest/gtest.h>

#include "brevin/LuaTestSupport.h"
#include "brevin/engine/EngineAudioLua.h"
#include "brevin/engine/EngineLua.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "support/SteppedPlayer.h"

namespace brevin {
namespace {

TEST(EngineAudioLua, ScriptsPlayClipsOnChannels) {
    testsupport::SteppedPlayer player;
    auto state = test::StateWith(nullptr);
    RegisterEngine(*state);
    RegisterEngineAudio(*state);
    state->DoString(R"(
        local go = GameObject.New("music")
        Music = go:AddComponent("AudioSource")
        local clip = AudioClip.Create("theme", 0.5)
        assert(clip.name == "theme" and clip.length == 0.5)
        Music.clip = clip
        Music.loop = false
        Music.volume = 2
        assert(Music.volume == 1)
        Music.mute = true
        Music:Play()
        assert(Music.isPlaying)
        Music:PlayOneShot(AudioClip.Create("click", 0.1), 0.5)
        Music:PlayOneShot(clip)
        Music:Pause()
        assert(not Music.isPlaying)
        Music:UnPause()
        assert(Music.clip == clip)
    )");
    auto* source = engine::GameObject::Find("music")->GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->mute());
    // One entry for the click and one for the theme clip, both still there because no frame has
    // run yet.
    EXPECT_EQ(source->oneShots().size(), 2u);
    // Six steps of 0.1 s make 0.6 s, past the end of the 0.5 s clip; with looping off, isPlaying
    // turns false by itself.
    player.StepFrames(6, 0.1);
    state->DoString("assert(not Music.isPlaying) Music:Stop()");
}

}  // namespace
}  // namespace brevin
