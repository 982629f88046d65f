#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "brevin/core/state/State.h"
#include "brevin/engine/EngineLua.h"
#include "engine/scene/GameObject.h"
#include "frame/mvc/facade/AppFacade.h"
#include "frame/mvc/managers/View.h"
#include "frame/mvc/notices/ControllerCommand.h"
#include "frame/mvc/notices/Message.h"
#include "frame/net/ByteBuffer.h"
#include "frame/net/SocketCommand.h"
#include "frame/net/SocketLua.h"
#include "frame/startup/HostLua.h"
#include "frame/util/Util.h"
#include "support/SteppedPlayer.h"

namespace {

using DravikGame::AppFacade;
using DravikGame::Message;

AppFacade& facade() {
    return DravikGame::SingleT<AppFacade>::Instance();
}

// A command that takes its notices away from the views.
struct Swallow : DravikGame::ControllerCommand {
    void Execute(DravikGame::IMessage&) override { ++count; }
    static inline int count = 0;
};

// A view component that registers for its names when it starts, as the update
// panel does, and keeps every notice it receives.
class PanelView : public DravikGame::View {
public:
    std::vector<std::string> names{"UpdateTips", "CHECK_PROGRESS"};
    std::vector<std::string> received;
    std::any lastBody;
    void OnMessage(DravikGame::IMessage& message) override {
        received.push_back(message.Name());
        lastBody = message.Body();
    }

protected:
    void Start() override {
        RemoveMessage(this, names);
        RegisterMessage(this, names);
    }
};

TEST(NoticeTest, TheFacadeCarriesNoticesToViewsThatRegisteredThroughTheirBase) {
    testsupport::SteppedPlayer player;
    auto* panel = engine::GameObject::Create("UpdatePanel")->AddComponent<PanelView>();
    player.Step();

    facade().SendMessageCommand("UpdateTips", std::string("Network error"));
    facade().SendMessageCommand("UNWANTED_UPDATE", std::string("Download successful!"));
    facade().SendMessageCommand("CHECK_PROGRESS", std::vector<float>{0.5f, 1.0f, 2.0f});
    EXPECT_EQ(panel->received, (std::vector<std::string>{"UpdateTips", "CHECK_PROGRESS"}));
    EXPECT_EQ(std::any_cast<std::vector<float>>(panel->lastBody), (std::vector<float>{0.5f, 1.0f, 2.0f}));

    // A name with a command goes to the command only.
    Swallow::count = 0;  // counted from here, also when the test runs again in the same process
    facade().RegisterMultiCommand(DravikGame::CommandOf<Swallow>(), {"UpdateTips", "Other"});
    EXPECT_TRUE(facade().HasCommand("Other"));
    facade().SendMessageCommand("UpdateTips", std::string("again"));
    EXPECT_EQ(Swallow::count, 1);
    facade().RemoveMultiCommand({"UpdateTips", "Other"});
    EXPECT_FALSE(facade().HasCommand("UpdateTips"));
    facade().SendMessageCommand("UpdateTips", std::string("now the view"));
    EXPECT_EQ(panel->received.back(), "UpdateTips");
    EXPECT_EQ(panel->received.size(), 3u);

    // The destroyed panel no longer receives anything.
    engine::Object::DestroyImmediate(panel->gameObject());
    facade().SendMessageCommand("UpdateTips", std::string("gone"));
}

TEST(NoticeTest, TheSocketCommandHandsItsBodyToNetworkOnSocket) {
    brevin::State state;
    brevin::RegisterEngine(state);  // the socket's classes derive from the engine's
    RegisterManagerBasesLua(state);
    RegisterSocketLua(state);
    state.DoString(R"lua(
        Network = {}
        function Network.OnSocket(id, buffer) got = id .. ":" .. buffer:ReadInt() end
    )lua");
    Util::SetLuaStateResolver([&state] { return &state; });

    auto buffer = std::make_shared<ByteBuffer>();
    buffer->WriteInt(77);
    auto read = std::make_shared<ByteBuffer>(buffer->ToBytes());
    DravikGame::SocketCommand command;
    Message notice("socket", DravikGame::SocketCommand::Body{1001, read});
    command.Execute(notice);
    EXPECT_EQ(state.GetValue("got").AsString(), "1001:77");

    Message empty("socket");
    command.Execute(empty);  // nothing
    Message wrong("socket", std::string("text"));
    EXPECT_THROW(command.Execute(wrong), std::bad_any_cast);
    Util::SetLuaStateResolver(nullptr);
}

}  // namespace
