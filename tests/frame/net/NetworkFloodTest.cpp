// A load test: a server that floods small frames while the scripts take their usual four events
// per frame, until a bounded number of events went through. The queue and the process's memory
// must stay within the queue's bound however fast the server writes.

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "frame/net/ByteBuffer.h"
#include "frame/net/NetworkManager.h"
#include "frame/settings/AppConst.h"
#include "support/QuietLog.h"
#include "support/SteppedPlayer.h"
#include "support/TcpTestServer.h"
#include "support/WaitUntil.h"

namespace {

using DravikGame::NetworkManager;
using DravikGame::SocketClient;

std::size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    std::size_t resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

TEST(NetworkFlood, MemoryStaysWithinTheQueueBound) {
    testsupport::QuietLog quiet;
    NetworkManager::ClearEvents();
    AppConst::ResetToDefaults();
    testsupport::SteppedPlayer player;
    auto* manager = engine::GameObject::Create("root")->AddComponent<NetworkManager>();
    std::size_t delivered = 0;
    manager->SetScripts({[](const std::string&, const std::vector<std::string>&) {},
                         [&](int, const std::shared_ptr<ByteBuffer>&) { ++delivered; }});
    testsupport::TcpTestServer server;
    manager->SendConnectIP("127.0.0.1", server.port());
    ASSERT_TRUE(server.Accept());

    std::vector<uint8_t> chunk;
    for (int i = 0; i < 10000; ++i) chunk.insert(chunk.end(), {0x04, 0x00, 0x07, 0x00, 0x00, 0x00});
    std::atomic<bool> stop{false};
    std::atomic<std::size_t> sent{0};
    std::thread flood([&] {
        try {
            while (!stop) {
                server.Send(chunk);
                sent += chunk.size();
            }
        } catch (const std::exception&) {
            // the client closed: the flood ends
        }
    });

    const std::size_t before = ResidentBytes();
    const std::size_t bound = NetworkManager::EventQueueLimit() + SocketClient::MAX_READ / 6 + 1;
    ASSERT_TRUE(testsupport::WaitUntil([&] {
        player.Step();
        return NetworkManager::PendingEvents() >= NetworkManager::EventQueueLimit();
    }));
    // The flood runs until five queues' worth went through at four events per frame.
    std::size_t most = 0;
    const std::size_t target = 5 * NetworkManager::EventQueueLimit();
    ASSERT_TRUE(testsupport::WaitUntil(
        [&] {
            player.Step();
            most = std::max(most, NetworkManager::PendingEvents());
            return delivered >= target;
        },
        std::chrono::seconds(120)));
    const std::size_t grown = ResidentBytes() - std::min(before, ResidentBytes());
    manager->Shutdown();
    stop = true;
    flood.join();

    EXPECT_LE(most, bound);
    // Far more was written than the queue may hold; what is not queued waits in TCP.
    EXPECT_GT(sent.load(), bound * 6);
    // A queued event costs a few hundred bytes; the whole bound fits in a few megabytes.
    EXPECT_LT(grown, 64u << 20) << "resident memory grew by " << grown << " bytes";
    NetworkManager::ClearEvents();
}

}  // namespace
