// The effect, animation, helper and media components as templates configure
// them: each template goes through the bundle writer the content tool uses,
// is opened from the bundle and instantiated.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/BundleFormat.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/scene/GameObjectTemplate.h"
#include "engine/scene/ObjectCopier.h"
#include "engine/spline/BezierSpline.h"
#include "engine/spline/BezierWalkerWithSpeed.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/video/VideoPlayer.h"
#include "support/EffectsTestSupport.h"
#include "support/QuietLog.h"
#include "support/SteppedPlayer.h"
#include "ui/anim/AniCurve.h"
#include "ui/anim/AnimComponents.h"
#include "ui/anim/DepthParticleSystemController.h"
#include "ui/anim/Fireworks.h"
#include "ui/anim/OpenCloseAnimation.h"
#include "ui/anim/ParticleSystemController.h"
#include "ui/anim/RandomAnimation.h"
#include "ui/anim/RenderQueue.h"
#include "ui/anim/SequenceFrameAnim.h"
#include "ui/helpers/AnchorPosition.h"
#include "ui/helpers/HelpersComponents.h"
#include "ui/helpers/TableViewCellData.h"
#include "ui/helpers/UIDepth.h"
#include "ui/helpers/UIRotationFixChildState.h"
#include "ui/lines/DrawImageLine.h"
#include "ui/lines/LinesComponents.h"
#include "ui/lines/ResetBezierStartEndPoint.h"
#include "ui/movie/ControlShader.h"
#include "ui/movie/GameLogo.h"
#include "ui/movie/Localize_Image.h"
#include "ui/movie/MovieComponents.h"

namespace {

// Each test calls Instance once with a JSON template and then reads the components back. The
// bundle stays in a member, so it is held for as long as the test uses the objects made from it.
class EffectTemplatesTest : public ::testing::Test {
protected:
    // Templates name their components as text, so the component groups have to be registered
    // before Instance builds anything.
    void SetUp() override {
        RegisterLinesComponents();
        RegisterAnimComponents();
        RegisterHelpersComponents();
        RegisterMovieComponents();
    }
    // Bundles are unloaded through a static call because the engine tracks the open ones outside
    // the fixture. Without it, the "Effect" bundle of one test could still be open when the next
    // test loads its own.
    void TearDown() override { engine::AssetBundle::UnloadAllAssetBundles(true); }

    // Writes the template into a bundle, opens it and makes an instance.
    engine::GameObject* Instance(const std::string& json) {
        engine::BundleWriter w;
        w.AddAsset("Effect", engine::AssetType::GameObject, std::string_view(json));
        const std::vector<std::uint8_t> bytes = w.Write();
        std::string error;
        bundle = engine::AssetBundle::LoadFromMemory(bytes, &error);
        // This function returns a pointer, so it cannot use ASSERT. It records the failure and
        // returns null instead, and the tests stop on their own ASSERT_NE before touching the
        // object.
        EXPECT_TRUE(bundle) << error;
        if (!bundle) return nullptr;
        auto t = bundle->LoadAsset<engine::GameObjectTemplate>("Effect");
        EXPECT_TRUE(t);
        // A missing asset also ends in null, so callers have one check for a bundle that did not
        // open and for a template that was not found.
        return t ? t->Instantiate() : nullptr;
    }

    testsupport::SteppedPlayer player;
    std::shared_ptr<engine::AssetBundle> bundle;
};

TEST_F(EffectTemplatesTest, ParticleEffectsComeWithTheirSettingsAndTheirSystemsReady) {
    // Capturing starts before the template is read, since a field or type that is not known is
    // reported as a warning during that step and would be missed later.
    engine::LogCapture log;
    engine::GameObject* go = Instance(R"({"name": "Boom", "components": [
        {"type": "ParticleSystem", "fields": {"playOnAwake": true, "startSize": 2.5}},
        {"type": "ParticleSystemRenderer", "fields": {"lengthScale": 3, "velocityScale": 0.25,
            "material": {"name": "fx", "shader": "Particles/Additive", "floats": {"_Glow": 2}}}},
        {"type": "DepthParticleSystemController", "fields": {"PlayOnAwake": false, "DestoryByHand": true,
            "Duration": 2.5, "Depth": 9}},
        {"type": "RenderQueue", "fields": {"renderQueue": 3100, "runOnlyOnce": false}},
        {"type": "ParticleScaler", "fields": {"ScaleSize": 2}}]})");
    ASSERT_NE(go, nullptr);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "")) << "unknown fields or types";
    auto* c = &testsupport::Need(go->GetComponent<DepthParticleSystemController>());
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->PlayOnAwake);
    EXPECT_TRUE(c->DestoryByHand);
    EXPECT_EQ(c->Duration, 2.5f);
    auto* ps = &testsupport::Need(go->GetComponent<engine::ParticleSystem>());
    EXPECT_TRUE(ps->isStopped());  // the controller woke without playing
    // The Depth of 9 in the template reaches the renderer as its sorting order while the object
    // wakes, with no frame needed.
    EXPECT_EQ(testsupport::Need(go->GetComponent<engine::ParticleSystemRenderer>()).sortingOrder(), 9);
    // The material is written inline in the template, and its "floats" entries can be read back by
    // property name.
    EXPECT_EQ(testsupport::Need(go->GetComponent<engine::ParticleSystemRenderer>())
                  .sharedMaterial()
                  ->GetFloat("_Glow"),
              2.0f);
    // The render queue and the scaled size are checked only after one frame, unlike the depth,
    // which is already set when Instance returns.
    player.Step();
    EXPECT_EQ(
        testsupport::Need(go->GetComponent<engine::ParticleSystemRenderer>()).sharedMaterial()->renderQueue(),
        3100);
    // ScaleSize 2 gives the scale vector (2, 2, 2), whose length is 2 * sqrt(3), about 3.46. The
    // start size of 2.5 therefore becomes about 8.66 and not 5. The comparison has a tolerance
    // because of the square root.
    EXPECT_NEAR(ps->startSize, 2.5f * 2.0f * std::sqrt(3.0f), 1e-4f);
}

