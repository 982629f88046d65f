/*
 * Enters the effect and animation components in three engine singletons: the registry holds them
 * by name, the field table sets template JSON on them, and the copy table carries their settings
 * to a copy. RegisterAnimComponents goes through the types twice, first registering names and
 * field setters, then copy callbacks. The helpers serve the first pass: Clip builds animation
 * clips, and ControllerFields adds the two settings the three controllers share. A new setting has
 * to be added to both passes, since setters and copy callbacks are separate lists.
 */
#include "ui/anim/AnimComponents.h"

#include <stdexcept>
#include <string>

#include "engine/animation/AnimationCurve.h"
#include "engine/scene/ComponentCopies.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SerializedFields.h"
#include "ui/anim/AniCurve.h"
#include "ui/anim/AnimationEvents.h"
#include "ui/anim/DepthParticleSystemController.h"
#include "ui/anim/EffectController.h"
#include "ui/anim/Fireworks.h"
#include "ui/anim/OpenCloseAnimation.h"
#include "ui/anim/ParticleScaler.h"
#include "ui/anim/ParticleSystemController.h"
#include "ui/anim/ParticleSystemScaleUtil.h"
#include "ui/anim/PlayAnim.h"
#include "ui/anim/RandomAnimation.h"
#include "ui/anim/RenderQueue.h"
#include "ui/anim/ResetEffect.h"
#include "ui/anim/ResetSpine.h"
#include "ui/anim/ScrollUV.h"
#include "ui/anim/SequenceFrameAnim.h"
#include "ui/anim/SingleSequenceFrameAnim.h"

namespace {

using C = engine::FieldContext;

// Builds a clip from its template value, for instance {"name": "open", "length": 0.5}. Without a
// length the clip gets 0, and a value that is neither null nor an object with a name throws
// std::invalid_argument.
engine::AnimationClipPtr Clip(const nlohmann::json& v) {
    // Null means no clip and has to be tested first, since the next check would throw for it as
    // not being an object.
    if (v.is_null()) return nullptr;
    // The contains test also guards v["name"] below: on a const JSON value, operator[] must not be
    // given a missing key.
    if (!v.is_object() || !v.contains("name")) throw std::invalid_argument("a clip needs a name");
    return std::make_shared<engine::AnimationClip>(C::Text(v["name"]),
                                                   v.contains("length") ? C::Float(v["length"]) : 0.0f);
}

// Adds the settings shared by ParticleSystemController, DepthParticleSystemController and
// EffectController; T needs the members PlayOnAwake and Duration. The caller passes the type name
// because the setters are registered under it.
template <class T>
void ControllerFields(engine::SerializedFields& f, const std::string& type) {
    f.Field<T>(type, "PlayOnAwake", [](T& c, auto& v, auto&) { c.PlayOnAwake = C::Bool(v); });
    f.Field<T>(type, "Duration", [](T& c, auto& v, auto&) { c.Duration = C::Float(v); });
}

}  // namespace

