#include "ui/anim/AnimComponents.h"

#include <stdexcept>
#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SerializedFields.h"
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
#include "ui/anim/ScrollUV.h"
#include "ui/anim/SequenceFrameAnim.h"
#include "ui/anim/SingleSequenceFrameAnim.h"

namespace {

using C = engine::FieldContext;

engine::AnimationClipPtr Clip(const nlohmann::json& v) {
    if (v.is_null()) return nullptr;
    if (!v.is_object() || !v.contains("name")) throw std::invalid_argument("a clip needs a name");
    return std::make_shared<engine::AnimationClip>(C::Text(v["name"]),
                                                   v.contains("length") ? C::Float(v["length"]) : 0.0f);
}

template <class T>
void ControllerFields(engine::SerializedFields& f, const std::string& type) {
    f.Field<T>(type, "PlayOnAwake", [](T& c, auto& v, auto&) { c.PlayOnAwake = C::Bool(v); });
    f.Field<T>(type, "Duration", [](T& c, auto& v, auto&) { c.Duration = C::Float(v); });
}

}  // namespace

void RegisterAnimComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    auto& f = engine::SerializedFields::Instance();

    r.Register<ParticleSystemController>("ParticleSystemController");
    ControllerFields<ParticleSystemController>(f, "ParticleSystemController");
    f.Field<ParticleSystemController>(
        "ParticleSystemController", "DestoryByHand",
        [](ParticleSystemController& c, auto& v, auto&) { c.DestoryByHand = C::Bool(v); });
    r.Register<DepthParticleSystemController>("DepthParticleSystemController");
    ControllerFields<DepthParticleSystemController>(f, "DepthParticleSystemController");
    f.Field<DepthParticleSystemController>(
        "DepthParticleSystemController", "DestoryByHand",
        [](DepthParticleSystemController& c, auto& v, auto&) { c.DestoryByHand = C::Bool(v); });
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
    f.Field<PlayAnim>("PlayAnim", "anim", [](PlayAnim& c, auto& v, auto& ctx) {
        c.anim = ctx.template ResolveComponent<engine::Animation>(v);
    });
    f.Field<PlayAnim>("PlayAnim", "GridNode", [](PlayAnim& c, auto& v, auto& ctx) {
        c.GridNode = ctx.template ResolveComponent<engine::Transform>(v);
    });
    using SenmorGame::OpenCloseAnimation;
    const std::string oc = "SenmorGame.OpenCloseAnimation";
    r.Register<OpenCloseAnimation>(oc);
    f.Field<OpenCloseAnimation>(oc, "openAnimation",
                                [](OpenCloseAnimation& c, auto& v, auto&) { c.openAnimation = Clip(v); });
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
    r.Register<ScrollUV>("ScrollUV");
    f.Field<ScrollUV>("ScrollUV", "speed", [](ScrollUV& c, auto& v, auto&) { c.speed = C::Float(v); });
    r.Register<Fireworks>("Fireworks");
    f.Field<Fireworks>("Fireworks", "duration",
                       [](Fireworks& c, auto& v, auto&) { c.duration = C::Float(v); });
    f.Field<Fireworks>("Fireworks", "coolDown",
                       [](Fireworks& c, auto& v, auto&) { c.coolDown = C::Float(v); });
    f.Field<Fireworks>("Fireworks", "waitTime",
                       [](Fireworks& c, auto& v, auto&) { c.waitTime = C::Float(v); });
}
