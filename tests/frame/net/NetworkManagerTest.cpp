#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "frame/net/ByteBuffer.h"
#include "frame/net/NetworkManager.h"
#include "support/SteppedPlayer.h"

namespace {

using DravikGame::NetworkManager;

// A manager on "root" whose "Network" functions record what they were called with; frames are
// stepped by the test.
class NetworkManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        NetworkManager::ClearEvents();
        manager = engine::GameObject::Create("root")->AddComponent<NetworkManager>();
        manager->SetScripts({[this](const std::string& f, const std::vector<std::string>& args) {
                                 calls.push_back(f);
                                 for (const auto& a : args) calls.push_back("(" + a + ")");
                             },
                             [this](int code, const std::shared_ptr<ByteBuffer>& buffer) {
                                 codes.push_back(code);
                                 if (onSocket) onSocket(code, buffer);
                             }});
    }
    void TearDown() override { NetworkManager::ClearEvents(); }

    static void Queue(int from, int to) {
        for (int i = from; i <= to; ++i) NetworkManager::AddEvent(i, nullptr);
    }

    testsupport::SteppedPlayer player;
    NetworkManager* manager = nullptr;
    std::vector<std::string> calls;
    std::vector<int> codes;
    std::function<void(int, const std::shared_ptr<ByteBuffer>&)> onSocket;
};

TEST_F(NetworkManagerTest, HandsAtMostFourEventsPerFrameInQueueOrder) {
    Queue(1, 10);
    const std::vector<std::vector<int>> frames = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10}, {}};
    for (const auto& expected : frames) {
        codes.clear();
        player.Step();
        EXPECT_EQ(codes, expected);
    }
    // A frame without events leaves the count of the last frame that had some.
    EXPECT_EQ(manager->oneFpsEvents, 2);
}

TEST_F(NetworkManagerTest, TheCapIsTheScriptsToChange) {
    manager->oneFpsEventMax = 0;
    Queue(1, 3);
    player.Step();
    EXPECT_TRUE(codes.empty());
    Queue(4, 5);
    EXPECT_EQ(NetworkManager::PendingEvents(), 5u);
    manager->oneFpsEventMax = 10;
    player.Step();
    EXPECT_EQ(codes, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(NetworkManagerTest, AnEventQueuedDuringTheScriptCallGoesOutInTheSameFrame) {
    onSocket = [](int code, const std::shared_ptr<ByteBuffer>&) {
        if (code == 1) std::thread([] { NetworkManager::AddEvent(2, nullptr); }).join();
    };
    Queue(1, 1);
    player.Step();
    EXPECT_EQ(codes, (std::vector<int>{1, 2}));
}

TEST_F(NetworkManagerTest, AScriptErrorEndsTheFrameAndTheOthersWait) {
    engine::LogCapture log;
    onSocket = [](int code, const std::shared_ptr<ByteBuffer>&) {
        if (code == 2) throw std::runtime_error("Network.lua:3: boom");
    };
    Queue(1, 5);
    player.Step();
    EXPECT_EQ(codes, (std::vector<int>{1, 2}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "boom"));
    codes.clear();
    player.Step();
    EXPECT_EQ(codes, (std::vector<int>{3, 4, 5}));
}

TEST_F(NetworkManagerTest, AScriptThatDestroysTheManagerEndsTheDrain) {
    onSocket = [this](int, const std::shared_ptr<ByteBuffer>&) {
        engine::Object::DestroyImmediate(manager->gameObject());
    };
    Queue(1, 3);
    player.Step();
    EXPECT_EQ(codes, (std::vector<int>{1}));
    EXPECT_EQ(NetworkManager::PendingEvents(), 2u);  // left for a manager to come
}

TEST_F(NetworkManagerTest, BuffersTravelWithTheirEvents) {
    auto buffer = std::make_shared<ByteBuffer>();
    buffer->WriteShort(103);
    NetworkManager::AddEvent(101, nullptr);
    NetworkManager::AddEvent(103, buffer);
    std::vector<std::shared_ptr<ByteBuffer>> seen;
    onSocket = [&](int, const std::shared_ptr<ByteBuffer>& b) { seen.push_back(b); };
    player.Step();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], nullptr);
    ASSERT_NE(seen[1], nullptr);
    EXPECT_EQ(seen[1]->ToBytes(), (std::vector<uint8_t>{0x67, 0x00}));
}

TEST_F(NetworkManagerTest, StartAndUnloadCallTheScriptsAndDestructionIsLogged) {
    manager->OnInit();
    manager->Unload();
    EXPECT_EQ(calls, (std::vector<std::string>{"Start", "Unload"}));
    engine::LogCapture log;
    engine::Object::DestroyImmediate(manager);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "~NetworkManager was destroy"));
}

TEST(NetworkManagerWithoutLua, EventsAreTakenAndGoNowhere) {
    NetworkManager::ClearEvents();
    testsupport::SteppedPlayer player;
    auto* manager = engine::GameObject::Create("root")->AddComponent<NetworkManager>();
    NetworkManager::AddEvent(101, nullptr);
    NetworkManager::AddEvent(103, std::make_shared<ByteBuffer>());
    manager->OnInit();
    player.Step();
    EXPECT_EQ(NetworkManager::PendingEvents(), 0u);
    EXPECT_EQ(manager->oneFpsEvents, 2);
}

}  // namespace
