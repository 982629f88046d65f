/*
 * Records the callbacks of behaviours as text and compares whole sequences, so a wrong order fails
 * just like a missing or extra call. Recorders write through a global pointer to the fixture's
 * list, and Take hands over that list and empties it, so a check covers only what happened since
 * the previous Take. The tests go through waking, enabling, reparenting, broadcasts, spawning,
 * exceptions, lookups and callbacks that destroy the whole scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/SteppedPlayer.h"

namespace {

using engine::GameObject;

// AddComponent creates the recorders without arguments, so they find the current test's list
// through this global. While it is null, events are dropped.
std::vector<std::string>* g_events = nullptr;
bool g_recordFixed = false;  // most tests leave fixed steps out of the record

// Records each callback as "<object>.<Callback>".
class Recorder : public engine::Behaviour {
public:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override {
        if (g_recordFixed) Note("FixedUpdate");
    }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const char* what) {
        if (g_events) g_events->push_back(name() + "." + what);
    }
};

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { g_events = &events; }
    void TearDown() override {
        // Cleared before the fixture's members go away, so callbacks made while the player is
        // being destroyed note nothing.
        g_events = nullptr;
        g_recordFixed = false;
    }
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    std::vector<std::string> events;
    testsupport::SteppedPlayer player;
};

using Events = std::vector<std::string>;

TEST_F(Lifecycle, AwakeAndOnEnableInsideAddComponentThenStartBeforeFirstUpdate) {
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B");
    g_recordFixed = true;
    a->AddComponent<Recorder>();
    EXPECT_EQ(Take(), (Events{"A.Awake", "A.OnEnable"}));
    b->AddComponent<Recorder>();
    EXPECT_EQ(Take(), (Events{"B.Awake", "B.OnEnable"}));

    player.Step(0.02);  // exactly one fixed step
    // Each phase runs over all behaviours before the next begins, and both Starts come ahead of
    // even the first FixedUpdate.
    EXPECT_EQ(Take(), (Events{"A.Start", "B.Start", "A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.Update",
                              "A.LateUpdate", "B.LateUpdate"}));
    player.Step(0.01);  // no fixed step this frame
    EXPECT_EQ(Take(), (Events{"A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectWakesWhenActivated) {
    auto* parent = GameObject::Create("P");
    auto* child = GameObject::Create("C");
    child->transform()->SetParent(parent->transform());
    parent->SetActive(false);
    // The child gets its component before the parent on purpose: order of adding (C, P) and order
    // in the tree (P, C) then differ, and the checks below can tell which one a phase follows.
    child->AddComponent<Recorder>();
    parent->AddComponent<Recorder>();
    // On an inactive object AddComponent does not even call Awake; it is held back until the
    // object first becomes active.
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());

    player.Step(0.01);
    EXPECT_TRUE(Take().empty()) << "nothing runs on inactive objects";

    parent->SetActive(true);
    // Activation calls go down the tree from the parent, and each object gets both of its calls
    // before the next one's turn.
    EXPECT_EQ(Take(), (Events{"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable"}));
    player.Step(0.01);
    // Starts follow the order of enabling; frame calls the order of adding.
    EXPECT_EQ(Take(), (Events{"P.Start", "C.Start", "C.Update", "P.Update", "C.LateUpdate", "P.LateUpdate"}));

    parent->SetActive(false);
    EXPECT_EQ(Take(), (Events{"P.OnDisable", "C.OnDisable"}));
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Events{"P.OnEnable", "C.OnEnable"})) << "Awake and Start run once only";
    player.Step(0.01);
    EXPECT_EQ(Take(), (Events{"C.Update", "P.Update", "C.LateUpdate", "P.LateUpdate"}));
}

TEST_F(Lifecycle, EnabledFlagAndReparentingUnderInactiveParent) {
    auto* a = GameObject::Create("A");
    auto* r = a->AddComponent<Recorder>();
    r->set_enabled(false);
    // Awake and OnEnable already ran inside AddComponent, so disabling afterwards adds an
    // OnDisable at once, without waiting for a frame.
    EXPECT_EQ(Take(), (Events{"A.Awake", "A.OnEnable", "A.OnDisable"}));
    player.Step(0.01);
    EXPECT_TRUE(Take().empty()) << "a disabled behaviour does not start";
    r->set_enabled(true);
    player.Step(0.01);
    // OnEnable comes from set_enabled itself; Start, still owed from before, follows in the next
    // step.
    EXPECT_EQ(Take(), (Events{"A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}));

    auto* hidden = GameObject::Create("H");
    hidden->SetActive(false);
    // Only the parent is inactive here, but what counts is the state in the hierarchy, so moving
    // under it disables the behaviour at once. Moving back to the root enables it again without a
    // second Awake.
    a->transform()->SetParent(hidden->transform());
    EXPECT_EQ(Take(), (Events{"A.OnDisable"}));
    EXPECT_FALSE(a->activeInHierarchy());
    a->transform()->SetParent(nullptr);
    EXPECT_EQ(Take(), (Events{"A.OnEnable"}));
}

TEST_F(Lifecycle, BroadcastsReachActiveEnabledBehavioursOnly) {
    GameObject::Create("A")->AddComponent<Recorder>();
    auto* off = GameObject::Create("Off");
    off->AddComponent<Recorder>();
    off->SetActive(false);
    // Drops the events of the setup, including Off's OnDisable.
    Take();
    player.loop().SendApplicationPause(true);
    player.loop().SendApplicationFocus(false);
    player.loop().Shutdown();
    // Quit goes out before anything is torn down. Off gets none of the broadcasts and no
    // OnDisable, having had that when it was switched off, but it did wake once and so is still
    // owed its OnDestroy.
    EXPECT_EQ(Take(), (Events{"A.Pause(true)", "A.Focus(false)", "A.Quit", "A.OnDisable", "A.OnDestroy",
                              "Off.OnDestroy"}));
    EXPECT_EQ(player.scene().objectCount(), 0u);
}

TEST_F(Lifecycle, ComponentsAddedDuringCallbacksStartInTheRightFrame) {
    struct Spawner : engine::Behaviour {
        void Start() override { gameObject()->AddComponent<Recorder>(); }  // started in the same Start step
        void Update() override {
            // Without the flag every frame would create another Late.
            if (!spawned) {
                spawned = true;
                GameObject::Create("Late")->AddComponent<Recorder>();  // starts next frame
            }
        }
        bool spawned = false;
    };
    GameObject::Create("S")->AddComponent<Spawner>();
    player.Step(0.01);
    // Only recorders write events, so the S lines come from the Recorder that Spawner added, not
    // from Spawner. Spawner was added earlier and updates first, which puts Late's waking before
    // S.Update. Late then gets no LateUpdate in this frame, as it has not started yet.
    EXPECT_EQ(Take(), (Events{"S.Awake", "S.OnEnable", "S.Start", "Late.Awake", "Late.OnEnable", "S.Update",
                              "S.LateUpdate"}));
    player.Step(0.01);
    EXPECT_EQ(Take(), (Events{"Late.Start", "S.Update", "Late.Update", "S.LateUpdate", "Late.LateUpdate"}));
}

TEST_F(Lifecycle, ExceptionInOneUpdateDoesNotStopTheOthers) {
    struct Faulty : engine::Behaviour {
        void Update() override { throw std::runtime_error("boom"); }
    };
    engine::LogCapture log;
    GameObject::Create("A")->AddComponent<Recorder>();
    // Placed between A and B, so that B's calls prove the pass goes on after the throw.
    GameObject::Create("F")->AddComponent<Faulty>();
    GameObject::Create("B")->AddComponent<Recorder>();
    Take();
    player.Step(0.01);
    player.Step(0.01);
    EXPECT_EQ(Take(), (Events{"A.Start", "B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate",
                              "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
    auto errors = log.Lines(engine::LogLevel::Exception);
    // One line per frame: a behaviour that throws is not disabled and throws again in the next
    // frame.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Faulty.Update"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
}

TEST_F(Lifecycle, AddAndFindComponentsByRegisteredName) {
    engine::ComponentRegistry::Instance().Register<Recorder>("Recorder");
    auto* go = GameObject::Create("N");
    engine::LogCapture log;
    // An unknown name gives null and an error line, not an exception.
    EXPECT_EQ(go->AddComponent("NoSuchThing"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NoSuchThing"));
    engine::Component* c = go->AddComponent("Recorder");
    ASSERT_NE(dynamic_cast<Recorder*>(c), nullptr);
    EXPECT_EQ(Take(), (Events{"N.Awake", "N.OnEnable"}));
    EXPECT_EQ(go->GetComponent("Recorder"), c);
    // The transform can be looked up by name although this test registers only Recorder.
    EXPECT_EQ(go->GetComponent("Transform"), go->transform());
    EXPECT_EQ(go->GetComponent("Unknown"), nullptr);
}

TEST_F(Lifecycle, GetComponentsInChildrenIsPreOrderSelfFirst) {
    auto* root = GameObject::Create("root");
    auto* a = GameObject::Create("a");
    auto* a1 = GameObject::Create("a1");
    auto* b = GameObject::Create("b");
    a->transform()->SetParent(root->transform());
    a1->transform()->SetParent(a->transform());
    b->transform()->SetParent(root->transform());
    // Added in exactly the reverse of the expected order, so the result can only come from walking
    // the tree and not from the order of adding.
    for (auto* go : {b, a1, a, root}) go->AddComponent<Recorder>();
    auto* extra = root->AddComponent<Recorder>();
    a->SetActive(false);

    auto names = [](const std::vector<Recorder*>& list) {
        std::vector<std::string> out;
        for (auto* r : list) out.push_back(r->name());
        return out;
    };
    // Passing true includes inactive objects. Without it a drops out and takes a1 along, although
    // a1's own flag is still on. The root appears twice because it has two recorders.
    EXPECT_EQ(names(root->GetComponentsInChildren<Recorder>(true)), (Events{"root", "root", "a", "a1", "b"}));
    EXPECT_EQ(names(root->GetComponentsInChildren<Recorder>()), (Events{"root", "root", "b"}));
    EXPECT_EQ(root->GetComponents<Recorder>().size(), 2u);
    EXPECT_EQ(root->GetComponents<Recorder>()[1], extra);
    // The search begins with the object itself, but a1 is inactive through its parent, so even its
    // own recorder is not found without the flag.
    EXPECT_EQ(a1->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(a1->GetComponentInChildren<Recorder>(true)->name(), "a1");
    EXPECT_EQ(extra->GetComponent<engine::Transform>(), root->transform());
}

TEST_F(Lifecycle, ABroadcastHandlerThatEmptiesTheSceneEndsTheBroadcastCleanly) {
    // The first handler tears the scene down and builds a new one: the new
    // behaviours did not exist when the pause was sent and do not get it.
    struct Rebuilder : engine::Behaviour {
        void OnApplicationPause(bool) override {
            // This destroys the running behaviour's own object too. What follows uses no member,
            // only locals and static calls.
            gameObject()->scene()->DestroyAll();
            for (const char* n : {"N1", "N2", "N3"}) GameObject::Create(n)->AddComponent<Recorder>();
        }
    };
    // Three of them, so a broadcast that went on after the first handler would rebuild again and
    // leave extra waking lines in the record.
    for (int i = 0; i < 3; ++i) GameObject::Create("R")->AddComponent<Rebuilder>();
    player.loop().SendApplicationPause(true);
    EXPECT_EQ(Take(),
              (Events{"N1.Awake", "N1.OnEnable", "N2.Awake", "N2.OnEnable", "N3.Awake", "N3.OnEnable"}));
    player.loop().SendApplicationPause(false);
    // The new behaviours are ordinary receivers from the next broadcast on.
    EXPECT_EQ(Take(), (Events{"N1.Pause(false)", "N2.Pause(false)", "N3.Pause(false)"}));
}

TEST_F(Lifecycle, StartAndDestroyCallbacksThatEmptyTheSceneStillStartWhatComesNext) {
    // A Start that rebuilds the scene: the new behaviour still gets its Start.
    struct RebuildOnStart : engine::Behaviour {
        void Start() override {
            gameObject()->scene()->DestroyAll();
            GameObject::Create("New")->AddComponent<Recorder>();
        }
    };
    // An OnDestroy that empties the scene: everything goes once the running
    // teardown is over.
    struct EmptyOnDestroy : engine::Behaviour {
        void OnDestroy() override { gameObject()->scene()->DestroyAll(); }
    };
    GameObject::Create("R")->AddComponent<RebuildOnStart>();
    player.Step(0.01);
    // Created during the Start step, New still starts and updates in this very frame, unlike an
    // object created during Update, which waits for the next.
    EXPECT_EQ(Take(), (Events{"New.Awake", "New.OnEnable", "New.Start", "New.Update", "New.LateUpdate"}));

    auto* doomed = GameObject::Create("E");
    doomed->AddComponent<EmptyOnDestroy>();
    GameObject::Create("Other")->AddComponent<Recorder>();
    Take();
    engine::LogCapture log;
    engine::Object::DestroyImmediate(doomed);
    // New is left over from the first part, so both remaining recorders must go. Everything is
    // gone by the time DestroyImmediate returns, with no further step. E has no Recorder and
    // leaves no lines.
    EXPECT_EQ(Take(), (Events{"New.OnDisable", "New.OnDestroy", "Other.OnDisable", "Other.OnDestroy"}));
    EXPECT_EQ(player.scene().objectCount(), 0u);
    // The nested DestroyAll meets E while it is already being destroyed, and that must not be
    // logged as an error.
    EXPECT_TRUE(log.Lines(engine::LogLevel::Error).empty());
}

}  // namespace
