// Round trips of small frames to a loopback echo server: through the socket client and the
// network manager (send from the main thread, receive on the connection's worker, hand-over
// through the locked queue, drained by stepping frames), against a plain blocking socket that
// writes a frame and reads it back.

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>

#include "engine/core/Debug.h"
#include "frame/net/ByteBuffer.h"
#include "frame/net/NetworkManager.h"
#include "frame/settings/AppConst.h"
#include "support/QuietLog.h"
#include "support/TcpTestServer.h"

namespace {

using DravikGame::NetworkManager;

void BM_BlockingSocketEcho(benchmark::State& state) {
    testsupport::TcpTestServer server;
    server.StartEcho();
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(server.port());
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0) {
        state.SkipWithError("connect failed");
        return;
    }
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    // The same 12 bytes the client sends: count 10, id 5, a 2-byte body as a byte array.
    const uint8_t frame[12] = {10, 0, 5, 0, 0, 0, 2, 0, 0, 0, 0x41, 0x42};
    uint8_t back[12];
    for (auto _ : state) {
        if (::send(fd, frame, sizeof frame, 0) != sizeof frame) state.SkipWithError("send failed");
        std::size_t got = 0;
        while (got < sizeof back) {
            ssize_t n = ::recv(fd, back + got, sizeof back - got, 0);
            if (n <= 0) {
                state.SkipWithError("recv failed");
                break;
            }
            got += static_cast<std::size_t>(n);
        }
        benchmark::DoNotOptimize(back);
    }
    ::close(fd);
    state.SetItemsProcessed(state.iterations());
}

void ClientRoundTrips(benchmark::State& state, int sign) {
    testsupport::QuietLog quiet;
    AppConst::ResetToDefaults();
    AppConst::AESEncryptBol = sign;
    AppConst::AESEncryptKey = "0123456789012345";
    AppConst::AESEncryptIV = "0123456789012345";
    NetworkManager::ClearEvents();
    testsupport::TcpTestServer server;
    server.StartEcho();
    std::size_t events = 0;
    {
        NetworkManager manager;
        manager.SetScripts({nullptr, [&](int, const std::shared_ptr<ByteBuffer>&) { ++events; }});
        manager.SendConnectIP("127.0.0.1", server.port());
        while (events == 0) manager.Update();  // 101
        for (auto _ : state) {
            std::size_t before = events;
            ByteBuffer message;
            message.WriteInt(5);
            message.WriteBuffer("AB");
            manager.SendMessage(message);
            while (events == before) manager.Update();  // frames until the echo is handed to the script
        }
        manager.Shutdown();
    }
    state.SetItemsProcessed(state.iterations());
    NetworkManager::ClearEvents();
    AppConst::ResetToDefaults();
}

void BM_ClientAndManagerEcho(benchmark::State& state) {
    ClientRoundTrips(state, 0);
}
void BM_ClientAndManagerEchoSigned(benchmark::State& state) {
    ClientRoundTrips(state, 1);
}

BENCHMARK(BM_BlockingSocketEcho)->UseRealTime();
BENCHMARK(BM_ClientAndManagerEcho)->UseRealTime();
BENCHMARK(BM_ClientAndManagerEchoSigned)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