// Covers the forms a field can take in a template: inline clips, a reference by id, plain numbers
// and flags, and a curve given as a list of keys.
TEST_F(EffectTemplatesTest, AnimationHelpersReadClipsReferencesAndTimes) {
    engine::GameObject* go = Instance(R"({"name": "Panel", "id": 1, "components": [
        {"type": "Animation", "fields": {"clips": [{"name": "pop", "length": 0.4}]}},
        {"type": "Animator", "id": 2, "fields": {"speed": 1}},
        {"type": "SenmorGame.OpenCloseAnimation", "fields": {"openAnimation": {"name": "in", "length": 0.3},
            "closeAnimation": {"name": "out", "length": 0.2}, "openAudioName": "whoosh", "previewOpen": true}},
        {"type": "RandomAnimation", "fields": {"ani": {"ref": 2}, "fMin": 0.1, "fMax": 0.2}},
        {"type": "SequenceFrameAnim", "fields": {"mFrame": 24, "needpause": true, "paseTimes": 1.5,
            "playingAnim": false}},
        {"type": "ScrollUV", "fields": {"speed": 0.25}},
        {"type": "AniCurve", "fields": {"curve": [[0, 0, 1, 1], [2, 2, 1, 1]]}}],
      "children": [{"name": "Sparks", "components": [
        {"type": "Fireworks", "fields": {"duration": 1, "coolDown": 2, "waitTime": 3}}]}]})");
    ASSERT_NE(go, nullptr);
    auto* oc = &testsupport::Need(go->GetComponent<SenmorGame::OpenCloseAnimation>());
    EXPECT_EQ(oc->openAudioName, "whoosh");
    // The template does not name a close sound, so this is the component's default. A field left
    // out keeps its default value.
    EXPECT_EQ(oc->closeAudioName, "closewindow");
    EXPECT_TRUE(oc->previewOpen);
    EXPECT_EQ(testsupport::Need(go->GetComponent<engine::Animation>()).GetClipCount(),
              3);  // "pop", then the pair added on waking
    // {"ref": 2} is resolved to the component that carries "id": 2, here the Animator on the same
    // object.
    EXPECT_EQ(testsupport::Need(go->GetComponent<RandomAnimation>()).ani.Get(),
              go->GetComponent<engine::Animator>());
    auto* seq = &testsupport::Need(go->GetComponent<SequenceFrameAnim>());
    EXPECT_EQ(seq->mFrame, 24);
    EXPECT_TRUE(seq->needpause);
    EXPECT_EQ(seq->paseTimes, 1.5f);
    EXPECT_FALSE(seq->playingAnim);
    // The keys (0, 0) and (2, 2) both have tangents of 1, so the curve is the straight line
    // between them and gives 1 at time 1. This value is interpolated, hence the float comparison,
    // while the fields above are read back unchanged.
    EXPECT_FLOAT_EQ(
        testsupport::Need(testsupport::Need(go->GetComponent<AniCurve>()).curve.get()).Evaluate(1.0f), 1.0f);
    // "Sparks" is the only child in the template, so index 0 finds it. Components on children are
    // configured in the same way as those on the root.
    auto* fw = &testsupport::Need(
        testsupport::Need(go->transform()->GetChild(0)).gameObject()->GetComponent<Fireworks>());
    EXPECT_EQ(fw->waitTime, 3.0f);
    EXPECT_EQ(fw->coolDown, 2.0f);
}

