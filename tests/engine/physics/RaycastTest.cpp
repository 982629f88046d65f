/*
 * Casts rays at a small scene of boxes and a sphere, and derives rays from screen points through a
 * camera. The expected distances and origins follow from simple geometry. The collider test needs
 * the nearest hit within a maximum distance, and the camera test changes the shared screen size
 * and puts it back at its end.
 */
#include <gtest/gtest.h>

#include "engine/app/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/SteppedPlayer.h"

namespace {

using engine::Vector3;

TEST(PhysicsRaycast, HitsTheNearestBoxOrSphereWithinTheDistance) {
    testsupport::SteppedPlayer player;
    auto* box = engine::GameObject::Create("box")->AddComponent<engine::BoxCollider>();
    box->transform()->set_position({0.0f, 0.0f, 10.0f});
    box->transform()->set_localScale({4.0f, 4.0f, 4.0f});  // 4 x 4 x 4: front face at z = 8
    auto* ball = engine::GameObject::Create("ball")->AddComponent<engine::SphereCollider>();
    ball->transform()->set_position({0.0f, 0.0f, 5.0f});
    ball->radius = 1.0f;  // front at z = 4
    auto* far = engine::GameObject::Create("far")->AddComponent<engine::BoxCollider>();
    far->transform()->set_position({5.0f, 0.0f, 2000.0f});

    struct Case {
        Vector3 origin, direction;
        float maxDistance;
        engine::Collider* collider;
        float distance;
    };
    // The first ray meets both the ball at 4 and the box at 8, so the nearer must win. At height
    // 1.5 it clears the ball's radius of 1 but not the box's half height of 2.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 1}, 1024.0f, ball, 4.0f},
        {{0, 1.5f, 0}, {0, 0, 1}, 1024.0f, box, 8.0f},  // above the ball, inside the box's height
        {{0, 0, 0}, {0, 0, 1}, 3.0f, nullptr, 0.0f},    // too short
        {{0, 0, 0}, {0, 0, -1}, 1024.0f, nullptr, 0.0f},
        {{5, 0, 0}, {0, 0, 1}, 1024.0f, nullptr, 0.0f},  // the far box is past 1024
    };
    for (const Case& c : cases) {
        engine::RaycastHit hit;
        const bool found = engine::Physics::Raycast(engine::Ray(c.origin, c.direction), hit, c.maxDistance);
        EXPECT_EQ(found, c.collider != nullptr);
        // A miss must leave the collider null; hit is new in each round, so nothing carries over
        // from the case before.
        EXPECT_EQ(hit.collider, c.collider);
        if (found) {
            EXPECT_FLOAT_EQ(hit.distance, c.distance);
            // The rays that hit start at z = 0 and run along +z with length 1, so depth and
            // distance are the same number.
            EXPECT_FLOAT_EQ(hit.point.z, c.distance);
        }
    }
    // With the ball disabled, the ray of the first case passes on to the box behind it.
    ball->set_enabled(false);
    engine::RaycastHit hit;
    EXPECT_TRUE(engine::Physics::Raycast(engine::Ray({0, 0, 0}, {0, 0, 1}), hit, 1024.0f));
    EXPECT_EQ(hit.collider, box);
}

TEST(PhysicsRaycast, TheCameraRayGoesThroughTheScreenPoint) {
    testsupport::SteppedPlayer player;
    engine::Screen::SetResolution(800, 600);
    auto* cam = engine::GameObject::Create("cam")->AddComponent<engine::Camera>();
    cam->orthographicSize = 3.0f;  // 8 x 6 world units
    // The size is half the height, so 600 pixels span 6 units, or 100 pixels per unit. Pixel 600
    // is 200 right of the centre, which gives x = 2.
    engine::Ray ray = cam->ScreenPointToRay({600.0f, 300.0f, 0.0f});
    EXPECT_FLOAT_EQ(ray.origin.x, 2.0f);
    EXPECT_FLOAT_EQ(ray.origin.y, 0.0f);
    EXPECT_FLOAT_EQ(ray.direction.z, 1.0f);
    cam->orthographic = false;
    // The centre pixel is used because its perspective ray points straight ahead.
    ray = cam->ScreenPointToRay({400.0f, 300.0f, 0.0f});
    EXPECT_FLOAT_EQ(ray.direction.z, 1.0f);
    EXPECT_FLOAT_EQ(ray.origin.z, 0.0f);
    // The resolution is static and would otherwise carry over into later tests.
    engine::Screen::ResetToDefaults();
}

}  // namespace
