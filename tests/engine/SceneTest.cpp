/*
 * Builds small object trees in a scene driven by a hand-stepped player and checks lookup, sibling
 * order, placement, rectangle layout and destruction. Objects live in the player's scene, so a
 * test makes its player before its first object. Raw pointers serve while an object lives; Ref
 * handles show what is left after a destroy. Small behaviours write their callbacks into lists or
 * counters held by the test, which are wired up after AddComponent returns. The later tests
 * destroy or move objects from inside callbacks and then count what the scene still holds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "support/SteppedPlayer.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Ref;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// Compares axis by axis, so a failure shows which component is off.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

GameObject* Child(const char* name, GameObject* parent) {
    auto* go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
}

struct Noter : engine::Behaviour {
    std::vector<std::string>* out = nullptr;
    void OnDisable() override {
        // out is set after AddComponent returns; a callback that comes earlier finds null and
        // writes nothing.
        if (out) out->push_back(name() + ".OnDisable");
    }
    void OnDestroy() override {
        if (out) out->push_back(name() + ".OnDestroy");
    }
};

TEST(Scene, FindByNameAndPathSeesActiveObjectsOnly) {
    testsupport::SteppedPlayer player;
    auto* root = GameObject::Create("root");
    auto* canvas = Child("Canvas", root);
    auto* layer = Child("Layer2", canvas);
    auto* hidden = Child("Hidden", root);
    Child("Inner", hidden);
    hidden->SetActive(false);

    EXPECT_EQ(GameObject::Find("root"), root);
    EXPECT_EQ(GameObject::Find("Layer2"), layer);
    EXPECT_EQ(GameObject::Find("root/Canvas/Layer2"), layer);
    EXPECT_EQ(GameObject::Find("/root/Canvas"), canvas);
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    // "Inner" was not switched off itself; its inactive parent is enough to hide it.
    EXPECT_EQ(GameObject::Find("Inner"), nullptr);
    EXPECT_EQ(GameObject::Find("root/Nope"), nullptr);
    // Transform::Find walks children by path and sees inactive ones.
    EXPECT_EQ(root->transform()->Find("Hidden/Inner")->name(), "Inner");
    EXPECT_EQ(root->transform()->Find("Canvas/Missing"), nullptr);
}

TEST(Scene, SiblingOrderAndHierarchyRules) {
    testsupport::SteppedPlayer player;
    auto* p = GameObject::Create("p");
    auto* a = Child("a", p);
    auto* b = Child("b", p);
    auto* c = Child("c", p);
    EXPECT_EQ(p->transform()->childCount(), 3);
    EXPECT_EQ(c->transform()->GetSiblingIndex(), 2);
    // The order goes from a, b, c to c, a, b. Index 99 is then clamped to the last place, which
    // gives c, b, a.
    c->transform()->SetAsFirstSibling();
    EXPECT_EQ(p->transform()->GetChild(0), c->transform());
    EXPECT_EQ(p->transform()->GetChild(1), a->transform());
    a->transform()->SetSiblingIndex(99);
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 2);
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 1);
    EXPECT_THROW(p->transform()->GetChild(3), std::out_of_range);

    engine::LogCapture log;
    p->transform()->SetParent(a->transform());  // a cycle
    EXPECT_EQ(p->transform()->parent(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cannot set the parent"));

    engine::LogCapture layerLog;
    a->set_layer(5);
    // Out of range and refused, so the layer keeps the 5 set before.
    a->set_layer(32);
    EXPECT_EQ(a->layer(), 5);
    EXPECT_TRUE(layerLog.Contains(engine::LogLevel::Error, "0..31"));

    engine::Object::DontDestroyOnLoad(a);  // not a root: refused with a warning
    EXPECT_FALSE(a->dontDestroyOnLoad());
    // Given a component, the call marks the game object it sits on.
    engine::Object::DontDestroyOnLoad(p->transform());
    EXPECT_TRUE(p->dontDestroyOnLoad());
}

TEST(Scene, WorldPlacementThroughParents) {
    testsupport::SteppedPlayer player;
    auto* p = GameObject::Create("p");
    Transform* pt = p->transform();
    pt->set_localPosition({10, 0, 0});
    pt->set_localEulerAngles({0, 0, 90});
    pt->set_localScale({2, 2, 2});
    auto* c = GameObject::Create("c");
    Transform* ct = c->transform();
    ct->set_position({1, 1, 0});
    // World (1, 1, 0) is (-9, 1, 0) as seen from the parent's position. Undoing the turn of 90
    // degrees gives (1, 9, 0), and halving for the scale gives (0.5, 4.5, 0). The child's own turn
    // becomes -90, which is read back as 270.
    ct->SetParent(pt, true);  // world placement kept
    ExpectNear(ct->position(), {1, 1, 0});
    ExpectNear(ct->localPosition(), {0.5f, 4.5f, 0});
    ExpectNear(ct->localScale(), {0.5f, 0.5f, 0.5f});
    ExpectNear(ct->localEulerAngles(), {0, 0, 270});
    ExpectNear(pt->TransformPoint({1, 0, 0}), {10, 2, 0});
    ExpectNear(pt->InverseTransformPoint({10, 2, 0}), {1, 0, 0});

    auto* d = GameObject::Create("d");
    d->transform()->set_localPosition({3, 0, 0});
    // The local (3, 0, 0) is doubled and turned to (0, 6, 0), then shifted by the parent's
    // position to (10, 6, 0).
    d->transform()->SetParent(pt, false);  // local placement kept
    ExpectNear(d->transform()->localPosition(), {3, 0, 0});
    ExpectNear(d->transform()->position(), {10, 6, 0});

    Quaternion q = Quaternion::Euler(30, 45, 60);
    Vector3 e = q.eulerAngles();
    ExpectNear(e, {30, 45, 60}, 1e-3f);
    // Pins the order of the turns: the one about z leaves the forward axis where it is, then x is
    // applied before y.
    ExpectNear(q * Vector3(0, 0, 1), Quaternion::AngleAxis(45, Vector3::up()) *
                                         (Quaternion::AngleAxis(30, Vector3::right()) * Vector3(0, 0, 1)));
}

TEST(Scene, WorldPlacementRoundTripsThroughRotatedAndScaledParents) {
    // Seeded random placements two levels deep (uniform scales, so the world
    // scale is exact): points map there and back, and a move under a new
    // parent keeps the world position, orientation and scale.
    testsupport::SteppedPlayer player;
    // The fixed seed makes a failing trial come up again in the next run.
    std::mt19937 rng(20261230);
    std::uniform_real_distribution<float> offset(-5, 5), angle(0, 360), scale(0.5f, 2);
    auto place = [&](Transform* t) {
        t->set_localPosition({offset(rng), offset(rng), offset(rng)});
        t->set_localEulerAngles({angle(rng), angle(rng), angle(rng)});
        float s = scale(rng);
        t->set_localScale({s, s, s});
    };
    for (int trial = 0; trial < 50; ++trial) {
        auto* top = GameObject::Create("top");
        auto* mid = Child("mid", top);
        auto* mover = GameObject::Create("mover");
        for (auto* go : {top, mid, mover}) place(go->transform());
        Transform* m = mid->transform();
        Vector3 p{offset(rng), offset(rng), offset(rng)};
        ExpectNear(m->InverseTransformPoint(m->TransformPoint(p)), p, 1e-3f);
        // The same mapping done by hand: scale, rotate and shift bring the point into the parent's
        // space, and the parent does the rest.
        ExpectNear(m->TransformPoint(p),
                   top->transform()->TransformPoint(m->localRotation() * Vector3::Scale(m->localScale(), p) +
                                                    m->localPosition()),
                   1e-3f);

        Transform* t = mover->transform();
        Vector3 worldPos = t->position();
        Quaternion worldRot = t->rotation();
        Vector3 worldScale = t->lossyScale();
        t->SetParent(m, true);
        ExpectNear(t->position(), worldPos, 1e-3f);
        // Compares turned axes and not quaternion components, because q and -q stand for the same
        // orientation. Forward and up together determine it.
        ExpectNear(t->rotation() * Vector3::forward(), worldRot * Vector3::forward(), 1e-4f);
        ExpectNear(t->rotation() * Vector3::up(), worldRot * Vector3::up(), 1e-4f);
        ExpectNear(t->lossyScale(), worldScale, 1e-4f);
        ExpectNear(t->TransformPoint({1, 2, 3}), worldPos + worldRot * Vector3::Scale(worldScale, {1, 2, 3}),
                   1e-3f);
        // Takes mid along, and with it the mover, which is its child by now, so a trial leaves no
        // objects to the next.
        engine::Object::DestroyImmediate(top);
    }
}

TEST(Scene, RectTransformPlacement) {
    testsupport::SteppedPlayer player;
    auto* canvas = GameObject::Create("Canvas");
    auto* crt = canvas->AddComponent<engine::RectTransform>();
    // Adding a RectTransform replaces the object's plain transform; the two do not stand side by
    // side.
    ASSERT_EQ(canvas->transform(), crt);
    crt->set_sizeDelta({800, 600});
    EXPECT_EQ(crt->rect(), engine::Rect(-400, -300, 800, 600));

    auto* panel = GameObject::Create("Panel");
    auto* prt = panel->AddComponent<engine::RectTransform>();
    prt->SetParent(crt, false);
    // Stretch horizontally along the top edge, 20 px inset on each side, 50 high.
    prt->set_anchorMin({0, 1});
    prt->set_anchorMax({1, 1});
    prt->set_pivot({0.5f, 1});
    // The size is added to the span of the anchors: 800 - 40 = 760 wide, and 0 + 50 = 50 high as
    // both anchors lie on the top edge. With the pivot in the middle of its top edge, the
    // rectangle starts at (-380, -50). Its local y is the canvas's top edge at 300 plus the
    // anchored -10, so 290.
    prt->set_sizeDelta({-40, 50});
    prt->set_anchoredPosition({0, -10});
    EXPECT_EQ(prt->rect(), engine::Rect(-380, -50, 760, 50));
    ExpectNear(prt->localPosition(), {0, 290, 0});
    // The other way round: 280 lies 20 below the top edge at 300, so the anchored position becomes
    // (5, -20).
    prt->set_localPosition({5, 280, 1});
    EXPECT_EQ(prt->anchoredPosition(), Vector2(5, -20));
    // The width follows the new span: 1000 - 40 = 960.
    crt->set_sizeDelta({1000, 600});  // the anchored position stays, the rectangle follows
    EXPECT_EQ(prt->rect().width, 960.0f);
    EXPECT_EQ(prt->anchoredPosition(), Vector2(5, -20));

    // Converting keeps parent, children and placement.
    auto* plain = GameObject::Create("plain");
    plain->transform()->set_localPosition({7, 8, 0});
    plain->transform()->SetParent(crt, false);
    auto* kid = Child("kid", plain);
    auto* rt = plain->AddComponent<engine::RectTransform>();
    EXPECT_EQ(rt->parent(), crt);
    EXPECT_EQ(rt->GetChild(0), kid->transform());
    // The child must point to the new transform and not to the one that was replaced.
    EXPECT_EQ(kid->transform()->parent(), rt);
    ExpectNear(rt->localPosition(), {7, 8, 0});
    // A second request returns the existing component and adds nothing.
    EXPECT_EQ(plain->AddComponent<engine::RectTransform>(), rt);
}

TEST(Scene, DeferredAndImmediateDestroyWithStaleHandles) {
    testsupport::SteppedPlayer player;
    std::vector<std::string> events;
    auto* parent = GameObject::Create("parent");
    auto* child = Child("child", parent);
    parent->AddComponent<Noter>()->out = &events;
    child->AddComponent<Noter>()->out = &events;
    Ref<GameObject> parentRef = parent;
    Ref<Noter> childNoter = child->GetComponent<Noter>();
    Ref<Transform> childTransform = child->transform();

    engine::Object::Destroy(parent);
    EXPECT_TRUE(parentRef) << "Destroy waits for the end of the frame";
    EXPECT_TRUE(events.empty());
    player.Step(0.01);
    // The whole subtree is disabled before the first OnDestroy runs, and the parent comes before
    // the child in both passes.
    EXPECT_EQ(events, (std::vector<std::string>{"parent.OnDisable", "child.OnDisable", "parent.OnDestroy",
                                                "child.OnDestroy"}));
    EXPECT_FALSE(parentRef);
    EXPECT_EQ(parentRef.Get(), nullptr);
    EXPECT_TRUE(childNoter == nullptr);
    EXPECT_EQ(childTransform.Get(), nullptr);
    // assigned() stays true after the destroy, which tells a handle whose object is gone from one
    // that was never set.
    EXPECT_TRUE(childTransform.assigned());
    // Catches by hand, because the test looks into the error for the name of the lost type.
    try {
        childNoter->set_enabled(true);
        FAIL() << "expected MissingReferenceError";
    } catch (const engine::MissingReferenceError& e) {
        EXPECT_EQ(e.typeName(), "Noter");
        EXPECT_NE(std::string(e.what()).find("'Noter' has been destroyed"), std::string::npos) << e.what();
    }
    Ref<GameObject> never;
    // A handle that was never set throws the same error type on access.
    EXPECT_THROW(never->name(), engine::MissingReferenceError);
    EXPECT_EQ(player.scene().objectCount(), 0u);

    // A new object may reuse the slot; old handles still do not see it.
    auto* fresh = GameObject::Create("fresh");
    EXPECT_EQ(parentRef.Get(), nullptr);
    EXPECT_NE(Ref<GameObject>(fresh), parentRef);

    // Immediate destroy of a component; the transform cannot go alone.
    events.clear();
    auto* noter = fresh->AddComponent<Noter>();
    noter->out = &events;
    Ref<Noter> noterRef = noter;
    engine::Object::DestroyImmediate(noter);
    EXPECT_EQ(events, (std::vector<std::string>{"fresh.OnDisable", "fresh.OnDestroy"}));
    EXPECT_FALSE(noterRef);
    EXPECT_EQ(fresh->GetComponent<Noter>(), nullptr);
    engine::LogCapture log;
    engine::Object::DestroyImmediate(fresh->transform());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Transform"));
    EXPECT_NE(fresh->transform(), nullptr);

    // A delayed destroy waits for that much game time.
    engine::Object::Destroy(fresh, 0.05f);
    // Two frames make 0.04 s, short of the 0.05 s delay; the third brings 0.06 s and the object
    // goes.
    player.StepFrames(2, 0.02);
    EXPECT_NE(player.scene().Find("fresh"), nullptr);
    player.Step(0.02);
    EXPECT_EQ(player.scene().Find("fresh"), nullptr);
}

TEST(Scene, DestroyDuringUpdateIsSafe) {
    // Each killer destroys the next object at once and itself at the end of the frame.
    struct Killer : engine::Behaviour {
        Ref<GameObject> victim;
        int* updates = nullptr;
        void Update() override {
            ++*updates;
            // c has no victim, so this call is also made with null.
            engine::Object::DestroyImmediate(victim.Get());
            // Deferred to the end of the frame, so the behaviour still exists for the line that
            // follows.
            engine::Object::Destroy(gameObject());
            // A spawned killer gets no update in the frame that creates it. The count therefore
            // stops at 2 in the first frame, and the two new ones bring it to 4 in the second.
            GameObject::Create("spawned")->AddComponent<Killer>()->updates = updates;
        }
    };
    testsupport::SteppedPlayer player;
    int updates = 0;
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    auto* c = GameObject::Create("c");
    auto* ka = a->AddComponent<Killer>();
    ka->victim = b;
    ka->updates = &updates;
    auto* kb = b->AddComponent<Killer>();
    // Never acted on: a destroys b before b's turn, which is why c still gets its update.
    kb->victim = c;
    kb->updates = &updates;
    c->AddComponent<Killer>()->updates = &updates;
    player.Step(0.01);
    EXPECT_EQ(updates, 2) << "a runs, b is gone before its turn, c runs";
    EXPECT_EQ(player.scene().rootCount(), 2u) << "the two spawned objects";
    player.Step(0.01);
    EXPECT_EQ(updates, 4);
}

TEST(Scene, TeardownCallbacksThatDestroyOrMoveOtherObjectsAreSafe) {
    // A child's OnDestroy destroys its grandparent at once and tries to move a
    // sibling away.
    struct Meddler : engine::Behaviour {
        Ref<GameObject> destroyNow;
        Ref<Transform> moveAway;
        std::vector<std::string>* out = nullptr;
        void OnDestroy() override {
            out->push_back(name() + ".OnDestroy");
            // The sibling goes down with mid all the same; the final object count has no room for
            // it.
            if (Transform* t = moveAway.Get()) t->SetParent(nullptr);
            // Asks for an ancestor of the tree that is already being torn down. That destroy is
            // carried out once mid is finished, so the callback can still use its own name
            // afterwards.
            engine::Object::DestroyImmediate(destroyNow.Get());
            out->push_back(name() + ".OnDestroy done");
        }
    };
    testsupport::SteppedPlayer player;
    std::vector<std::string> events;
    auto* top = GameObject::Create("top");
    auto* mid = Child("mid", top);
    auto* leaf = Child("leaf", mid);
    auto* sibling = Child("sibling", mid);
    auto* other = GameObject::Create("other");
    auto* m = leaf->AddComponent<Meddler>();
    m->out = &events;
    m->destroyNow = top;
    m->moveAway = sibling->transform();
    engine::LogCapture log;
    engine::Object::DestroyImmediate(mid);
    // Two destroys cover leaf, yet its callback runs once and to its end.
    EXPECT_EQ(events, (std::vector<std::string>{"leaf.OnDestroy", "leaf.OnDestroy done"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "being destroyed"));
    EXPECT_EQ(player.scene().rootCount(), 1u) << "top went right after mid; other stays";
    EXPECT_EQ(player.scene().objectCount(), 1u);
    EXPECT_EQ(GameObject::Find("other"), other);
}

TEST(Scene, EmptyingTheSceneFromAnUpdateEndsTheWalkCleanly) {
    struct Clearer : engine::Behaviour {
        int* updates = nullptr;
        void Update() override {
            // Counted first, because DestroyAll also destroys the behaviour that is running;
            // nothing of it is used after that call.
            ++*updates;
            gameObject()->scene()->DestroyAll();
        }
    };
    testsupport::SteppedPlayer player;
    int updates = 0;
    // The first clearer to run empties the scene, so the other two get no update and the count
    // stays at 1.
    for (int i = 0; i < 3; ++i) GameObject::Create("c")->AddComponent<Clearer>()->updates = &updates;
    player.Step(0.01);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(player.scene().objectCount(), 0u);
    // The emptied scene still takes new objects and updates them.
    GameObject::Create("again")->AddComponent<Clearer>()->updates = &updates;
    player.Step(0.01);
    EXPECT_EQ(updates, 2);
}

TEST(Scene, AddComponentGivesNullForAComponentThatDestroysItselfAtOnce) {
    struct Gone : engine::Behaviour {
        bool object = false;
        void Awake() override {
            // Awake runs inside AddComponent, so the component is gone before the call can hand it
            // out; the caller gets null and no dangling pointer.
            if (!object) engine::Object::DestroyImmediate(this);
        }
        void OnEnable() override {
            if (object) engine::Object::DestroyImmediate(gameObject());
        }
    };
    struct GoesWithObject : Gone {
        // Set in the constructor, since a value assigned after AddComponent would come too late
        // for Awake and OnEnable.
        GoesWithObject() { object = true; }
    };
    testsupport::SteppedPlayer player;
    auto* go = GameObject::Create("host");
    EXPECT_EQ(go->AddComponent<Gone>(), nullptr);
    EXPECT_EQ(go->GetComponent<Gone>(), nullptr);
    // The one component left is the transform.
    EXPECT_EQ(go->componentCount(), 1u);
    EXPECT_EQ(go->AddComponent<GoesWithObject>(), nullptr);
    EXPECT_EQ(player.scene().objectCount(), 0u);
    // Runs a frame over the emptied scene, where a component still listed for updates would be
    // reached after its end.
    player.Step(0.01);
}

TEST(Scene, ATeardownNeverLeavesAParentListingADeletedChild) {
    // Component destructors run while the subtree goes away, children first;
    // one that walks the hierarchy from the top must find only live objects.
    struct Walker : engine::Behaviour {
        Ref<GameObject> top;
        // The destructor writes through this without a check once top resolves, so a test that
        // sets top must set seen too.
        std::vector<std::string>* seen = nullptr;
        ~Walker() override {
            // top still resolves here: its own deletion comes after that of its children, which is
            // why its name is the one entry expected.
            if (GameObject* t = top.Get())
                for (Transform* tr : t->GetComponentsInChildren<Transform>(true)) seen->push_back(tr->name());
        }
    };
    testsupport::SteppedPlayer player;
    std::vector<std::string> seen;
    auto* top = GameObject::Create("top");
    auto* a = Child("a", top);
    Child("a1", a);
    Child("b", top);
    auto* w = a->AddComponent<Walker>();
    w->top = top;
    w->seen = &seen;
    engine::Object::DestroyImmediate(top);
    // b and a1 went before a; a itself is off the list while it goes.
    EXPECT_EQ(seen, (std::vector<std::string>{"top"}));
    EXPECT_EQ(player.scene().objectCount(), 0u);
}

}  // namespace
