/*
 * Feeds made-up contacts and simple body motion through the physics step and checks what listeners
 * and transforms show afterwards. Injected contacts wait until the player advances a fixed step
 * and then go to handlers on the two objects involved. Listener components write what they hear
 * into string logs, which the tests compare whole, so order, duplicates and missing calls all
 * matter. The body test reads velocity and position instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/SteppedPlayer.h"

namespace {

using engine::ContactPhase;
using engine::GameObject;

// Logs each 2D callback as kind and other object's name, for example "enter:wall". Plain strings
// stay readable even after the other object has been destroyed.
struct Listener2D : engine::Behaviour, engine::ContactHandler2D {
    std::vector<std::string> log;
    void Note(const std::string& what, engine::Component& other) { log.push_back(what + ":" + other.name()); }
    void OnTriggerEnter2D(engine::Collider2D& o) override { Note("trigger-enter", o); }
    void OnTriggerStay2D(engine::Collider2D& o) override { Note("trigger-stay", o); }
    void OnTriggerExit2D(engine::Collider2D& o) override { Note("trigger-exit", o); }
    void OnCollisionEnter2D(engine::Collision2D& c) override {
        log.push_back("enter:" + c.gameObject()->name());
    }
    void OnCollisionStay2D(engine::Collision2D& c) override {
        log.push_back("stay:" + c.gameObject()->name());
    }
    void OnCollisionExit2D(engine::Collision2D& c) override {
        log.push_back("exit:" + c.gameObject()->name());
    }
};

// The 3D counterpart handles enter and exit but no stay phase, so only those phases are injected
// in its test.
struct Listener3D : engine::Behaviour, engine::ContactHandler3D {
    std::vector<std::string> log;
    void OnTriggerEnter(engine::Collider& o) override { log.push_back("trigger-enter:" + o.name()); }
    void OnCollisionEnter(engine::Collision& c) override { log.push_back("enter:" + c.gameObject()->name()); }
    void OnCollisionExit(engine::Collision& c) override { log.push_back("exit:" + c.gameObject()->name()); }
};

TEST(Contacts2D, InjectedContactsReachBothSidesInTheNextFixedStep) {
    testsupport::SteppedPlayer player;
    auto* ball = GameObject::Create("ball");
    auto* wall = GameObject::Create("wall");
    auto* cb = ball->AddComponent<engine::CircleCollider2D>();
    auto* cw = wall->AddComponent<engine::BoxCollider2D>();
    auto* lb = ball->AddComponent<Listener2D>();
    auto* lw = wall->AddComponent<Listener2D>();
    // A trigger is put between the collision phases on purpose: the expected logs show that both
    // kinds are delivered in one common order, not grouped by kind.
    engine::Physics2D::InjectCollision(ContactPhase::Enter, cb, cw, {0, -3});
    engine::Physics2D::InjectCollision(ContactPhase::Stay, cb, cw);
    engine::Physics2D::InjectTrigger(ContactPhase::Enter, cb, cw);
    engine::Physics2D::InjectCollision(ContactPhase::Exit, cb, cw);
    EXPECT_TRUE(lb->log.empty());  // nothing before the physics step
    // One step of 0.02 is enough for a fixed step to run and hand over what was queued.
    player.Step(0.02);
    EXPECT_EQ(lb->log,
              (std::vector<std::string>{"enter:wall", "stay:wall", "trigger-enter:wall", "exit:wall"}));
    EXPECT_EQ(lw->log,
              (std::vector<std::string>{"enter:ball", "stay:ball", "trigger-enter:ball", "exit:ball"}));
}

TEST(Contacts2D, AGoneOrInactiveSideHearsNothing) {
    testsupport::SteppedPlayer player;
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    auto* ca = a->AddComponent<engine::BoxCollider2D>();
    auto* cb = b->AddComponent<engine::BoxCollider2D>();
    auto* la = a->AddComponent<Listener2D>();
    engine::Physics2D::InjectTrigger(ContactPhase::Enter, ca, cb);
    // The contact with b is already queued here, so delivery has to cope with a collider that no
    // longer exists.
    engine::Object::DestroyImmediate(b);
    auto* c = GameObject::Create("c");
    auto* cc = c->AddComponent<engine::BoxCollider2D>();
    c->AddComponent<Listener2D>();
    // The object goes inactive before its contact is injected, unlike b, which disappears
    // afterwards.
    c->SetActive(false);
    engine::Physics2D::InjectTrigger(ContactPhase::Exit, ca, cc);
    player.Step(0.02);
    // The contact with the destroyed b is dropped for a as well, while the one with the inactive c
    // still reaches a.
    EXPECT_EQ(la->log, (std::vector<std::string>{"trigger-exit:c"}));
}

TEST(Contacts3D, TriggersAndCollisionsReachBothSides) {
    testsupport::SteppedPlayer player;
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    auto* ca = a->AddComponent<engine::SphereCollider>();
    auto* cb = b->AddComponent<engine::BoxCollider>();
    auto* la = a->AddComponent<Listener3D>();
    auto* lb = b->AddComponent<Listener3D>();
    // The collider passed first and the one passed second are told alike, each with the other's
    // name.
    engine::Physics::InjectTrigger(ContactPhase::Enter, ca, cb);
    engine::Physics::InjectCollision(ContactPhase::Enter, ca, cb);
    engine::Physics::InjectCollision(ContactPhase::Exit, ca, cb);
    player.Step(0.02);
    EXPECT_EQ(la->log, (std::vector<std::string>{"trigger-enter:b", "enter:b", "exit:b"}));
    EXPECT_EQ(lb->log, (std::vector<std::string>{"trigger-enter:a", "enter:a", "exit:a"}));
}

TEST(Rigidbody2D, FallsByItsGravityScaleExceptAlongFrozenAxes) {
    testsupport::SteppedPlayer player;
    auto* go = GameObject::Create("body");
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    body->gravityScale = 2.0f;
    body->velocity = {1.0f, 0.0f};
    player.Step(0.02);
    // One step adds gravity times scale times time: -9.81 * 2 * 0.02 = -0.3924. Along x there is
    // no force, so the speed of 1 moves the body 0.02.
    EXPECT_NEAR(body->velocity.y, -9.81f * 2.0f * 0.02f, 1e-5f);
    EXPECT_NEAR(go->transform()->position().x, 0.02f, 1e-6f);
    body->constraints = engine::RigidbodyConstraints2D::FreezePositionY;
    // Read after the first step, because the body has already fallen a little by then.
    const float y = go->transform()->position().y;
    player.Step(0.02);
    EXPECT_FLOAT_EQ(go->transform()->position().y, y);
    body->bodyType = engine::RigidbodyType2D::Static;
    // Freezing y leaves x free, so x is read again after that step. If it then holds still, the
    // static body type is the cause.
    const float x = go->transform()->position().x;
    player.Step(0.02);
    EXPECT_FLOAT_EQ(go->transform()->position().x, x);
}

}  // namespace
