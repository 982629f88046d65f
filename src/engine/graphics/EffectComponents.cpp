/*
 * Connects the effect components to three tables: the registry that knows them by name, the field
 * table that sets their members from JSON, and the copy table that carries settings from one
 * instance to another. Field setters convert the JSON value through FieldContext and throw
 * std::invalid_argument for the values they refuse themselves. The tables are filled
 * independently, so a new setting that should survive copying needs an entry among the fields and
 * a line among the copies. Small templates hold what the renderers and the two spline walkers have
 * in common.
 */
#include "engine/graphics/EffectComponents.h"

#include <stdexcept>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/graphics/Renderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/scene/ComponentCopies.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SerializedFields.h"
#include "engine/spline/BezierSpline.h"
#include "engine/spline/BezierWalkerWithSpeed.h"
#include "engine/spline/BezierWalkerWithTime.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

namespace {

using C = FieldContext;

// Checks numbers that are about to be cast to an enum, since the cast itself accepts whatever it
// is given. The range includes last: with last = 2, the values 0, 1 and 2 pass and 3 throws. When
// such an enum gains a value, the number at the call has to grow with it.
int Choice(const nlohmann::json& v, int last) {
    const int n = C::Int(v);
    if (n < 0 || n > last) throw std::invalid_argument("expected a number from 0 to " + std::to_string(last));
    return n;
}

// Null means no material, which lets a document clear the slot. An object without a name is called
// "Material". Other kinds of value still go to FromJson, whose reason for refusing them becomes
// the text of the exception. A new Material is built on each call with a document.
MaterialPtr MaterialOf(const nlohmann::json& v) {
    if (v.is_null()) return nullptr;
    std::string error;
    const std::string name =
        v.is_object() && v.contains("name") ? C::Text(v["name"]) : std::string("Material");
    MaterialPtr m = Material::FromJson(name, v, &error);
    if (!m) throw std::invalid_argument(error);
    return m;
}

// Registers the settings common to the renderer classes under the given type name. R is the
// concrete class, so the setter receives that class and not a shared base.
template <class R>
void RendererFields(SerializedFields& t, const std::string& type) {
    t.Field<R>(type, "sortingOrder", [](R& r, auto& v, auto&) { r.set_sortingOrder(C::Int(v)); });
    t.Field<R>(type, "material", [](R& r, auto& v, auto&) { r.set_sharedMaterial(MaterialOf(v)); });
}

// Registers what both walkers share; their pace is added separately, as speed for one and
// travelTime for the other.
template <class W>
void WalkerFields(SerializedFields& t, const std::string& type) {
    // The spline is another component, so the value is a reference that the context has to
    // resolve. Because ctx has a deduced type, the template keyword is needed for <BezierSpline>
    // to be read as a template argument.
    t.Field<W>(type, "spline",
               [](W& w, auto& v, auto& ctx) { w.spline = ctx.template ResolveComponent<BezierSpline>(v); });
    t.Field<W>(type, "travelMode",
               [](W& w, auto& v, auto&) { w.travelMode = static_cast<TravelMode>(Choice(v, 2)); });
    t.Field<W>(type, "NormalizedT", [](W& w, auto& v, auto&) { w.NormalizedT = C::Float(v); });
}

}  // namespace

// The same strings serve as type names in RegisterEffectFields, so a renamed component has to be
// changed in both places.
void RegisterEffectComponents(ComponentRegistry& r) {
    r.Register<ParticleSystem>("ParticleSystem");
    r.Register<ParticleSystemRenderer>("ParticleSystemRenderer");
    r.Register<TrailRenderer>("TrailRenderer");
    r.Register<Renderer>("Renderer");
    r.Register<Animation>("Animation");
    r.Register<Animator>("Animator");
    r.Register<VideoPlayer>("VideoPlayer");
    r.Register<BezierSpline>("BezierSpline");
    r.Register<BezierPoint>("BezierPoint");
    r.Register<BezierWalkerWithSpeed>("BezierWalkerWithSpeed");
    r.Register<BezierWalkerWithTime>("BezierWalkerWithTime");
}

