/*
 * Passes injected 3D contacts to one process-wide queue and answers ray casts by testing colliders
 * one by one. A cast walks the roots of the active scene, builds a world box or sphere for each
 * enabled collider and keeps the nearest distance in range. Both shape helpers report a miss as a
 * negative number and a ray that starts inside as 0.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactQueue.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// The tables are indexed by the ContactPhase value, so their entries must stay in the order Enter,
// Stay, Exit.
struct Contacts3D {
    using Collider = engine::Collider;
    using Vector = Vector3;
    using Collision = engine::Collision;
    using Handler = ContactHandler3D;
    static constexpr const char* kTriggerNames[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
    static constexpr const char* kCollisionNames[] = {"OnCollisionEnter", "OnCollisionStay",
                                                      "OnCollisionExit"};
    static constexpr void (Handler::*kTrigger[])(Collider&) = {
        &Handler::OnTriggerEnter, &Handler::OnTriggerStay, &Handler::OnTriggerExit};
    static constexpr void (Handler::*kCollision[])(Collision&) = {
        &Handler::OnCollisionEnter, &Handler::OnCollisionStay, &Handler::OnCollisionExit};
};

detail::ContactQueue<Contacts3D>& Queue() {
    static detail::ContactQueue<Contacts3D> queue;
    return queue;
}

}  // namespace

void Physics::InjectTrigger(ContactPhase phase, Collider* a, Collider* b) {
    Queue().Inject(phase, true, a, b, {}, {});
}

void Physics::InjectCollision(ContactPhase phase, Collider* a, Collider* b, Vector3 relativeVelocity,
                              Vector3 point) {
    Queue().Inject(phase, false, a, b, relativeVelocity, point);
}

void Physics::ClearPending() {
    Queue().Clear();
}

void Physics::DeliverContacts() {
    Queue().Deliver();
}

namespace {

// Distance along the ray to the axis-aligned box, or a negative value.
float RayBox(const Ray& ray, Vector3 lo, Vector3 hi) {
    // Each axis narrows the span of distances that lie inside the box; an empty span is a miss.
    // Starting at 0 ignores what is behind the origin. From z = -5 along +z, a unit box at the
    // origin gives 4.5 to 5.5, so the result is 4.5.
    float enter = 0.0f, leave = std::numeric_limits<float>::infinity();
    const float o[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const float d[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    const float l[3] = {lo.x, lo.y, lo.z}, h[3] = {hi.x, hi.y, hi.z};
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these two faces never crosses them, so only its start matters; this
        // also avoids dividing by zero.
        if (d[axis] == 0.0f) {
            if (o[axis] < l[axis] || o[axis] > h[axis]) return -1.0f;
            continue;
        }
        float t0 = (l[axis] - o[axis]) / d[axis], t1 = (h[axis] - o[axis]) / d[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return -1.0f;
    }
    return enter;
}

// Distance along the ray to the sphere, or a negative value.
float RaySphere(const Ray& ray, Vector3 centre, float radius) {
    // Solves t*t + 2bt + c = 0, which needs a unit direction. Starting 5 away and aimed at the
    // centre of a sphere of radius 1: b = -5, c = 24, disc = 1, distance 4.
    const Vector3 m = ray.origin - centre;
    const float b = Vector3::Dot(m, ray.direction);
    const float c = Vector3::Dot(m, m) - radius * radius;
    if (c > 0.0f && b > 0.0f) return -1.0f;
    const float disc = b * b - c;
    if (disc < 0.0f) return -1.0f;
    // From inside, the nearer root is negative; the clamp turns it into a hit at 0.
    return std::max(0.0f, -b - std::sqrt(disc));
}

}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
    hit = RaycastHit{};
    Scene* scene = Scene::Active();
    // The negated comparison refuses NaN as well as negative distances.
    if (scene == nullptr || !(maxDistance >= 0.0f)) return false;
    bool found = false;
    for (GameObject* root : scene->GetRootGameObjects()) {
        for (Collider* c : root->GetComponentsInChildren<Collider>(false)) {
            if (!c->isActiveAndEnabled()) continue;
            const Transform* t = c->transform();
            const Vector3 centre = t->TransformPoint(c->center);
            const Vector3 scale = t->lossyScale();
            float distance = -1.0f;
            if (auto* box = dynamic_cast<BoxCollider*>(c)) {
                // Without the absolute values a negative scale would swap the low and high
                // corners.
                const Vector3 half(std::abs(box->size.x * scale.x) * 0.5f,
                                   std::abs(box->size.y * scale.y) * 0.5f,
                                   std::abs(box->size.z * scale.z) * 0.5f);
                distance = RayBox(ray, centre - half, centre + half);
            } else if (auto* sphere = dynamic_cast<SphereCollider*>(c)) {
                const float s = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
                distance = RaySphere(ray, centre, sphere->radius * s);
            }
            // Other collider types keep -1 and are skipped here. At equal distances the first one
            // visited stays.
            if (distance < 0.0f || distance > maxDistance || (found && distance >= hit.distance)) continue;
            found = true;
            hit.distance = distance;
            hit.point = ray.GetPoint(distance);
            hit.collider = c;
        }
    }
    return found;
}

}  // namespace engine
