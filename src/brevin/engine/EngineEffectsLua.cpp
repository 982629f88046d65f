/*
 * Registers the visual side of the engine with Lua: materials, renderers, particles, animation,
 * immediate drawing, video and Bezier splines. One entry function binds most classes itself and
 * hands video and splines to two local helpers. Within it a base is registered before the classes
 * derived from it. Lambdas stand where a C++ signature does not map directly to Lua, for example
 * to pick an overload, to fix the argument count or to turn an output parameter into a second
 * result. Classes made from script are built as shared pointers.
 */
#include "brevin/engine/EngineEffectsLua.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>

#include "brevin/core/binder/Class.h"
#include "brevin/engine/EngineValues.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/graphics/GL.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Texture2D.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/spline/BezierSpline.h"
#include "engine/spline/BezierWalkerWithSpeed.h"
#include "engine/spline/BezierWalkerWithTime.h"
#include "engine/video/VideoPlayer.h"

namespace brevin {

namespace {

// Behaviour is named as the base but not registered here, as with the other components in this
// code.
void BindVideo(State& s) {
    using engine::VideoPlayer;
    Class<VideoPlayer, engine::Behaviour>(s, "", "VideoPlayer")
        .Property("url", &VideoPlayer::url)
        .Property("source", &VideoPlayer::source)
        .Property("isLooping", &VideoPlayer::isLooping)
        .Property("length", &VideoPlayer::length)
        .Property("isPrepared", &VideoPlayer::isPrepared)
        .Property("isPlaying", &VideoPlayer::isPlaying)
        .Method("Prepare", &VideoPlayer::Prepare)
        .Method("Play", &VideoPlayer::Play)
        .Method("Pause", &VideoPlayer::Pause)
        .Method("Stop", &VideoPlayer::Stop);
    // The Lua names repeat the C++ enumerators, so script and engine code spell a source alike.
    Enum(s, "", "VideoSource")
        .Value("VideoClip", engine::VideoSource::VideoClip)
        .Value("Url", engine::VideoSource::Url);
}

// Binds what the two walkers have in common. They share no walker base class in their
// registrations, so this template relies on each W having members with these exact names; a walker
// lacking one fails to compile.
template <class W>
Class<W, engine::Behaviour>& WalkerMembers(Class<W, engine::Behaviour>& c) {
    // onPathCompleted hands out the address of the member, so a script works on the walker's own
    // event and not on a copy. That pointer is good only as long as the walker exists.
    c.Property(
         "spline", [](const W& w) { return w.spline; }, [](W& w, engine::BezierSpline* sp) { w.spline = sp; })
        .Property("travelMode", &W::travelMode)
        .Property("NormalizedT", &W::NormalizedT)
        .Property("MovingForward", &W::MovingForward)
        .Property("onPathCompleted", [](W& w) { return &w.onPathCompleted; });
    // Returned by reference so the caller can chain the one property that differs between the
    // walkers.
    return c;
}

void BindSpline(State& s) {
    using engine::BezierPoint;
    using engine::BezierSpline;
    using engine::Vector3;
    // Position, rotation and both control points come in world and local forms, each with its own
    // getter and setter. Writes from Lua therefore run the point's setters instead of storing into
    // a field.
    Class<BezierPoint, engine::Behaviour>(s, "", "BezierPoint")
        .Property("position", &BezierPoint::position, &BezierPoint::set_position)
        .Property("localPosition", &BezierPoint::localPosition, &BezierPoint::set_localPosition)
        .Property("rotation", &BezierPoint::rotation, &BezierPoint::set_rotation)
        .Property("localRotation", &BezierPoint::localRotation, &BezierPoint::set_localRotation)
        .Property("localScale", &BezierPoint::localScale, &BezierPoint::set_localScale)
        .Property("handleMode", &BezierPoint::handleMode, &BezierPoint::set_handleMode)
        .Property("precedingControlPointPosition", &BezierPoint::precedingControlPointPosition,
                  &BezierPoint::set_precedingControlPointPosition)
        .Property("precedingControlPointLocalPosition", &BezierPoint::precedingControlPointLocalPosition,
                  &BezierPoint::set_precedingControlPointLocalPosition)
        .Property("followingControlPointPosition", &BezierPoint::followingControlPointPosition,
                  &BezierPoint::set_followingControlPointPosition)
        .Property("followingControlPointLocalPosition", &BezierPoint::followingControlPointLocalPosition,
                  &BezierPoint::set_followingControlPointLocalPosition)
        .Method("CopyTo", &BezierPoint::CopyTo)
        .Method("Reset", &BezierPoint::Reset);
    // Bound with BezierPoint as the enclosing name, as the enum is nested in C++, and after the
    // class of that name.
    Enum(s, "BezierPoint", "HandleMode")
        .Value("Free", BezierPoint::HandleMode::Free)
        .Value("Aligned", BezierPoint::HandleMode::Aligned)
        .Value("Mirrored", BezierPoint::HandleMode::Mirrored);

    // get_Item passes its index to operator[] unchanged, so it is not shifted to Lua's habit of
    // counting from 1. IndexOf also returns the engine's number as it is.
    Class<BezierSpline, engine::Behaviour>(s, "", "BezierSpline")
        .Property("loop", &BezierSpline::loop)
        .Property("Count", &BezierSpline::Count)
        .Property("Length", &BezierSpline::Length)
        .Property("lineColor", &BezierSpline::lineColor)
        .Property("lineStep", &BezierSpline::lineStep)
        .Property("drawGizmos", &BezierSpline::drawGizmos)
        .Property("thickNess", &BezierSpline::thickNess)
        // The indexer spline[i] of the package, as scripts reach it.
        .Method("get_Item", [](const BezierSpline& sp, int i) { return sp[i]; })
        .Method("IndexOf", [](const BezierSpline& sp, BezierPoint* p) { return sp.IndexOf(p); })
        .Method("Initialize", &BezierSpline::Initialize)
        .Method("Refresh", &BezierSpline::Refresh)
        .Method("InsertNewPointAt", &BezierSpline::InsertNewPointAt)
        .Method("DuplicatePointAt", &BezierSpline::DuplicatePointAt)
        .Method("RemovePointAt", &BezierSpline::RemovePointAt)
        .Method("SwapPointsAt", &BezierSpline::SwapPointsAt)
        .Method("Reset", &BezierSpline::Reset)
        .Method("GetPoint", &BezierSpline::GetPoint)
        .Method("GetTangent", &BezierSpline::GetTangent)
        .Method("GetLengthApproximately",
                [](const BezierSpline& sp, float a, float b) { return sp.GetLengthApproximately(a, b); })
        .Method("GetLengthApproximately",
                [](const BezierSpline& sp, float a, float b, float accuracy) {
                    // Only this form sets the accuracy; the shorter one leaves it to the spline's
                    // own default.
                    return sp.GetLengthApproximately(a, b, accuracy);
                })
        // point, normalizedT
        .Method("FindNearestPointTo",
                [](const BezierSpline& sp, Vector3 at) {
                    // Receives the output parameter of the call below, which Lua has no way to
                    // pass by reference.
                    float t = 0.0f;
                    // The call has to finish before the tuple is built. Written inside the tuple's
                    // argument list, t could be read before it was filled, since C++ does not fix
                    // the order in which arguments are evaluated.
                    const Vector3 p = sp.FindNearestPointTo(at, t);
                    return std::tuple<Vector3, float>(p, t);
                })
        .Method("FindNearestPointTo",
                [](const BezierSpline& sp, Vector3 at, float accuracy) {
                    float t = 0.0f;
                    // Same two results as the shorter form; accuracy is a float here, while
                    // MoveAlongSpline takes an int.
                    const Vector3 p = sp.FindNearestPointTo(at, t, accuracy);
                    return std::tuple<Vector3, float>(p, t);
                })
        // point, the advanced normalizedT
        .Method("MoveAlongSpline",
                [](const BezierSpline& sp, float t, float delta) {
                    // t is the lambda's own copy, which the spline advances in place. The script's
                    // number does not change, so a script that moves step by step must feed the
                    // returned second value into its next call.
                    const Vector3 p = sp.MoveAlongSpline(t, delta);
                    return std::tuple<Vector3, float>(p, t);
                })
        .Method("MoveAlongSpline",
                [](const BezierSpline& sp, float t, float delta, int accuracy) {
                    // As above, with accuracy as a whole number that the script chooses.
                    const Vector3 p = sp.MoveAlongSpline(t, delta, accuracy);
                    return std::tuple<Vector3, float>(p, t);
                })
        .Method("ConstructLinearPath", &BezierSpline::ConstructLinearPath)
        .Method("AutoConstructSpline", &BezierSpline::AutoConstructSpline)
        .Method("AutoConstructSpline2", &BezierSpline::AutoConstructSpline2)
        .Method("DrawGizmos",
                [](BezierSpline& sp, engine::Color c, int smoothness) { sp.DrawGizmos(c, smoothness); })
        .Method("HideGizmos", &BezierSpline::HideGizmos);

    // Bound on its own and not under a walker, since both walkers have a travelMode.
    Enum(s, "", "TravelMode")
        .Value("Once", engine::TravelMode::Once)
        .Value("Loop", engine::TravelMode::Loop)
        .Value("PingPong", engine::TravelMode::PingPong);
    // A named variable is needed: WalkerMembers takes a non-const reference, which a temporary
    // cannot bind to.
    Class<engine::BezierWalkerWithSpeed, engine::Behaviour> speed(s, "", "BezierWalkerWithSpeed");
    WalkerMembers(speed).Property("speed", &engine::BezierWalkerWithSpeed::speed);
    Class<engine::BezierWalkerWithTime, engine::Behaviour> time(s, "", "BezierWalkerWithTime");
    // The walkers differ in this last property alone: one is given a speed, the other the time for
    // the trip.
    WalkerMembers(time).Property("travelTime", &engine::BezierWalkerWithTime::travelTime);
}

}  // namespace

void RegisterEngineEffects(State& s) {
    using namespace engine;
    // A script can only make a material from an existing one. The setters are wrapped in lambdas
    // that return nothing, so they give Lua no result, while the getters are bound directly and
    // do.
    Class<Material>(s, "", "Material")
        .Ctor([](const std::shared_ptr<Material>& source) {
            // Checked before the dereference below, which would be undefined behaviour on a null
            // pointer.
            if (!source) throw std::invalid_argument("no material to copy");
            // Runs Material's copy constructor, so the script gets a separate object and not
            // another handle to the source.
            return std::make_shared<Material>(*source);
        })
        .Property("name", &Material::name)
        .Property("shader", &Material::shader)
        .Property("renderQueue", &Material::renderQueue, &Material::set_renderQueue)
        .Property("mainTexture", &Material::mainTexture, &Material::set_mainTexture)
        .Method("HasProperty", &Material::HasProperty)
        .Method("GetFloat", &Material::GetFloat)
        .Method("SetFloat", [](Material& m, const std::string& p, float v) { m.SetFloat(p, v); })
        .Method("SetInt", [](Material& m, const std::string& p, int v) { m.SetInt(p, v); })
        .Method("GetColor", &Material::GetColor)
        .Method("SetColor", [](Material& m, const std::string& p, Color c) { m.SetColor(p, c); })
        .Method("GetTexture", &Material::GetTexture)
        .Method("SetTexture", [](Material& m, const std::string& p, std::shared_ptr<Texture2D> t) {
            m.SetTexture(p, std::move(t));
        });
    // Comes before the particle and trail renderers, which name it as their base. sharedMaterial
    // and material stay two properties because each has its own pair of accessors in the engine.
    Class<Renderer, Component>(s, "", "Renderer")
        .Property("enabled", &Renderer::enabled, &Renderer::set_enabled)
        .Property("sortingOrder", &Renderer::sortingOrder, &Renderer::set_sortingOrder)
        .Property("sharedMaterial", &Renderer::sharedMaterial, &Renderer::set_sharedMaterial)
        .Property("material", &Renderer::material, &Renderer::set_material);
    Class<ParticleSystemRenderer, Renderer>(s, "", "ParticleSystemRenderer")
        .Property("lengthScale", &ParticleSystemRenderer::lengthScale)
        .Property("velocityScale", &ParticleSystemRenderer::velocityScale);
    Class<TrailRenderer, Renderer>(s, "", "TrailRenderer")
        .Property("time", &TrailRenderer::time)
        .Method("Clear", &TrailRenderer::Clear);
    // Derives from Behaviour and not from Renderer; drawing settings such as lengthScale are on
    // ParticleSystemRenderer above.
    Class<ParticleSystem, Behaviour>(s, "", "ParticleSystem")
        .Property("playOnAwake", &ParticleSystem::playOnAwake)
        .Property("startSize", &ParticleSystem::startSize)
        .Property("isPlaying", &ParticleSystem::isPlaying)
        .Property("isPaused", &ParticleSystem::isPaused)
        .Property("isStopped", &ParticleSystem::isStopped)
        .Method("Play", &ParticleSystem::Play)
        .Method("Pause", &ParticleSystem::Pause)
        .Method("Stop", &ParticleSystem::Stop);

    Class<AnimationClip>(s, "", "AnimationClip")
        .Ctor([](const std::string& name, float length) {
            // Leaves the loop flag to the class default; the three-argument form below sets it.
            return std::make_shared<AnimationClip>(name, length);
        })
        .Ctor([](const std::string& name, float length, bool loop) {
            return std::make_shared<AnimationClip>(name, length, loop);
        })
        .Property("name", &AnimationClip::name)
        .Property("length", &AnimationClip::length)
        .Property("isLooping", &AnimationClip::isLooping);
    // Play is bound with and without a clip name, and both forms return the engine's answer to the
    // script. AddClip takes its own shared pointer and moves it on, so the clip the script holds
    // stays usable.
    Class<Animation, Behaviour>(s, "", "Animation")
        .Property("clip", &Animation::clip)
        .Property("isPlaying", &Animation::isPlaying)
        .Method("AddClip",
                [](Animation& a, AnimationClipPtr c, const std::string& n) { a.AddClip(std::move(c), n); })
        .Method("GetClip", [](const Animation& a, const std::string& n) { return a.GetClip(n); })
        .Method("GetClipCount", &Animation::GetClipCount)
        .Method("Play", [](Animation& a) { return a.Play(); })
        .Method("Play", [](Animation& a, const std::string& n) { return a.Play(n); })
        .Method("IsPlaying", [](const Animation& a, const std::string& n) { return a.IsPlaying(n); })
        .Method("Stop", &Animation::Stop);
    Class<Animator, Behaviour>(s, "", "Animator").Property("speed", &Animator::speed);

    // Immediate drawing; what was drawn is the stand-in's record.
    Class<GL>(s, "", "GL")
        .StaticMethod("Begin", &GL::Begin)
        .StaticMethod("Color", &GL::Color)
        .StaticMethod("Vertex3", &GL::Vertex3)
        .StaticMethod("End", &GL::End)
        .StaticMethod("ClearRecord", &GL::ClearRecord)
        .StaticMethod("RecordedVertexCount",
                      [] {
                          // Adds up the vertices of all batches: batches of 4 and 8 give 12, and
                          // no batches give 0.
                          int n = 0;
                          // size() is unsigned and wider than int on common 64-bit platforms,
                          // hence the explicit cast for each batch.
                          for (const GL::Batch& b : GL::batches()) n += static_cast<int>(b.vertices.size());
                          return n;
                      })
        .Constant("QUADS", GL::QUADS)
        .Constant("LINES", GL::LINES);

    // Neither helper derives a class from one registered above, so these two calls do not depend
    // on their place in this function.
    BindVideo(s);
    BindSpline(s);
}

}  // namespace brevin