// References cross object borders here: the walker points at the spline on its sibling "Path", and
// "Label" points up at the root's RectTransform.
TEST_F(EffectTemplatesTest, LinesSplinesAndHelpersComeFromOneTemplate) {
    engine::GameObject* go = Instance(R"({"name": "Flight", "id": 1, "components": [
        {"type": "RectTransform", "id": 5},
        {"type": "SenmorGame.ResetBezierStartEndPoint", "fields": {"linear": true}},
        {"type": "UIDepth", "fields": {"order": 5, "isUI": true}},
        {"type": "Ostrel.Framework.DrawImageLine", "fields": {"m_speed": 4, "m_diameter": 9}}],
      "children": [
        {"name": "Path", "id": 2, "components": [{"type": "BezierSpline", "id": 3, "fields": {"thickNess": 0.5,
            "drawGizmos": true, "lineColor": [1, 0, 0, 1]}}],
         "children": [{"name": "A", "components": [{"type": "BezierPoint", "fields": {"handleMode": 2,
                         "followingControlPointLocalPosition": [0, 2, 0]}}]},
                      {"name": "B", "components": [{"type": "BezierPoint"}]}]},
        {"name": "Walker", "components": [{"type": "BezierWalkerWithSpeed", "fields": {"spline": {"ref": 3},
            "speed": 2, "travelMode": 1}},
          {"type": "AnchorPosition", "fields": {"targetTrans": {"ref": 2}, "anchorY": true}},
          {"type": "SenmorGame.TableViewCellData", "fields": {"cellIndex": 4, "cellType": 2}}]},
        {"name": "Label", "components": [{"type": "RectTransform"},
          {"type": "UIRotationFixChildState", "fields": {"parentTransform": {"ref": 5}, "resetRotationOnEnable": true}}]}]})");
    ASSERT_NE(go, nullptr);
    auto* line = &testsupport::Need(go->GetComponent<Ostrel::Framework::DrawImageLine>());
    EXPECT_EQ(line->m_speed, 4.0f);
    EXPECT_EQ(line->m_diameter, 9.0f);
    // The template gives this component only `linear`. It finds its spline and its walker itself
    // among the children, which is why both are checked with ASSERT before they are used.
    auto* reset = &testsupport::Need(go->GetComponent<SenmorGame::ResetBezierStartEndPoint>());
    EXPECT_TRUE(reset->linear);
    ASSERT_TRUE(reset->spline);
    // The count is not written in the template: it comes from the two children "A" and "B", each
    // with a BezierPoint.
    EXPECT_EQ(reset->spline->Count(), 2);
    EXPECT_EQ(reset->spline->thickNess, 0.5f);
    // Only the following handle of "A" is given. Its handle mode 2 makes the other handle the
    // negative of it.
    EXPECT_EQ((*reset->spline)[0]->followingControlPointLocalPosition(), engine::Vector3(0, 2, 0));
    EXPECT_EQ((*reset->spline)[0]->precedingControlPointLocalPosition(),
              engine::Vector3(0, -2, 0));  // mirrored
    ASSERT_TRUE(reset->walkerWithSpeed);
    // Both paths to the spline must end at the same component: the walker got it by reference, the
    // reset component by its own search. If they differed, the walker would fly along a path that
    // is not the one being moved.
    EXPECT_EQ(reset->walkerWithSpeed->spline.Get(), reset->spline.Get());
    // Enum fields are written as numbers in a template; 1 is read as Loop.
    EXPECT_EQ(reset->walkerWithSpeed->travelMode, engine::TravelMode::Loop);
    // Compares addresses, since a listener added through the reset component must land on the
    // walker's own event. A copy of the event would never be raised by the walker.
    EXPECT_EQ(reset->GetOnCompleteEvent(), &reset->walkerWithSpeed->onPathCompleted);
    auto* walker = testsupport::Need(go->transform()->Find("Walker")).gameObject();
    EXPECT_TRUE(testsupport::Need(walker->GetComponent<AnchorPosition>()).anchorY);
    EXPECT_EQ(testsupport::Need(walker->GetComponent<SenmorGame::TableViewCellData>()).cellIndex, 4);
    auto* fix = &testsupport::Need(testsupport::Need(go->transform()->Find("Label"))
                                       .gameObject()
                                       ->GetComponent<UIRotationFixChildState>());
    // Id 5 belongs to the RectTransform in the root's component list, and that component is also
    // the root's transform.
    EXPECT_EQ(fix->parentTransform.Get(), go->transform());
    // The template has no Canvas. UIDepth brings it in and passes on its order of 5, which is
    // checked after the first frame.
    player.Step();
    EXPECT_EQ(testsupport::Need(go->GetComponent<engine::Canvas>()).sortingOrder, 5);
}