// The names are the keys templates use, odd spellings such as DestoryByHand and paseTimes
// included, so they have to match the template data exactly.
void RegisterAnimComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    auto& f = engine::SerializedFields::Instance();

    r.Register<ParticleSystemController>("ParticleSystemController");
    ControllerFields<ParticleSystemController>(f, "ParticleSystemController");
    // Set apart from ControllerFields because EffectController has no DestoryByHand member, and
    // the helper would not compile for it.
    f.Field<ParticleSystemController>(
        "ParticleSystemController", "DestoryByHand",
        [](ParticleSystemController& c, auto& v, auto&) { c.DestoryByHand = C::Bool(v); });
    r.Register<DepthParticleSystemController>("DepthParticleSystemController");
    ControllerFields<DepthParticleSystemController>(f, "DepthParticleSystemController");
    f.Field<DepthParticleSystemController>(
        "DepthParticleSystemController", "DestoryByHand",
        [](DepthParticleSystemController& c, auto& v, auto&) { c.DestoryByHand = C::Bool(v); });
    // Awake puts Depth on the renderers once, so the value has to be set before Awake runs.
    f.Field<DepthParticleSystemController>(
        "DepthParticleSystemController", "Depth",
        [](DepthParticleSystemController& c, auto& v, auto&) { c.Depth = C::Int(v); });
    r.Register<EffectController>("EffectController");
    ControllerFields<EffectController>(f, "EffectController");
    r.Register<ParticleScaler>("ParticleScaler");
    f.Field<ParticleScaler>("ParticleScaler", "ScaleSize",
                            [](ParticleScaler& c, auto& v, auto&) { c.ScaleSize = C::Float(v); });
    r.Register<ParticleSystemScaleUtil>("ParticleSystemScaleUtil");
    r.Register<RenderQueue>("RenderQueue");
    f.Field<RenderQueue>("RenderQueue", "renderQueue",
                         [](RenderQueue& c, auto& v, auto&) { c.renderQueue = C::Int(v); });
    f.Field<RenderQueue>("RenderQueue", "runOnlyOnce",
                         [](RenderQueue& c, auto& v, auto&) { c.runOnlyOnce = C::Bool(v); });

    r.Register<SequenceFrameAnim>("SequenceFrameAnim");
    f.Field<SequenceFrameAnim>("SequenceFrameAnim", "mFrame",
                               [](SequenceFrameAnim& c, auto& v, auto&) { c.mFrame = C::Int(v); });
    f.Field<SequenceFrameAnim>("SequenceFrameAnim", "playingAnim",
                               [](SequenceFrameAnim& c, auto& v, auto&) { c.playingAnim = C::Bool(v); });
    f.Field<SequenceFrameAnim>("SequenceFrameAnim", "needpause",
                               [](SequenceFrameAnim& c, auto& v, auto&) { c.needpause = C::Bool(v); });
    f.Field<SequenceFrameAnim>("SequenceFrameAnim", "paseTimes",
                               [](SequenceFrameAnim& c, auto& v, auto&) { c.paseTimes = C::Float(v); });
    r.Register<SingleSequenceFrameAnim>("SingleSequenceFrameAnim");
    f.Field<SingleSequenceFrameAnim>(
        "SingleSequenceFrameAnim", "mFrame",
        [](SingleSequenceFrameAnim& c, auto& v, auto&) { c.mFrame = C::Int(v); });
    f.Field<SingleSequenceFrameAnim>(
        "SingleSequenceFrameAnim", "playingAnim",
        [](SingleSequenceFrameAnim& c, auto& v, auto&) { c.playingAnim = C::Bool(v); });

    r.Register<PlayAnim>("PlayAnim");
    // ctx has a deduced type, so the template keyword is needed before ResolveComponent for the
    // call to parse. The value refers to another component, which the context looks up as the type
    // given.
    f.Field<PlayAnim>("PlayAnim", "anim", [](PlayAnim& c, auto& v, auto& ctx) {
        c.anim = ctx.template ResolveComponent<engine::Animation>(v);
    });
    f.Field<PlayAnim>("PlayAnim", "GridNode", [](PlayAnim& c, auto& v, auto& ctx) {
        c.GridNode = ctx.template ResolveComponent<engine::Transform>(v);
    });
    using SenmorGame::OpenCloseAnimation;
    // The namespace is part of the name, and one constant keeps the component and its six fields
    // under the same key.
    const std::string oc = "SenmorGame.OpenCloseAnimation";
    r.Register<OpenCloseAnimation>(oc);
    f.Field<OpenCloseAnimation>(oc, "openAnimation",
                                [](OpenCloseAnimation& c, auto& v, auto&) { c.openAnimation = Clip(v); });
    // A null here leaves no close clip, and PlayCloseAnimation then calls a set OnCloseCompleted
    // at once instead of leaving it to Update.
    f.Field<OpenCloseAnimation>(oc, "closeAnimation",
                                [](OpenCloseAnimation& c, auto& v, auto&) { c.closeAnimation = Clip(v); });
    f.Field<OpenCloseAnimation>(oc, "openAudioName",
                                [](OpenCloseAnimation& c, auto& v, auto&) { c.openAudioName = C::Text(v); });
    f.Field<OpenCloseAnimation>(oc, "closeAudioName",
                                [](OpenCloseAnimation& c, auto& v, auto&) { c.closeAudioName = C::Text(v); });
    f.Field<OpenCloseAnimation>(oc, "previewOpen",
                                [](OpenCloseAnimation& c, auto& v, auto&) { c.previewOpen = C::Bool(v); });
    f.Field<OpenCloseAnimation>(oc, "previewClose",
                                [](OpenCloseAnimation& c, auto& v, auto&) { c.previewClose = C::Bool(v); });
    r.Register<RandomAnimation>("RandomAnimation");
    f.Field<RandomAnimation>("RandomAnimation", "ani", [](RandomAnimation& c, auto& v, auto& ctx) {
        c.ani = ctx.template ResolveComponent<engine::Animator>(v);
    });
    f.Field<RandomAnimation>("RandomAnimation", "fMin",
                             [](RandomAnimation& c, auto& v, auto&) { c.fMin = C::Float(v); });
    f.Field<RandomAnimation>("RandomAnimation", "fMax",
                             [](RandomAnimation& c, auto& v, auto&) { c.fMax = C::Float(v); });
    r.Register<AnimationEvents>("AnimationEvents");
    f.Field<AnimationEvents>("AnimationEvents", "anim", [](AnimationEvents& c, auto& v, auto& ctx) {
        c.anim = ctx.template ResolveComponent<engine::Animator>(v);
    });
    r.Register<SenmorGame::ResetEffect>("SenmorGame.ResetEffect");
    r.Register<SenmorGame::ResetSpine>("SenmorGame.ResetSpine");
    r.Register<AniCurve>("AniCurve");
    f.Field<AniCurve>("AniCurve", "curve", [](AniCurve& c, auto& v, auto&) {
        // Null replaces the default curve the component starts with, so code reading curve must
        // allow for a null pointer; other values are parsed into a new curve for this component.
        c.curve = v.is_null() ? nullptr
                              : std::make_shared<engine::AnimationCurve>(engine::AnimationCurve::FromJson(v));
    });
    r.Register<ScrollUV>("ScrollUV");
    f.Field<ScrollUV>("ScrollUV", "speed", [](ScrollUV& c, auto& v, auto&) { c.speed = C::Float(v); });
    r.Register<Fireworks>("Fireworks");
    f.Field<Fireworks>("Fireworks", "duration",
                       [](Fireworks& c, auto& v, auto&) { c.duration = C::Float(v); });
    f.Field<Fireworks>("Fireworks", "coolDown",
                       [](Fireworks& c, auto& v, auto&) { c.coolDown = C::Float(v); });
    f.Field<Fireworks>("Fireworks", "waitTime",
                       [](Fireworks& c, auto& v, auto&) { c.waitTime = C::Float(v); });

    // Copies: the same settings and references mapped into the copy; a copy
    // plays from its start.
    using Ctx = engine::CopyContext;
    // Each callback gets the original first and the copy second. Progress such as
    // EffectController's m_CurTime or Fireworks' step is not assigned, so an effect copied halfway
    // does not pass its elapsed time on.
    auto& copies = engine::ComponentCopies::Instance();
    copies.Register<ParticleSystemController>(
        [](const ParticleSystemController& a, ParticleSystemController& b, const Ctx&) {
            b.PlayOnAwake = a.PlayOnAwake;
            b.DestoryByHand = a.DestoryByHand;
            b.Duration = a.Duration;
        });
    // All four settings are assigned here, the three inherited ones too, because this callback
    // does not call the base type's.
    copies.Register<DepthParticleSystemController>(
        [](const DepthParticleSystemController& a, DepthParticleSystemController& b, const Ctx&) {
            b.PlayOnAwake = a.PlayOnAwake;
            b.DestoryByHand = a.DestoryByHand;
            b.Duration = a.Duration;
            b.Depth = a.Depth;
        });
    copies.Register<EffectController>([](const EffectController& a, EffectController& b, const Ctx&) {
        b.PlayOnAwake = a.PlayOnAwake;
        b.Duration = a.Duration;
    });
    copies.Register<ParticleScaler>(
        [](const ParticleScaler& a, ParticleScaler& b, const Ctx&) { b.ScaleSize = a.ScaleSize; });
    copies.Register<ParticleSystemScaleUtil>(
        [](const ParticleSystemScaleUtil&, ParticleSystemScaleUtil&, const Ctx&) {});
    copies.Register<RenderQueue>([](const RenderQueue& a, RenderQueue& b, const Ctx&) {
        b.renderQueue = a.renderQueue;
        b.runOnlyOnce = a.runOnlyOnce;
    });
    copies.Register<SequenceFrameAnim>([](const SequenceFrameAnim& a, SequenceFrameAnim& b, const Ctx&) {
        // Source has no template setter, so it must be taken from the original, where a script may
        // have put it; mIndex and curPaseTimes are not carried over.
        b.Source = a.Source;
        b.mFrame = a.mFrame;
        b.playingAnim = a.playingAnim;
        b.needpause = a.needpause;
        b.paseTimes = a.paseTimes;
    });
    copies.Register<SingleSequenceFrameAnim>(
        [](const SingleSequenceFrameAnim& a, SingleSequenceFrameAnim& b, const Ctx&) {
            b.Source = a.Source;
            b.mFrame = a.mFrame;
            b.playingAnim = a.playingAnim;
        });
    copies.Register<PlayAnim>([](const PlayAnim& a, PlayAnim& b, const Ctx& ctx) {
        // A plain assignment would leave the copy pointing at the original's animation, so the
        // reference goes through Map.
        b.anim = ctx.Map(a.anim);
        b.GridNode = ctx.Map(a.GridNode);
    });
    copies.Register<OpenCloseAnimation>([](const OpenCloseAnimation& a, OpenCloseAnimation& b, const Ctx&) {
        // The clips are shared pointers, so both panels use the same clip objects.
        // OnCloseCompleted and playingClose are left out: a close under way is not passed on, and
        // the copy needs its own callback. Its Awake finds its own animation component.
        b.openAnimation = a.openAnimation;
        b.closeAnimation = a.closeAnimation;
        b.openAudioName = a.openAudioName;
        b.closeAudioName = a.closeAudioName;
        b.previewOpen = a.previewOpen;
        b.previewClose = a.previewClose;
    });
    copies.Register<RandomAnimation>([](const RandomAnimation& a, RandomAnimation& b, const Ctx& ctx) {
        b.ani = ctx.Map(a.ani);
        b.fMin = a.fMin;
        b.fMax = a.fMax;
    });
    copies.Register<AnimationEvents>(
        [](const AnimationEvents& a, AnimationEvents& b, const Ctx& ctx) { b.anim = ctx.Map(a.anim); });
    copies.Register<AniCurve>([](const AniCurve& a, AniCurve& b, const Ctx&) {
        // The curve is cloned, not shared, so a script editing one component's curve leaves the
        // other alone; the test keeps a null curve null instead of dereferencing it.
        b.curve = a.curve ? std::make_shared<engine::AnimationCurve>(*a.curve) : nullptr;
    });
    copies.Register<SenmorGame::ResetEffect>(
        [](const SenmorGame::ResetEffect&, SenmorGame::ResetEffect&, const Ctx&) {});
    copies.Register<SenmorGame::ResetSpine>(
        [](const SenmorGame::ResetSpine&, SenmorGame::ResetSpine&, const Ctx&) {});
    copies.Register<ScrollUV>([](const ScrollUV& a, ScrollUV& b, const Ctx&) { b.speed = a.speed; });
    copies.Register<Fireworks>([](const Fireworks& a, Fireworks& b, const Ctx&) {
        // gos is not copied, because Start collects it from the copy's own children.
        b.duration = a.duration;
        b.coolDown = a.coolDown;
        b.waitTime = a.waitTime;
    });
}
