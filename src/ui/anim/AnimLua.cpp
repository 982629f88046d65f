/*
 * Binds the animation components for Lua, each as a class over engine::Behaviour except the depth
 * controller, which sits on ParticleSystemController. Plain members are bound by pointer, so
 * scripts read and write the component's own values. Callbacks cross through ScriptAction, which
 * holds the Lua function.
 */
#include "ui/anim/AnimLua.h"

#include "brevin/core/binder/Class.h"
#include "brevin/engine/EngineValues.h"
#include "ui/anim/AniCurve.h"
#include "ui/anim/DepthParticleSystemController.h"
#include "ui/anim/OpenCloseAnimation.h"
#include "ui/anim/ParticleScaler.h"
#include "ui/anim/ParticleSystemController.h"
#include "ui/anim/SequenceFrameAnim.h"
#include "ui/anim/SingleSequenceFrameAnim.h"

namespace {

// Wraps a Lua function so that the C++ Play can take it; the function is moved in, not copied.
DravikGame::ScriptAction<> ActionOf(brevin::LuaFunction f) {
    DravikGame::ScriptAction<> a;
    a.SetLua(std::move(f));
    return a;
}

}  // namespace

void RegisterAnimLua(brevin::State& s) {
    using P = ParticleSystemController;
    // Play has a bare form and one taking a function, and the lambdas fix the arguments for each.
    brevin::Class<P, engine::Behaviour>(s, "", "ParticleSystemController")
        .Method("Play", [](P& p) { p.Play(); })
        .Method("Play", [](P& p, brevin::LuaFunction f) { p.Play(ActionOf(std::move(f))); })
        .Method("Pause", &P::Pause)
        .Method("GODestroy", &P::GODestroy)
        .Property("PlayOnAwake", &P::PlayOnAwake)
        .Property("DestoryByHand", &P::DestoryByHand)
        .Property("Duration", &P::Duration);
    // P has to be bound before this, as it is the base through which scripts reach Play, Pause and
    // the shared settings.
    brevin::Class<DepthParticleSystemController, P>(s, "", "DepthParticleSystemController")
        .Property("Depth", &DepthParticleSystemController::Depth);
    // Start reads ScaleSize once, so a script's change counts only if it comes earlier.
    brevin::Class<ParticleScaler, engine::Behaviour>(s, "", "ParticleScaler")
        .Property("ScaleSize", &ParticleScaler::ScaleSize);

    using S = SequenceFrameAnim;
    brevin::Class<S, engine::Behaviour>(s, "", "SequenceFrameAnim")
        .Method("PlayOrStop", &S::PlayOrStop)
        .Method("GODestroy", &S::GODestroy)
        .Method("Awake", &S::Awake)
        .Method("FixedUpdate", &S::FixedUpdate)
        .Property("Source", &S::Source)
        .Property("mFrame", &S::mFrame)
        .Property("playingAnim", &S::playingAnim)
        .Property("needpause", &S::needpause)
        .Property("paseTimes", &S::paseTimes)
        .Property("curPaseTimes", &S::curPaseTimes)
        // Read-only: the next sprite's place, for demos and tests.
        .Property("mIndex", [](const S& a) { return a.mIndex; });
    using O = SingleSequenceFrameAnim;
    brevin::Class<O, engine::Behaviour>(s, "", "SingleSequenceFrameAnim")
        .Method("PlayOrStop", &O::PlayOrStop)
        .Method("GODestroy", &O::GODestroy)
        .Method("Awake", &O::Awake)
        .Method("FixedUpdate", &O::FixedUpdate)
        .Property("Source", &O::Source)
        .Property("mFrame", &O::mFrame)
        .Property("playingAnim", &O::playingAnim);

    // Scripts can find a null curve here, when the template set it so.
    brevin::Class<AniCurve, engine::Behaviour>(s, "", "AniCurve").Property("curve", &AniCurve::curve);

    using C = SenmorGame::OpenCloseAnimation;
    // Awake has to run before the Play methods: until then animationComponent is unset, and
    // PlayCloseAnimation takes its no-clip path and completes at once. OnCloseCompleted uses a
    // getter and setter pair because a script deals in Lua functions while the member is a
    // ScriptAction.
    brevin::Class<C, engine::Behaviour>(s, "SenmorGame", "OpenCloseAnimation")
        .Method("PlayOpenAnimation", &C::PlayOpenAnimation)
        .Method("PlayCloseAnimation", &C::PlayCloseAnimation)
        .Method("Awake", &C::Awake)
        .Method("Update", &C::Update)
        .Property("openAnimation", &C::openAnimation)
        .Property("closeAnimation", &C::closeAnimation)
        .Property("openAudioName", &C::openAudioName)
        .Property("closeAudioName", &C::closeAudioName)
        .Property("previewOpen", &C::previewOpen)
        .Property("previewClose", &C::previewClose)
        .Property(
            "OnCloseCompleted", [](const C& c) { return c.OnCloseCompleted.lua(); },
            [](C& c, brevin::LuaFunction f) { c.OnCloseCompleted.SetLua(std::move(f)); });
}
