// The state-only stand-ins under the effect components: renderers and their
// materials, particle systems, trails, legacy clips, the video player, the
// gyroscope and the camera's viewport conversion.
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/app/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Shader.h"
#include "engine/input/Gyroscope.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/video/VideoPlayer.h"
#include "support/SteppedPlayer.h"

namespace engine {
namespace {

class EffectsStandInsTest : public ::testing::Test {
protected:
    // These settings are shared by the whole process, so a changed resolution or time scale would
    // otherwise carry over into the next test.
    void TearDown() override {
        Gyroscope::Instance().ResetToDefaults();
        Screen::ResetToDefaults();
        Time::set_timeScale(1.0f);
    }
    // Built anew for each test before its body runs, and destroyed after TearDown.
    testsupport::SteppedPlayer player;
};

TEST_F(EffectsStandInsTest, ARendererCopiesItsSharedMaterialOnceWhenAskedForItsOwn) {
    auto shared = std::make_shared<Material>("glow", "UI/Default");
    shared->SetFloat("_Random", 3.0f);
    auto* a = GameObject::Create("a")->AddComponent<Renderer>();
    auto* b = GameObject::Create("b")->AddComponent<Renderer>();
    a->set_sharedMaterial(shared);
    b->set_sharedMaterial(shared);
    // Changed before a asks for its own material, while both renderers still use the shared one.
    shared->set_renderQueue(3000);  // a shared material changes every user
    EXPECT_EQ(b->sharedMaterial()->renderQueue(), 3000);
    // The first call makes the copy and puts it in the renderer's shared slot as well, which is
    // why sharedMaterial() below returns the copy too. Later calls return that same copy, and b
    // keeps the original.
    MaterialPtr own = a->material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own, a->material());
    EXPECT_EQ(own, a->sharedMaterial());
    EXPECT_EQ(own->name(), "glow (Instance)");
    EXPECT_EQ(own->GetFloat("_Random"), 3.0f);
    own->SetVector("_MainTex_ST", Vector4(1, 1, 0, 0.5f));
    // The write went to the copy alone; a vector that was never set reads as the default Vector4.
    EXPECT_EQ(shared->GetVector("_MainTex_ST"), Vector4());
    EXPECT_EQ(b->sharedMaterial(), shared);
    EXPECT_EQ(Material("m", "x").renderQueue(), 2000);
    EXPECT_TRUE(Shader::Find("Hidden/Internal-Colored"));
    EXPECT_FALSE(Shader::Find("Custom/Nothing"));
}

TEST_F(EffectsStandInsTest, AParticleSystemPlaysWhenEnabledOnlyWithPlayOnAwake) {
    auto* go = GameObject::Create("fx");
    auto* ps = go->AddComponent<ParticleSystem>();
    EXPECT_TRUE(ps->isPlaying());
    ps->Pause();
    EXPECT_TRUE(ps->isPaused());
    ps->Stop();
    // With the flag off, switching the object off and on again must not restart the system. The
    // play count therefore stays at the 1 from when the component was added.
    ps->playOnAwake = false;
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_TRUE(ps->isStopped());
    EXPECT_EQ(ps->playCount(), 1);
    auto* r = go->AddComponent<ParticleSystemRenderer>();
    EXPECT_EQ(r->lengthScale, 2.0f);
    EXPECT_EQ(r->velocityScale, 0.0f);
}

TEST_F(EffectsStandInsTest, ALegacyClipPlaysUntilItsLengthHasPassedOnGameTime) {
    auto* anim = GameObject::Create("panel")->AddComponent<Animation>();
    EXPECT_FALSE(anim->Play("open"));
    anim->AddClip(std::make_shared<AnimationClip>("open", 0.5f), "open");
    anim->AddClip(std::make_shared<AnimationClip>("idle", 1.0f, true), "idle");
    ASSERT_TRUE(anim->Play("open"));
    // Four frames make 0.4 s, still short of the 0.5 s clip.
    player.StepFrames(4, 0.1);
    EXPECT_TRUE(anim->IsPlaying("open"));
    EXPECT_FALSE(anim->IsPlaying("idle"));
    Time::set_timeScale(0.0f);  // a frozen game holds the clip
    // At normal speed these five frames would carry the clip past its end.
    player.StepFrames(5, 0.1);
    EXPECT_TRUE(anim->isPlaying());
    Time::set_timeScale(1.0f);
    // Adds the last 0.1 s to the 0.4 s played before the freeze, which reaches the length.
    player.Step(0.1);
    EXPECT_FALSE(anim->isPlaying());
    anim->Play("idle");
    // Three seconds is three times the length of this clip, which keeps playing because it was
    // made looping.
    player.StepFrames(30, 0.1);
    EXPECT_TRUE(anim->IsPlaying("idle"));
    anim->Stop();
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(EffectsStandInsTest, AVideoIsPreparedOnTheNextFrameAndReachesItsEndAfterItsLength) {
    auto* v = GameObject::Create("logo")->AddComponent<VideoPlayer>();
    v->source = VideoSource::Url;
    v->url = "file:///data/logo.mp4";
    v->length = 0.3f;
    std::vector<std::string> events;
    v->prepareCompleted.AddListener([&](VideoPlayer*) { events.push_back("prepared"); });
    // Tells a loop from an end by whether the player is still playing, so at the end the playing
    // state must already be off when the event fires.
    v->loopPointReached.AddListener(
        [&](VideoPlayer* p) { events.push_back(p->isPlaying() ? "loop" : "end"); });
    v->Prepare();
    // Prepare() just asks for the preparation; the player becomes ready during the next frame, so
    // a caller has to wait for the event.
    EXPECT_FALSE(v->isPrepared());
    player.Step(0.1);
    EXPECT_TRUE(v->isPrepared());
    EXPECT_EQ(v->openedSource(), "file:///data/logo.mp4");
    v->Play();
    EXPECT_TRUE(v->isPlaying());
    // Two frames make 0.2 s of the 0.3 s length; the third one reaches the end.
    player.StepFrames(2, 0.1);
    EXPECT_TRUE(v->isPlaying());
    player.Step(0.1);
    EXPECT_FALSE(v->isPlaying());
    EXPECT_EQ(events, (std::vector<std::string>{"prepared", "end"}));
}

TEST_F(EffectsStandInsTest, TheDefaultDeviceHasNoGyroscope) {
    Gyroscope& g = Gyroscope::Instance();
    g.set_enabled(true);
    // Enabling has no effect while the device has no gyroscope.
    EXPECT_FALSE(g.enabled());
    g.SetReadings(Quaternion::Euler(0, 0, 30), Vector3(1, 0, 0));
    EXPECT_EQ(g.rotationRateUnbiased(), Vector3::zero());
    // The readings given earlier were kept although they read as zero, and they show once the
    // gyroscope is both supported and enabled.
    g.SetSupported(true);
    g.set_enabled(true);
    EXPECT_EQ(g.rotationRateUnbiased(), Vector3(1, 0, 0));
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
}

TEST_F(EffectsStandInsTest, ViewportPointsRunFromZeroToOneAcrossTheScreen) {
    Screen::SetResolution(200, 100);
    auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
    // The size is half the visible height, so 5 gives 10 units, and the 200 by 100 screen makes
    // the width twice that.
    cam->orthographicSize = 5.0f;  // 20 x 10 world units
    const Vector3 centre = cam->WorldToViewportPoint({0, 0, 10});
    EXPECT_FLOAT_EQ(centre.x, 0.5f);
    EXPECT_FLOAT_EQ(centre.y, 0.5f);
    // The right and bottom edges of the view: 10 / 20 + 0.5 = 1 and -5 / 10 + 0.5 = 0, so y grows
    // upwards from the bottom.
    const Vector3 corner = cam->WorldToViewportPoint({10, -5, 10});
    EXPECT_FLOAT_EQ(corner.x, 1.0f);
    EXPECT_FLOAT_EQ(corner.y, 0.0f);
}

}  // namespace
}  // namespace engine