// The player and the image come before the components that refer to them, and each reference must
// give the very component on this object, not an equal one.
TEST_F(EffectTemplatesTest, MediaComponentsGetTheirPlayerMaterialAndTarget) {
    engine::GameObject* go = Instance(R"({"name": "Logo", "components": [
        {"type": "VideoPlayer", "id": 2, "fields": {"source": 1, "length": 2, "isLooping": false}},
        {"type": "GameLogo", "fields": {"vPlayer": {"ref": 2}, "MovieName": "intro.mp4", "isUrl": true}},
        {"type": "Image", "id": 3},
        {"type": "Localize_Image", "fields": {"m_TargetGraphic": {"ref": 3}}},
        {"type": "ControlShader", "fields": {"mat": {"name": "shine", "shader": "Custom/Shine",
            "floats": {"_Speed": 3}}}}]})");
    ASSERT_NE(go, nullptr);
    auto* logo = &testsupport::Need(go->GetComponent<GameLogo>());
    EXPECT_EQ(logo->MovieName, "intro.mp4");
    EXPECT_EQ(logo->vPlayer.Get(), go->GetComponent<engine::VideoPlayer>());
    EXPECT_EQ(testsupport::Need(go->GetComponent<engine::VideoPlayer>()).length, 2.0f);
    // image() hands out the graphic set through m_TargetGraphic, so this checks the reference
    // together with the accessor.
    EXPECT_EQ(testsupport::Need(go->GetComponent<Localize_Image>()).image(),
              go->GetComponent<engine::Image>());
    auto* shader = &testsupport::Need(go->GetComponent<ControlShader>());
    // A material described inside a field is built with its shader name and its floats, and no
    // separate asset is needed in the bundle.
    ASSERT_TRUE(shader->mat);
    EXPECT_EQ(shader->mat->GetFloat("_Speed"), 3.0f);
    EXPECT_EQ(shader->mat->shader(), "Custom/Shine");
}

}  // namespace

namespace {

// Copies an object that is already awake instead of one read from a template. It uses no fixture,
// so it registers the two component groups it needs by itself.
TEST(EffectCopiesTest, ALiveEffectCopiesWithItsSettingsAndItsInsideReferences) {
    RegisterLinesComponents();
    RegisterAnimComponents();
    testsupport::SteppedPlayer player;
    engine::LogCapture log;
    auto* root = engine::GameObject::Create("flight");
    auto* path = engine::GameObject::Create("path");
    path->transform()->SetParent(root->transform());
    auto* spline = path->AddComponent<engine::BezierSpline>();
    spline->Initialize(2);
    spline->thickNess = 0.7f;
    auto* walker = root->AddComponent<engine::BezierWalkerWithSpeed>();
    // The spline sits on a child of `root`, so this reference stays inside the copied tree and has
    // to lead to the copied spline afterwards, not to the original.
    walker->spline = spline;
    walker->speed = 3.0f;
    root->AddComponent<engine::ParticleSystem>()->startSize = 4.0f;
    auto* c = root->AddComponent<ParticleSystemController>();
    c->Duration = 7.0f;
    root->AddComponent<SenmorGame::ResetBezierStartEndPoint>()->linear = true;

    engine::GameObject* copy = engine::Instantiate(root, nullptr, false);
    ASSERT_NE(copy, nullptr);
    // A component type that cannot be copied is reported as an error in the log, so the log is
    // checked before the components are looked up one by one.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "")) << "a component without a copy";
    auto& w = testsupport::Need(copy->GetComponent<engine::BezierWalkerWithSpeed>());
    auto& s = testsupport::Need(copy->GetComponentInChildren<engine::BezierSpline>());
    EXPECT_EQ(w.spline.Get(), &s);  // mapped into the copy
    EXPECT_EQ(w.speed, 3.0f);
    // Exact comparison is right here: the value is carried over, not computed again.
    EXPECT_EQ(s.thickNess, 0.7f);
    EXPECT_EQ(s.Count(), 2);
    EXPECT_EQ(testsupport::Need(copy->GetComponent<ParticleSystemController>()).Duration, 7.0f);
    EXPECT_EQ(testsupport::Need(copy->GetComponent<engine::ParticleSystem>()).startSize, 4.0f);
    auto& reset = testsupport::Need(copy->GetComponent<SenmorGame::ResetBezierStartEndPoint>());
    EXPECT_TRUE(reset.linear);
    // Were this still the original spline, moving the end points of the copy would bend the path
    // of the original.
    EXPECT_EQ(reset.spline.Get(), &s);
}

}  // namespace
