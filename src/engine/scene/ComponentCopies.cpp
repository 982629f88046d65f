/*
 * Fills the table that tells how each component class is copied onto a new object. The constructor
 * registers the transform, collider, rigid body and audio copies itself, then hands the table to
 * the UI, animation and effect areas for theirs. Find matches the exact class and does not fall
 * back to a base class, so each concrete collider has its own entry and shares the base fields
 * through a helper.
 */
#include "engine/scene/ComponentCopies.h"

#include "engine/anim/AnimFields.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/EffectComponents.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/UiFields.h"

namespace engine {

namespace {

// Position is left out because the two transform classes restore it in different ways.
void CopyPlacement(const Transform& from, Transform& to) {
    to.set_localRotation(from.localRotation());
    to.set_localScale(from.localScale());
}

void CopyCollider2D(const Collider2D& from, Collider2D& to) {
    to.isTrigger = from.isTrigger;
    to.offset = from.offset;
}

void CopyCollider(const Collider& from, Collider& to) {
    to.isTrigger = from.isTrigger;
    to.center = from.center;
}

}  // namespace

ComponentCopies& ComponentCopies::Instance() {
    // Built on the first call. Code run by the constructor must use the table it is handed, since
    // calling Instance() again before construction ends is undefined behaviour.
    static ComponentCopies table;
    return table;
}

ComponentCopies::ComponentCopies() {
    Register<Transform>([](const Transform& from, Transform& to, const CopyContext&) {
        to.set_localPosition(from.localPosition());
        CopyPlacement(from, to);
    });
    Register<RectTransform>([](const RectTransform& from, RectTransform& to, const CopyContext&) {
        to.set_anchorMin(from.anchorMin());
        to.set_anchorMax(from.anchorMax());
        to.set_pivot(from.pivot());
        to.set_sizeDelta(from.sizeDelta());
        // Only z is taken from the local position: an original at (40, 25, 3) gives (0, 0, 3)
        // here. The anchored position is set afterwards, so that this line cannot overwrite the
        // placement it makes.
        to.set_localPosition({0.0f, 0.0f, from.localPosition().z});
        to.set_anchoredPosition(from.anchoredPosition());
        CopyPlacement(from, to);
    });

    Register<BoxCollider2D>([](const BoxCollider2D& from, BoxCollider2D& to, const CopyContext&) {
        CopyCollider2D(from, to);
        to.size = from.size;
    });
    Register<CircleCollider2D>([](const CircleCollider2D& from, CircleCollider2D& to, const CopyContext&) {
        CopyCollider2D(from, to);
        to.radius = from.radius;
    });
    // Serves components whose class is exactly Collider2D; boxes and circles are found under their
    // own entries.
    Register<Collider2D>(
        [](const Collider2D& from, Collider2D& to, const CopyContext&) { CopyCollider2D(from, to); });
    Register<BoxCollider>([](const BoxCollider& from, BoxCollider& to, const CopyContext&) {
        CopyCollider(from, to);
        to.size = from.size;
    });
    Register<SphereCollider>([](const SphereCollider& from, SphereCollider& to, const CopyContext&) {
        CopyCollider(from, to);
        to.radius = from.radius;
    });
    Register<Collider>(
        [](const Collider& from, Collider& to, const CopyContext&) { CopyCollider(from, to); });
    Register<Rigidbody2D>([](const Rigidbody2D& from, Rigidbody2D& to, const CopyContext&) {
        to.bodyType = from.bodyType;
        to.gravityScale = from.gravityScale;
        to.mass = from.mass;
        // Motion is copied along with the settings, so the copy of a body moving at (2, 0) starts
        // at (2, 0) as well.
        to.velocity = from.velocity;
        to.angularVelocity = from.angularVelocity;
        to.constraints = from.constraints;
        to.simulated = from.simulated;
    });

    // A copy plays nothing until asked, whatever the original was doing.
    Register<AudioSource>([](const AudioSource& from, AudioSource& to, const CopyContext&) {
        to.set_clip(from.clip());
        to.set_loop(from.loop());
        to.set_volume(from.volume());
        to.set_mute(from.mute());
    });

    // The camera, the event system and the UI components.
    RegisterUiCopies(*this);
    // Register overwrites by type, so if an area registers a class already in the table, the later
    // copy wins.
    RegisterAnimCopies(*this);
    RegisterEffectCopies(*this);
}

const ComponentCopies::Entry* ComponentCopies::Find(const Component& component) const {
    // typeid on a reference to a polymorphic object gives its runtime class, not Component. The
    // returned pointer stays valid when more classes are registered, because unordered_map does
    // not move its elements.
    const auto it = entries_.find(std::type_index(typeid(component)));
    return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace engine