// In each entry the template argument fixes the class the setter receives, while the string fixes
// the name it is filed under. Nothing here ties the two together, so they must be kept matching by
// hand.
void RegisterEffectFields(SerializedFields& t) {
    t.Field<ParticleSystem>("ParticleSystem", "playOnAwake",
                            [](ParticleSystem& p, auto& v, auto&) { p.playOnAwake = C::Bool(v); });
    t.Field<ParticleSystem>("ParticleSystem", "startSize",
                            [](ParticleSystem& p, auto& v, auto&) { p.startSize = C::Float(v); });
    RendererFields<Renderer>(t, "Renderer");
    RendererFields<ParticleSystemRenderer>(t, "ParticleSystemRenderer");
    t.Field<ParticleSystemRenderer>(
        "ParticleSystemRenderer", "lengthScale",
        [](ParticleSystemRenderer& r, auto& v, auto&) { r.lengthScale = C::Float(v); });
    t.Field<ParticleSystemRenderer>(
        "ParticleSystemRenderer", "velocityScale",
        [](ParticleSystemRenderer& r, auto& v, auto&) { r.velocityScale = C::Float(v); });
    RendererFields<TrailRenderer>(t, "TrailRenderer");
    t.Field<TrailRenderer>("TrailRenderer", "time",
                           [](TrailRenderer& r, auto& v, auto&) { r.time = C::Float(v); });

    // Entries are added one at a time, so a bad one throws with the earlier clips already in
    // place. A missing length counts as 0 and a missing loop as false, which makes {"name": "run"}
    // a complete entry.
    t.Field<Animation>("Animation", "clips", [](Animation& a, auto& v, auto&) {
        if (!v.is_array()) throw std::invalid_argument("expected a list of clips");
        for (const auto& c : v) {
            if (!c.is_object() || !c.contains("name")) throw std::invalid_argument("a clip needs a name");
            const std::string name = C::Text(c["name"]);
            // The name goes in twice: as the clip's own name and as the one it is added under,
            // which the clip field then looks up.
            a.AddClip(
                std::make_shared<AnimationClip>(name, c.contains("length") ? C::Float(c["length"]) : 0.0f,
                                                c.contains("loop") && C::Bool(c["loop"])),
                name);
        }
    });
    // Looks the name up among the clips already added, so the clips field has to be applied before
    // this one. The result is stored before it is checked, so an unknown name also leaves clip
    // empty.
    t.Field<Animation>("Animation", "clip", [](Animation& a, auto& v, auto&) {
        a.clip = a.GetClip(C::Text(v));
        if (!a.clip) throw std::invalid_argument("no clip of that name in clips");
    });
    t.Field<Animation>("Animation", "playAutomatically",
                       [](Animation& a, auto& v, auto&) { a.playAutomatically = C::Bool(v); });
    t.Field<Animator>("Animator", "speed", [](Animator& a, auto& v, auto&) { a.speed = C::Float(v); });

    t.Field<VideoPlayer>("VideoPlayer", "source", [](VideoPlayer& p, auto& v, auto&) {
        p.source = static_cast<VideoSource>(Choice(v, 1));
    });
    t.Field<VideoPlayer>("VideoPlayer", "url", [](VideoPlayer& p, auto& v, auto&) { p.url = C::Text(v); });
    t.Field<VideoPlayer>("VideoPlayer", "isLooping",
                         [](VideoPlayer& p, auto& v, auto&) { p.isLooping = C::Bool(v); });
    t.Field<VideoPlayer>("VideoPlayer", "playOnAwake",
                         [](VideoPlayer& p, auto& v, auto&) { p.playOnAwake = C::Bool(v); });
    t.Field<VideoPlayer>("VideoPlayer", "length",
                         [](VideoPlayer& p, auto& v, auto&) { p.length = C::Float(v); });
    t.Field<VideoPlayer>("VideoPlayer", "clip", [](VideoPlayer& p, auto& v, auto&) {
        // Null takes the clip away. Otherwise a new VideoClip is filled first and assigned last,
        // so a value that throws on the way leaves the player's previous clip untouched.
        if (v.is_null()) {
            p.clip.reset();
            return;
        }
        if (!v.is_object() || !v.contains("name")) throw std::invalid_argument("a clip needs a name");
        auto clip = std::make_shared<VideoClip>();
        clip->name = C::Text(v["name"]);
        // Without a length in the document, the clip keeps the value VideoClip starts with.
        if (v.contains("length")) clip->length = C::Float(v["length"]);
        p.clip = std::move(clip);
    });

    t.Field<BezierSpline>("BezierSpline", "loop",
                          [](BezierSpline& s, auto& v, auto&) { s.loop = C::Bool(v); });
    t.Field<BezierSpline>("BezierSpline", "lineColor",
                          [](BezierSpline& s, auto& v, auto&) { s.lineColor = C::Colour(v); });
    t.Field<BezierSpline>("BezierSpline", "lineStep",
                          [](BezierSpline& s, auto& v, auto&) { s.lineStep = C::Float(v); });
    t.Field<BezierSpline>("BezierSpline", "drawGizmos",
                          [](BezierSpline& s, auto& v, auto&) { s.drawGizmos = C::Bool(v); });
    t.Field<BezierSpline>("BezierSpline", "thickNess",
                          [](BezierSpline& s, auto& v, auto&) { s.thickNess = C::Float(v); });
    t.Field<BezierPoint>("BezierPoint", "handleMode", [](BezierPoint& p, auto& v, auto&) {
        p.set_handleMode(static_cast<BezierPoint::HandleMode>(Choice(v, 2)));
    });
    t.Field<BezierPoint>(
        "BezierPoint", "precedingControlPointLocalPosition",
        [](BezierPoint& p, auto& v, auto&) { p.set_precedingControlPointLocalPosition(C::Vec3(v)); });
    t.Field<BezierPoint>(
        "BezierPoint", "followingControlPointLocalPosition",
        [](BezierPoint& p, auto& v, auto&) { p.set_followingControlPointLocalPosition(C::Vec3(v)); });
    WalkerFields<BezierWalkerWithSpeed>(t, "BezierWalkerWithSpeed");
    t.Field<BezierWalkerWithSpeed>("BezierWalkerWithSpeed", "speed",
                                   [](BezierWalkerWithSpeed& w, auto& v, auto&) { w.speed = C::Float(v); });
    WalkerFields<BezierWalkerWithTime>(t, "BezierWalkerWithTime");
    t.Field<BezierWalkerWithTime>(
        "BezierWalkerWithTime", "travelTime",
        [](BezierWalkerWithTime& w, auto& v, auto&) { w.travelTime = C::Float(v); });
}

