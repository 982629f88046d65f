/*
 * Checks how the controller routes named notices to views and commands. A notice goes to the
 * command registered under its name if there is one, and otherwise to the views that asked for
 * that name, in the order in which the views first registered. Recording views and commands write
 * to one shared list, so each test can compare the full sequence of calls. Sending is synchronous,
 * so handlers may send, register or destroy views in the middle of a delivery.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "frame/mvc/managers/View.h"
#include "frame/mvc/notices/Controller.h"
#include "frame/mvc/notices/ControllerCommand.h"
#include "frame/mvc/notices/Message.h"
#include "support/SteppedPlayer.h"

namespace {

using DravikGame::CommandOf;
using DravikGame::Controller;
using DravikGame::IMessage;
using DravikGame::IView;
using DravikGame::Message;

// Every call of every recording view and command, in order: "who:notice".
std::vector<std::string> g_calls;

struct RecordingView : IView {
    explicit RecordingView(std::string n) : name(std::move(n)) {}
    void OnMessage(IMessage& message) override { g_calls.push_back(name + ":" + message.Name()); }
    std::string name;
};

// Counts its own constructions. The counter is static and outlives a test, so a test that reads it
// sets it to zero first.
struct CountingCommand : DravikGame::ControllerCommand {
    static inline int made = 0;
    CountingCommand() { ++made; }
    void Execute(IMessage& message) override { g_calls.push_back("command:" + message.Name()); }
};

// A view component; it may destroy another view when it receives a notice.
class SceneView : public DravikGame::View {
public:
    void OnMessage(IMessage& message) override {
        g_calls.push_back(gameObject()->name() + ":" + message.Name());
        // DestroyImmediate takes effect inside the handler, while the controller is still
        // delivering the same notice.
        if (victim != nullptr) engine::Object::DestroyImmediate(victim);
    }
    engine::Object* victim = nullptr;
};

class ControllerTest : public ::testing::Test {
protected:
    // The list is global, so entries of an earlier test would otherwise show up in this one.
    void SetUp() override { g_calls.clear(); }
    void Send(const std::string& name) {
        // The notice lives on the stack, which is enough because every handler has finished when
        // ExecuteCommand returns.
        Message notice(name);
        controller.ExecuteCommand(notice);
    }
    Controller controller;
};

TEST_F(ControllerTest, NoticesReachTheViewsRegisteredForTheirNameInRegistrationOrder) {
    RecordingView a("a"), b("b"), c("c");
    controller.RegisterViewCommand(&b, {"UpdateTips", "CHECK_PROGRESS"});
    controller.RegisterViewCommand(&a, {"CHECK_PROGRESS"});
    controller.RegisterViewCommand(&c, {"UNWANTED_UPDATE"});
    // A later registration of b keeps b's place.
    controller.RegisterViewCommand(&b, {"UNWANTED_UPDATE"});

    Send("CHECK_PROGRESS");
    Send("UNWANTED_UPDATE");
    Send("NewVersion_TIPS");  // nobody: dropped without a message
    // b comes before a because it registered first. It also comes before c for UNWANTED_UPDATE,
    // although c asked for that name earlier: the order belongs to the view, not to the name.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b:CHECK_PROGRESS", "a:CHECK_PROGRESS", "b:UNWANTED_UPDATE",
                                                 "c:UNWANTED_UPDATE"}));
}

TEST_F(ControllerTest, RegisteringAndRemovingNames) {
    RecordingView v("v"), w("w");
    controller.RegisterViewCommand(&v, {"A", "B"});
    // For a view that is already known, only new names are added at the end, so "B" and "A" are
    // skipped and "C" follows.
    controller.RegisterViewCommand(&v, {"B", "C", "A"});
    EXPECT_EQ(controller.ViewNames(&v), (std::vector<std::string>{"A", "B", "C"}));

    // A new view takes its names as given, duplicates included; removal takes
    // the first occurrence of each name.
    controller.RegisterViewCommand(&w, {"X", "X", "Y"});
    // One of the two "X" entries goes; "Z" was never registered and is ignored.
    controller.RemoveViewCommand(&w, {"X", "Z"});
    EXPECT_EQ(controller.ViewNames(&w), (std::vector<std::string>{"X", "Y"}));

    controller.RemoveViewCommand(&v, {"A", "B", "C"});
    // A view without names stays registered, so having a view and delivering to it are separate
    // questions.
    EXPECT_TRUE(controller.HasView(&v));
    EXPECT_TRUE(controller.ViewNames(&v).empty());
    Send("A");
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(ControllerTest, ACommandTakesTheNoticeFromTheViewsWithAFreshInstanceEachTime) {
    RecordingView v("v");
    controller.RegisterViewCommand(&v, {"N"});
    CountingCommand::made = 0;
    // The factory is registered, not an object, so each send constructs a new command: two sends,
    // two constructions. The view registered for the same name hears nothing meanwhile.
    controller.RegisterCommand("N", CommandOf<CountingCommand>());
    EXPECT_TRUE(controller.HasCommand("N"));
    Send("N");
    Send("N");
    EXPECT_EQ(CountingCommand::made, 2);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"command:N", "command:N"}));

    controller.RemoveCommand("N");
    EXPECT_FALSE(controller.HasCommand("N"));
    Send("N");
    // With the command gone, the same notice reaches the view again, whose registration was kept
    // throughout.
    EXPECT_EQ(g_calls.back(), "v:N");
}

TEST_F(ControllerTest, AViewMayRegisterAndSendFromItsHandler) {
    // Registers another view and sends a second notice from inside its own handler, so the
    // controller is entered again before the first delivery ends. The later view is a member and
    // lives as long as this one.
    struct Chaining : IView {
        Controller* c = nullptr;
        RecordingView later{"later"};
        void OnMessage(IMessage& message) override {
            g_calls.push_back("chain:" + message.Name());
            if (message.Name() == "first") {
                c->RegisterViewCommand(&later, {"second"});
                Message next("second");
                c->ExecuteCommand(next);
            }
        }
    } chaining;
    chaining.c = &controller;
    controller.RegisterViewCommand(&chaining, {"first"});
    Send("first");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"chain:first", "later:second"}));
}

TEST_F(ControllerTest, ADestroyedViewIsNeverCalledAndIsDropped) {
    testsupport::SteppedPlayer player;
    auto* first = engine::GameObject::Create("first")->AddComponent<SceneView>();
    auto* second = engine::GameObject::Create("second")->AddComponent<SceneView>();
    auto* third = engine::GameObject::Create("third")->AddComponent<SceneView>();
    for (auto* v : {first, second, third}) controller.RegisterViewCommand(v, {"N"});

    // The first view destroys the second while the notice is on its way.
    first->victim = second->gameObject();
    Send("N");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"first:N", "third:N"}));

    first->victim = nullptr;
    // Destroy only marks the object, in contrast to DestroyImmediate above, so a frame has to end
    // before the view is gone.
    engine::Object::Destroy(third->gameObject());
    player.Step();  // deferred destroy at the end of the frame
    g_calls.clear();
    Send("N");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"first:N"}));
    // The destroyed view has lost its entry, while the living one keeps its registration.
    EXPECT_FALSE(controller.HasView(third));
    EXPECT_TRUE(controller.HasView(first));
}

TEST(MessageTest, TextForm) {
    // An absent body and an absent type are both written as "null".
    EXPECT_EQ(Message("UpdateTips").ToString(), "Notification Name: UpdateTips\nBody:null\nType:null");
    EXPECT_EQ(Message("UpdateTips", std::string("retry"), "text").ToString(),
              "Notification Name: UpdateTips\nBody:retry\nType:text");
    // A boolean body is written with a capital letter, and the float below in its short form.
    EXPECT_EQ(Message("N", true).ToString(), "Notification Name: N\nBody:True\nType:null");
    EXPECT_EQ(Message("N", 0.5f).ToString(), "Notification Name: N\nBody:0.5\nType:null");
}

}  // namespace