namespace {
// Also carries the enabled flag, which RendererFields does not offer as a field. The material is
// handed over through the shared accessors, so no new Material is built for the copy.
template <class R>
void RendererCopy(const R& from, R& to) {
    to.set_enabled(from.enabled());
    to.set_sortingOrder(from.sortingOrder());
    to.set_sharedMaterial(from.sharedMaterial());
}
template <class W>
void WalkerCopy(const W& from, W& to, const CopyContext& ctx) {
    // Goes through the context and not by plain assignment, so that the copied walker can follow a
    // different spline object from its original.
    to.spline = ctx.Map(from.spline);
    to.travelMode = from.travelMode;
    to.NormalizedT = from.NormalizedT;
}
}  // namespace

// Copies exactly the settings named in each entry; whatever a component holds beyond them is not
// carried over. A member added to one of these classes therefore has to be listed here by hand if
// copies are to keep it.
void RegisterEffectCopies(ComponentCopies& t) {
    t.Register<ParticleSystem>([](const ParticleSystem& from, ParticleSystem& to, const CopyContext&) {
        to.playOnAwake = from.playOnAwake;
        to.startSize = from.startSize;
    });
    t.Register<Renderer>(
        [](const Renderer& from, Renderer& to, const CopyContext&) { RendererCopy(from, to); });
    // The derived renderers have entries of their own, each starting with the common part from
    // RendererCopy and then adding its own settings.
    t.Register<ParticleSystemRenderer>(
        [](const ParticleSystemRenderer& from, ParticleSystemRenderer& to, const CopyContext&) {
            RendererCopy(from, to);
            to.lengthScale = from.lengthScale;
            to.velocityScale = from.velocityScale;
        });
    t.Register<TrailRenderer>([](const TrailRenderer& from, TrailRenderer& to, const CopyContext&) {
        RendererCopy(from, to);
        to.time = from.time;
    });
    t.Register<Animation>([](const Animation& from, Animation& to, const CopyContext&) {
        // The clip objects are passed on under the same names and not rebuilt, so a current clip
        // taken from the original's list is also in the copy's list.
        for (const auto& [name, clip] : from.clips()) to.AddClip(clip, name);
        to.clip = from.clip;
        to.playAutomatically = from.playAutomatically;
    });
    t.Register<Animator>(
        [](const Animator& from, Animator& to, const CopyContext&) { to.speed = from.speed; });
    t.Register<VideoPlayer>([](const VideoPlayer& from, VideoPlayer& to, const CopyContext&) {
        to.source = from.source;
        to.url = from.url;
        // Both players end up with the same VideoClip object, whereas the player's own length is a
        // separate value for each.
        to.clip = from.clip;
        to.isLooping = from.isLooping;
        to.playOnAwake = from.playOnAwake;
        to.length = from.length;
    });
    t.Register<BezierSpline>([](const BezierSpline& from, BezierSpline& to, const CopyContext&) {
        to.loop = from.loop;
        to.lineColor = from.lineColor;
        to.lineStep = from.lineStep;
        to.drawGizmos = from.drawGizmos;
        to.thickNess = from.thickNess;
    });
    // The handles are child objects, copied with the tree.
    t.Register<BezierPoint>([](const BezierPoint& from, BezierPoint& to, const CopyContext&) {
        // Sets the mode alone and leaves the control point positions, which the field table can
        // set, out of this step.
        to.SetHandleModeOnly(from.handleMode());
    });
    t.Register<BezierWalkerWithSpeed>(
        [](const BezierWalkerWithSpeed& from, BezierWalkerWithSpeed& to, const CopyContext& ctx) {
            WalkerCopy(from, to, ctx);
            to.speed = from.speed;
        });
    t.Register<BezierWalkerWithTime>(
        [](const BezierWalkerWithTime& from, BezierWalkerWithTime& to, const CopyContext& ctx) {
            WalkerCopy(from, to, ctx);
            to.travelTime = from.travelTime;
        });
}

}  // namespace engine
